/*
 * Defines the elite variants that can be laid over an ordinary monster, each with a name prefix,
 * two percentages and a text. Table checks the rows while compiling and copies them into an array
 * indexed by Elite, so rows must follow the order of the enum. In each row but the last, price and
 * value add up to 260, which trades toughness for attack; NoAdd has 160 for both because it brings
 * no special ability. With Poison, 200 HP and 50 attack become 280 and 60. Abilities appear here
 * only as desc text, so numbers quoted there must be kept in step by hand.
 */
#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// Uses the physics slot of basis to carry a speed factor, although the same slot holds attack
// power in other tables, such as Physics(80) for bare hands. Code that reads basis therefore has
// to know which table the setting came from. Rows that omit basis leave the slot at zero, which
// here means no speed entry, not a factor of zero. It must stay constexpr, because Table runs at
// compile time and needs constant arguments.
constexpr AttrArray DOUBLE_SPEED = Physics(2);

// name: goes before the monster's name. price: HP in percent. value: attack in percent.
// clang-format off
constinit const EnumArray<Elite, ItemSetting> Setting::eliteSettings = Table<Elite>({
    {.id = Elite::Poison, .name = "蠱毒の", .price = 140, .value = 120,
     .desc = "　猛毒が攻撃に付加されており、猛毒に対して完全な耐性を持っている。また、"
             "ダメージを受けると分裂する。状態異常を与えても分裂を防ぐことはできない"},
    {.id = Elite::Stone, .name = "貪食の", .price = 130, .value = 130, .basis = DOUBLE_SPEED,
     .desc = "　石化が攻撃に付加されており、石化に対して完全な耐性を持っている。また、"
             "石化状態になったプレイヤーに対して最大ＨＰにダメージを与える貪食を使用する"},
    {.id = Elite::Darkness, .name = "強欲の", .price = 130, .value = 130, .basis = DOUBLE_SPEED,
     .desc = "　暗闇が攻撃に付加されており、暗闇に対して完全な耐性を持っている。また、"
             "攻撃後に不規則に移動し、暗闇状態になったプレイヤーの持ち物を盗んでワープする"},
    {.id = Elite::Seal, .name = "呪詛の", .price = 130, .value = 130, .basis = DOUBLE_SPEED,
     .desc = "　封印が攻撃に付加されており、封印に対して完全な耐性を持っている。また、"
             "封印状態になったプレイヤーに対して武技・魔法を忘れさせる呪いを使用する"},
    {.id = Elite::Confusion, .name = "煽動の", .price = 110, .value = 150,
     .desc = "　混乱が攻撃に付加されており、混乱に対して完全な耐性を持っている。また、"
             "ダメージか状態異常を受けるまで姿が見えない"},
    {.id = Elite::Calamity, .name = "厄災の", .price = 110, .value = 150,
     .desc = "　災厄が攻撃に付加されており、災厄に対して完全な耐性を持っている。また、"
             "ダメージか状態異常を受けるまで姿が見えない"},
    {.id = Elite::Resist, .name = "純潔の", .price = 140, .value = 120,
     .desc = "　全ての状態異常に対して通常より高い耐性を持っている"},
    {.id = Elite::Charge, .name = "猛進の", .price = 110, .value = 150, .basis = DOUBLE_SPEED,
     .desc = "　同一直線上に入ると一気にプレイヤーの隣まで距離を詰める突進攻撃を仕掛けてくる。"
             "また、隣接時にはプレイヤーを5マス弾き飛ばす攻撃を仕掛けてくる"},
    {.id = Elite::EvilEye, .name = "羨望の", .price = 150, .value = 110,
     .desc = "　ランダムな状態異常を引き起こす凝視を使用する"},
    {.id = Elite::Call, .name = "連環の", .price = 140, .value = 120,
     .desc = "　2マス以内に近づくと一度に2体の仲間を呼ぶ。また、"
             "傷付いている魔物が近くにいると回復魔法を使用する"},
    {.id = Elite::Mushroom, .name = "苗床の", .price = 150, .value = 110,
     .desc = "　隣接時に攻撃を受けるとランダムな状態異常を与える胞子をカウンターで飛ばす。"
             "状態異常中でも胞子のカウンターは発生する"},
    {.id = Elite::Power, .name = "激昂の", .price = 110, .value = 150, .basis = DOUBLE_SPEED,
     .desc = "　30%の確率で外れるが威力の高い渾身の一撃を使用する。"
             "プレイヤーが状態異常中の場合は必ず当たる。また、"
             "ＨＰが50%以上残っている状態で致死量のダメージを受けた時、ＨＰ1で踏みとどまる"},
    {.id = Elite::Regenerate, .name = "不死の", .price = 150, .value = 110,
     .desc = "　非常に高い再生能力を持ち、ターン毎にＨＰが回復していく。"
             "状態異常を与えても回復を防ぐことはできない。また、"
             "ＨＰが50%以上残っている状態で致死量のダメージを受けた時、ＨＰ1で踏みとどまる"},
    {.id = Elite::Deffense, .name = "虚栄の", .price = 140, .value = 120,
     .desc = "　1つの属性以外に対して非常に高い防御力を持っている。また、"
             "ダメージを受けると分裂する。状態異常を与えても分裂を防ぐことはできない"},
    {.id = Elite::Fire, .name = "爆炎の", .price = 120, .value = 140,
     .desc = "　炎属性に対して非常に高い防御力を持っており、同一直線上に入ると炎の魔法を使う。"
             "また、3マス以内に近づくと威力の高い炎の魔法を使用する。"
             "隣接するとさらに威力の高い炎の魔法を使用する"},
    {.id = Elite::Ice, .name = "氷帝の", .price = 120, .value = 140,
     .desc = "　氷属性に対して非常に高い防御力を持っており、同一直線上に入ると氷の魔法を使う。"
             "また、3マス以内に近づくと威力の高い氷の魔法を使用する。"
             "隣接するとさらに威力の高い氷の魔法を使用する"},
    {.id = Elite::Thunder, .name = "雷光の", .price = 120, .value = 140, .basis = DOUBLE_SPEED,
     .desc = "　雷属性に対して非常に高い防御力を持っており、同一直線上に入ると雷の魔法を使う。"
             "また、隣接すると威力の高い雷の魔法を使用する"},
    {.id = Elite::Weather, .name = "荒天の", .price = 120, .value = 140,
     .desc = "　竜巻と落雷を使用する。また、"
             "ダメージを受けると大津波を引き起こして全てのキャラクターの位置をシャッフルする"},
    {.id = Elite::DrainMp, .name = "愛憎の", .price = 150, .value = 110, .basis = DOUBLE_SPEED,
     .desc = "　ＭＰを減少させる吸精を使用する"},
    {.id = Elite::NoAdd, .name = "怠惰の", .price = 160, .value = 160, .basis = DOUBLE_SPEED,
     .desc = "　特別な能力は追加されていないが、非常に高い基礎能力を持っている"},
});
// clang-format on

}  // namespace kelvantor
