#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// price: the story progress that unlocks it. value: its uses before Min adds to them.
// basis: damage. bonus2: bad-status strength.
// clang-format off
constinit const EnumArray<Wand, ItemSetting> Setting::wandSettings = Table<Wand>({
    {.id = Wand::Wind, .name = "風刃の杖", .price = 1, .value = 5, .basis = Physics(120),
     .desc = "　光弾を放ち、当たった魔物に120の物理ダメージを与える"},
    {.id = Wand::Fire, .name = "火炎の杖", .price = 1, .value = 5, .basis = Fire(120),
     .desc = "　光弾を放ち、当たった魔物に120の炎ダメージを与える"},
    {.id = Wand::Ice, .name = "冷気の杖", .price = 1, .value = 5, .basis = Ice(120),
     .desc = "　光弾を放ち、当たった魔物に120の氷ダメージを与える"},
    {.id = Wand::Thunder, .name = "電撃の杖", .price = 1, .value = 5, .basis = Thunder(120),
     .desc = "　光弾を放ち、当たった魔物に120の雷ダメージを与える"},
    {.id = Wand::Poison, .name = "猛毒の杖", .price = 1, .value = 4, .bonus2 = Ills{.Poison = 30},
     .desc = "　光弾を放ち、当たった魔物に猛毒30を与える"},
    {.id = Wand::Stone, .name = "石化の杖", .price = 1, .value = 4, .bonus2 = Ills{.Stone = 30},
     .desc = "　光弾を放ち、当たった魔物に石化30を与える"},
    {.id = Wand::Darkness, .name = "暗闇の杖", .price = 1, .value = 4,
     .bonus2 = Ills{.Darkness = 30},
     .desc = "　光弾を放ち、当たった魔物に暗闇30を与える"},
    {.id = Wand::Seal, .name = "封印の杖", .price = 1, .value = 4, .bonus2 = Ills{.Seal = 30},
     .desc = "　光弾を放ち、当たった魔物に封印30を与える"},
    {.id = Wand::Confusion, .name = "混乱の杖", .price = 1, .value = 4,
     .bonus2 = Ills{.Confusion = 30},
     .desc = "　光弾を放ち、当たった魔物に混乱30を与える"},
    {.id = Wand::Calamity, .name = "災厄の杖", .price = 1, .value = 4,
     .bonus2 = Ills{.Calamity = 30},
     .desc = "　光弾を放ち、当たった魔物に災厄30を与える"},
    {.id = Wand::Warp, .name = "転送の杖", .price = 1, .value = 5,
     .desc = "　光弾を放ち、当たった魔物を別の場所にワープさせる。"
             "光弾が当たった魔物はそのターン行動できない"},
    {.id = Wand::ChangePosition, .name = "相転移の杖", .price = 1, .value = 4,
     .desc = "　光弾を放ち、当たった魔物と位置を入れ替える。"
             "光弾が当たった魔物はそのターン行動できない。また、"
             "隣接していない魔物と位置を入れ替えた場合のみ、"
             "光弾が当たった魔物は隣接する他の魔物から攻撃を受ける"},
    {.id = Wand::Adhesion, .name = "粘着の杖", .price = 1, .value = 4,
     .desc = "　光弾を放ち、当たった場所まで移動する。移動が発生した場合のみ、"
             "光弾が当たった魔物はそのターン行動できずに隣接する他の魔物から攻撃を受ける"},
    {.id = Wand::Inhall, .name = "吸引の杖", .price = 1, .value = 4,
     .desc = "　光弾を放ち、当たった魔物を引き寄せる。移動が発生した場合のみ、"
             "光弾が当たった魔物はそのターン行動できずに隣接する他の魔物から攻撃を受ける"},
    {.id = Wand::Rejection, .name = "拒絶の杖", .price = 1, .value = 5, .basis = Physics(60),
     .desc = "　光弾を放ち、当たった魔物を吹き飛して60の物理ダメージを与える。"
             "吹き飛ばした先にいる魔物にもダメージを与えることができる"},
    {.id = Wand::LongWarp, .name = "転移の杖", .price = 1, .value = 3,
     .desc = "　使うと階層内の別の場所にワープする"},
    {.id = Wand::ShortWarp, .name = "短転移の杖", .price = 1, .value = 6,
     .desc = "　使うと前方2マス先にワープする"},
    {.id = Wand::Flying, .name = "飛翔の杖", .price = 1, .value = 4,
     .desc = "　使うと隣接する魔物を階層内の別の場所に転送する。"
             "影響を受けた魔物はそのターン行動できない"},
    {.id = Wand::Search, .name = "探知の杖", .price = 2, .value = 5,
     .desc = "　使うと周囲3マス以内の隠れた魔物を探知する。発見された魔物はＨＰが半減し、"
             "そのターン行動できない"},
    {.id = Wand::Peace, .name = "平和の杖", .price = 2, .value = 5,
     .desc = "　使うと敵から攻撃を受けずに１ターンをやり過ごすことができる。また、"
             "狡猾な魔物や臆病な魔物も効果中は近づいてくる。ただし、暗闇、"
             "混乱状態の魔物には効果がない"},
});
// clang-format on

}  // namespace kelvantor
