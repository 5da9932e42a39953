#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// price: the story progress that unlocks it. value: its uses before Vit adds to them.
// clang-format off
constinit const EnumArray<Potion, ItemSetting> Setting::potionSettings = Table<Potion>({
    {.id = Potion::HpPotion, .name = "ミニポーション", .value = 3,
     .desc = "　ＨＰを最大値の30%回復する"},
    {.id = Potion::HpPotion2, .name = "ポーション", .price = 1, .value = 2,
     .desc = "　ＨＰを最大値の50%回復する"},
    {.id = Potion::MpPotion, .name = "エーテル", .price = 1, .value = 2,
     .desc = "　ＭＰを最大値の50%回復する"},
    {.id = Potion::CureAll, .name = "万能薬", .price = 2, .value = 2,
     .desc = "　全状態異常を解除し、全耐性を最大値まで回復する"},
    {.id = Potion::ResistAll, .name = "漢方薬", .price = 2, .value = 3,
     .desc = "　全耐性を最大値まで回復し、一時的に30高める。"
             "すでにかかっている状態異常を解除することはできない"},
    {.id = Potion::Sneak, .name = "影の秘薬", .price = 3, .value = 3,
     .desc = "　5ターンの間、魔物から発見されない隠密状態になる"},
    {.id = Potion::Stop, .name = "時の秘薬", .price = 3, .value = 3,
     .desc = "　3ターンの間、隣接していない魔物が停止する時間停止状態になる"},
    {.id = Potion::Elixir, .name = "エリクサー", .price = 3, .value = 1,
     .desc = "　ＨＰ、ＭＰ、状態異常、耐性を全回復する"},
    {.id = Potion::Ochimizu, .name = "変若水", .price = 4, .value = 2,
     .desc = "　ＨＰ、ＭＰ、状態異常、耐性を全回復し、全耐性を一時的に50高めるがＬＰが1減少する。"
             "ＬＰが1の時に使用するとＨＰが0になり倒れる"},
    {.id = Potion::Restart, .name = "回生薬", .price = 4, .value = 3,
     .desc = "　ＬＰを失わずに階層の開始からやり直すことができる。ただし、"
             "攻略中に消費したアイテム等は戻らない"},
});
// clang-format on

}  // namespace kelvantor
