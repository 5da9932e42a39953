#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// price: the story progress that unlocks it. basis: defence in percent.
// bonus: the statistics needed to equip it. bonus2: what it takes off a bad-status strength.
// clang-format off
constinit const EnumArray<Shield, ItemSetting> Setting::shieldSettings = Table<Shield>({
    {.id = Shield::Aigis, .name = "アイギス", .price = 3,
     .basis = Attrs{.Physics = 20, .Fire = 55, .Ice = 55, .Thunder = 55},
     .bonus = {.Str = 1, .Dex = 4, .Int = 7}, .bonus2 = Ills{.Seal = 30},
     .desc = "　マンドラゴラ系の自爆が使用者の周囲3マス以内の魔物にだけダメージを与えるようになる。"
             "また、通常攻撃や直接プレイヤーに触れる特殊攻撃を使用してきた魔物に災厄15を与える"},
    {.id = Shield::Buckler, .name = "バックラー", .price = 2,
     .basis = Attrs{.Physics = 25, .Fire = 45, .Ice = 45, .Thunder = 45},
     .bonus = {.Str = 1, .Dex = 4}, .bonus2 = Ills{.Poison = 10, .Darkness = 10, .Confusion = 10},
     .desc = "　小さくて軽い盾。扱うには高い技量を要求される"},
    {.id = Shield::Mirror, .name = "青銅鏡の盾", .price = 3,
     .basis = Attrs{.Physics = 30, .Fire = 40, .Ice = 55, .Thunder = 40},
     .bonus = {.Str = 2, .Dex = 2, .Int = 8}, .bonus2 = Ills{.Stone = 30},
     .desc = "　隣接していない時、イビルアイ系の凝視の効果を防ぎ、"
             "使用者自身と使用者に隣接する魔物（石化、暗闇状態を除く）にその効果を与える"},
    {.id = Shield::Fin, .name = "フィンの盾", .price = 3,
     .basis = Attrs{.Physics = 30, .Fire = 50, .Ice = 35, .Thunder = 50},
     .bonus = {.Str = 4, .Dex = 1, .Int = 7}, .bonus2 = Ills{.Confusion = 30},
     .desc = "　サンダーバード系の突進攻撃が貫通するのを防ぐ。また、"
             "通常攻撃や直接プレイヤーに触れる特殊攻撃を使用してきた魔物に猛毒15を与える"},
    {.id = Shield::Round, .name = "ラウンドシールド", .price = 1,
     .basis = Attrs{.Physics = 35, .Fire = 15, .Ice = 40, .Thunder = 40},
     .bonus = {.Str = 1, .Dex = 2}, .bonus2 = Ills{.Seal = 20, .Confusion = 10},
     .desc = "　小型の丸い盾。扱うには多少の技量を要求される"},
    {.id = Shield::Ancile, .name = "アンキレー", .price = 3,
     .basis = Attrs{.Physics = 35, .Fire = 45, .Ice = 15, .Thunder = 60},
     .bonus = {.Str = 1, .Dex = 4, .Min = 7}, .bonus2 = Ills{.Poison = 30},
     .desc = "　ゴブリン系の盗みの効果を無効化し、"
             "使用者に最大ＨＰに等しいダメージを与えて暗闇状態を解除する。効果が発動した時、"
             "全消費アイテムの使用回数が1回復する"},
    {.id = Shield::Svalin, .name = "スヴァリン", .price = 3,
     .basis = Attrs{.Physics = 35, .Fire = 60, .Ice = 45, .Thunder = 15},
     .bonus = {.Str = 2, .Dex = 2, .Min = 8}, .bonus2 = Ills{.Calamity = 30},
     .desc = "　マタンゴ系の胞子によるカウンターの効果を防ぎ、"
             "胞子を飛ばした相手を除くプレイヤーに隣接する魔物にその効果を与える"},
    {.id = Shield::White, .name = "白楯", .price = 3,
     .basis = Attrs{.Physics = 35, .Fire = 15, .Ice = 60, .Thunder = 45},
     .bonus = {.Str = 4, .Dex = 1, .Min = 7}, .bonus2 = Ills{.Darkness = 30},
     .desc = "　亡霊系の呪いの効果を無効化し、"
             "プレイヤーに隣接する魔物に最大ＨＰに等しいダメージを与えて封印状態を解除する"},
    {.id = Shield::Heater, .name = "ヒーターシールド",
     .basis = Attrs{.Physics = 40, .Fire = 40, .Ice = 15, .Thunder = 15},
     .bonus = {.Str = 1, .Dex = 1}, .bonus2 = Ills{.Stone = 20, .Darkness = 10},
     .desc = "　大きさの割に軽量で扱いやすい盾"},
    {.id = Shield::Evalach, .name = "エヴァラックの盾", .price = 3,
     .basis = Attrs{.Physics = 40, .Fire = 20, .Ice = 50, .Thunder = 35},
     .bonus = {.Str = 2, .Dex = 6, .Min = 4}, .bonus2 = Ills{.Darkness = 20, .Seal = 10},
     .desc = "　サキュバス系の吸精によるＭＰの減少量が75%減少する。また、"
             "通常攻撃や直接プレイヤーに触れる特殊攻撃を使用してきた魔物に混乱15を与える"},
    {.id = Shield::Prydwen, .name = "プリドゥエン", .price = 2,
     .basis = Attrs{.Physics = 40, .Fire = 35, .Ice = 20, .Thunder = 50},
     .bonus = {.Str = 3, .Dex = 4, .Min = 3}, .bonus2 = Ills{.Poison = 10, .Calamity = 20},
     .desc = "　マーメイド系の大津波の位置移動を無効化する。また、隣接時に人魚の歌を無効化し、"
             "プレイヤーの周囲3マス以内の魔物にその効果を与える"},
    {.id = Shield::Judas, .name = "ユダ・マカバイの盾", .price = 2,
     .basis = Attrs{.Physics = 40, .Fire = 50, .Ice = 35, .Thunder = 20},
     .bonus = {.Str = 4, .Dex = 2, .Min = 4}, .bonus2 = Ills{.Confusion = 20, .Calamity = 10},
     .desc = "　パンプキンヘッド系のかぼちゃ投げの混乱効果を無効化する"},
    {.id = Shield::Kyte, .name = "カイトシールド", .price = 1,
     .basis = Attrs{.Physics = 45, .Fire = 15, .Ice = 15, .Thunder = 40},
     .bonus = {.Str = 3, .Dex = 1}, .bonus2 = Ills{.Poison = 20, .Stone = 10},
     .desc = "　大きめで幅広の盾。扱うには相応の筋力を要求される"},
    {.id = Shield::Ochain, .name = "オハン", .price = 2,
     .basis = Attrs{.Physics = 45, .Fire = 40, .Ice = 40, .Thunder = 10},
     .bonus = {.Str = 1, .Dex = 5, .Int = 4}, .bonus2 = Ills{.Stone = 15, .Seal = 15},
     .desc = "　ダメージを受けた時、隣接する透明な魔物を見える状態にする"},
    {.id = Shield::Pavise, .name = "パヴィース", .price = 2,
     .basis = Attrs{.Physics = 45, .Fire = 10, .Ice = 40, .Thunder = 40},
     .bonus = {.Str = 3, .Dex = 4, .Int = 3}, .bonus2 = Ills{.Darkness = 15, .Confusion = 15},
     .desc = "　ボナコン系の弾き飛ばし攻撃を受けても弾き飛ばされなくなる"},
    {.id = Shield::Scutum, .name = "スクトゥム", .price = 2,
     .basis = Attrs{.Physics = 50, .Fire = 30, .Ice = 15, .Thunder = 30},
     .bonus = {.Str = 4, .Dex = 2, .Int = 4}, .bonus2 = Ills{.Poison = 15, .Darkness = 15},
     .desc = "　隣接している時、ラミアー系の毒霧の猛毒効果、"
             "およびゴブリン系の闇の霧の暗闇効果を無効化する"},
    {.id = Shield::Achilles, .name = "アキレウスの盾", .price = 3,
     .basis = Attrs{.Physics = 50, .Fire = 15, .Ice = 45, .Thunder = 15},
     .bonus = {.Str = 6, .Dex = 2, .Min = 4}, .bonus2 = Ills{.Stone = 15, .Calamity = 15},
     .desc = "　フォーン系の不思議な歌を封印状態の時に受けた場合、逆にＨＰを回復する。また、"
             "通常攻撃や直接プレイヤーに触れる特殊攻撃を使用してきた魔物に封印15を与える"},
    {.id = Shield::Tower, .name = "タワーシールド", .price = 2,
     .basis = Attrs{.Physics = 55, .Fire = 10, .Ice = 20, .Thunder = 20},
     .bonus = {.Str = 5, .Dex = 1}, .bonus2 = Ills{.Stone = 10, .Seal = 10, .Calamity = 10},
     .desc = "　大きくて重い盾。扱うには高い筋力を要求される"},
    {.id = Shield::Duban, .name = "ドゥヴァン", .price = 3,
     .basis = Attrs{.Physics = 55, .Fire = 40, .Ice = 10, .Thunder = 10},
     .bonus = {.Str = 7, .Dex = 1, .Int = 4}, .bonus2 = Ills{.Seal = 15, .Calamity = 15},
     .desc = "　隣接していない時、大狼系の不吉な遠吠えを無効化する"},
    {.id = Shield::Ajax, .name = "アイアスの盾", .price = 3,
     .basis = Attrs{.Physics = 60, .Fire = 15, .Ice = 15, .Thunder = 15},
     .bonus = {.Str = 8, .Dex = 4}, .bonus2 = Ills{.Poison = 15, .Confusion = 15},
     .desc = "　ラフレシア系の吸い寄せを無効化する"},
});
// clang-format on

}  // namespace kelvantor
