#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// A skill's numbers are in the rules that test for it. price: the rank from which it is drawn.
// clang-format off
constinit const EnumArray<Skill, ItemSetting> Setting::skillSettings = Table<Skill>({
    {.id = Skill::Storage, .name = "収納上手",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　アイテム所持数が2増加する"},
    {.id = Skill::Storage2, .name = "収納名人", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　アイテム所持数が3増加する"},
    {.id = Skill::Potion, .name = "薬師",
     .bonus2 = FromRank{.Traveler = 0, .Knight = 0, .Cleric = 0},
     .desc = "　復帰時に薬の使用回数が1回復するようになる。また、"
             "薬が再使用可能になるまでのターン数が1ターンになる"},
    {.id = Skill::MagicItem, .name = "道具師", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Knight = 3, .Cleric = 3},
     .desc = "　復帰時に薬、巻物の使用回数が1回復するようになり、"
             "杖の使用回数が最大まで回復するようになる"},
    {.id = Skill::Guard, .name = "守護者",
     .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Cleric = 0},
     .desc = "　防具の防御力が10%、状態防御が40%増加する"},
    {.id = Skill::Guard2, .name = "守護神", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Cleric = 3},
     .desc = "　防具の防御力が15%、状態防御が60%増加する"},
    {.id = Skill::Spirit, .name = "精霊の力",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　物理以外で与えるダメージが10%増加、受けるダメージが10%減少する"},
    {.id = Skill::Spirit2, .name = "精霊王", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　物理以外で与えるダメージが15%増加、受けるダメージが15%減少する"},
    {.id = Skill::Resist, .name = "健康",
     .bonus2 = FromRank{.Traveler = 0, .Knight = 0, .Cleric = 0},
     .desc = "　全耐性が5増加する。また、"
             "ターン毎の耐性回復率が10%増加する（通常の耐性回復率20%に10%が加算される）"},
    {.id = Skill::Resist2, .name = "壮健", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Knight = 3, .Cleric = 3},
     .desc = "　全耐性が5増加する。また、"
             "ターン毎の耐性回復率が20%増加する（通常の耐性回復率20%に20%が加算される）"},
    {.id = Skill::Expert, .name = "師範",
     .bonus2 = FromRank{.Traveler = 0, .Knight = 0, .Thief = 0},
     .desc = "　防具を装備していない時、武技の威力加算が20%増加する"},
    {.id = Skill::Expert2, .name = "達人", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Knight = 3, .Thief = 3},
     .desc = "　防具を装備していない時、武技の威力加算が30%増加する"},
    {.id = Skill::HpDrain, .name = "血の渇き",
     .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Thief = 0},
     .desc = "　自身の攻撃で隣接している魔物を倒した時のＨＰ回復が100%増加し、"
             "全耐性が最大値の30%回復するようになる"},
    {.id = Skill::HpDrain2, .name = "血の歓び", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Thief = 3},
     .desc = "　自身の攻撃で隣接している魔物を倒した時のＨＰ回復が150%増加し、"
             "全耐性が最大値の50%回復するようになる"},
    {.id = Skill::Magic, .name = "精神集中",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　防具を装備していない時、"
             "消費ＭＰが1増加するが魔法威力が20%増加する（魔法威力が存在する魔法のみ）"},
    {.id = Skill::Magic2, .name = "精神統一", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　防具を装備していない時、"
             "消費ＭＰが1増加するが魔法威力が30%増加する（魔法威力が存在する魔法のみ）"},
    {.id = Skill::MpDrain, .name = "魔力吸収",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　自身の攻撃で隣接していない魔物を倒した時にＭＰが3回復するようになる"},
    {.id = Skill::MpDrain2, .name = "魔力再生", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　自身の攻撃で隣接していない魔物を倒した時にＭＰが5回復するようになる"},
    {.id = Skill::FallingOut, .name = "離間計",
     .bonus2 = FromRank{.Warrior = 0, .Sorcerer = 0, .Thief = 0},
     .desc = "　同士討ちで魔物を倒した時のＨＰ回復が50%増加し、ＭＰが2回復するようになる。また、"
             "石化による同士討ち、"
             "および状態異常の効果以外の同士討ち（粘着など）によって魔物が受けるダメージが知力×10%増加する"},
    {.id = Skill::Acrobatics, .name = "奇術師", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Sorcerer = 3, .Thief = 3},
     .desc = "　魔法威力が存在しない魔法（転移など）の消費ＭＰが2低下する"},
    {.id = Skill::Heartless, .name = "無慈悲",
     .bonus2 = FromRank{.Warrior = 0, .Sorcerer = 0, .Thief = 0},
     .desc = "　状態異常中の魔物に与えるダメージが知力×5%増加する。また、"
             "状態異常中の魔物が倒れた時のＨＰ回復が50%増加する"},
    {.id = Skill::Sly, .name = "悪戯", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Sorcerer = 3, .Thief = 3},
     .desc = "　魔物が受ける状態異常の値が常に+1される"},
    {.id = Skill::Influence, .name = "伝染",
     .bonus2 = FromRank{.Warrior = 0, .Sorcerer = 0, .Thief = 0},
     .desc = "　状態異常を発症した時、隣接する魔物に同じ状態異常30を与える。また、"
             "状態異常中にかかってる状態異常30が武器に付加されるようになる"},
    {.id = Skill::Influence2, .name = "感染爆発", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Sorcerer = 3, .Thief = 3},
     .desc = "　状態異常中の魔物が倒れた時、"
             "倒れた魔物と隣接する魔物にかかっていた状態異常30を与える"},
    {.id = Skill::Sneak, .name = "奇襲", .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Thief = 0},
     .desc = "　階層開始から10ターンの間、魔物から発見されない隠密状態になる"},
    {.id = Skill::Sneak2, .name = "影の住人", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Thief = 3},
     .desc = "　魔物に隣接されていない状態が2ターン継続（状態異常中、"
             "時間停止中のターンを除く）すると3ターンの間、魔物から発見されない隠密状態になる"},
    {.id = Skill::Stop, .name = "結界", .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Thief = 0},
     .desc = "　ターン終了時に3体以上の魔物と隣接している（隠密状態中を除く）と1ターンの間、"
             "隣接していない魔物が停止する時間停止状態になる"},
    {.id = Skill::Stop2, .name = "加速", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Thief = 3},
     .desc = "　防具を装備していない時に武器攻撃で敵を倒した場合、"
             "そのターンの終了時から2ターンの間、"
             "隣接していない魔物が停止する時間停止状態になる（すでに時間停止中の場合を除く）"},
    {.id = Skill::Perfection, .name = "有終",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　ＭＰが残り30%未満の時に武器攻撃以外で与えるダメージが精神×5%増加する"},
    {.id = Skill::LpLoss, .name = "底力",
     .bonus2 = FromRank{.Traveler = 0, .Knight = 0, .Thief = 0},
     .desc = "　復帰時に最大ＨＰが（100－残りＬＰ×20）増加する（最高990）。"
             "残りＬＰが5以上の場合、効果は発揮されない"},
    {.id = Skill::LpLow, .name = "窮鼠",
     .bonus2 = FromRank{.Warrior = 0, .Sorcerer = 0, .Thief = 0},
     .desc = "　残りＬＰが1の時、与えるダメージが10%、回復量が50%増加する"},
    {.id = Skill::FastBreak, .name = "速攻",
     .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Thief = 0},
     .desc = "　階層開始から10ターン経過するまで、武器攻撃で与えるダメージが10%増加する"},
    {.id = Skill::HpMax, .name = "万全",
     .bonus2 = FromRank{.Traveler = 0, .Sorcerer = 0, .Cleric = 0},
     .desc = "　ＨＰが最大の時、武器攻撃以外で与えるダメージが10%増加する"},
    {.id = Skill::Survival, .name = "生存本能",
     .bonus2 = FromRank{.Warrior = 0, .Knight = 0, .Cleric = 0},
     .desc = "　残りＨＰが低くなるほど回復量が増加する（ＨＰ減少量1%毎に1%増加）"},
    {.id = Skill::Poison, .name = "毒使い", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Sorcerer = 3, .Thief = 3},
     .desc = "　猛毒状態の時に毒30が武器に付加されるようになり、ターン毎のＨＰ減少量が10%に低下、"
             "与えるダメージの減少がなくなる。また、"
             "ターン消費無しで猛毒状態になれる特殊武技「毒使い」が使えるようになり、"
             "魔物が猛毒状態になった時の持続ターン数が2ターン長くなる"},
    {.id = Skill::Stone, .name = "石の呼吸", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Thief = 3},
     .desc = "　石化状態の時に全属性の防御力が95%になり、"
             "石化状態の魔物に対して防御力を無視してダメージを与えられるようになる。また、"
             "ターン消費無しで石化状態になれる特殊武技「石の呼吸」が使えるようになり、"
             "魔物が石化状態になった時の持続ターン数が2ターン長くなる"},
    {.id = Skill::Darkness, .name = "心眼", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Knight = 3, .Thief = 3},
     .desc = "　暗闇状態の時に武器攻撃で与えるダメージが技量×5%増加し、"
             "通常見えない魔物を含め隣接する魔物の姿が見えるようになる。また、"
             "ターン消費無しで暗闇状態になれる特殊武技「心眼」が使えるようになり、"
             "魔物が暗闇状態になった時の持続ターン数が2ターン長くなる"},
    {.id = Skill::Seal, .name = "公平", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　封印状態の時に倍速移動の魔物が通常移動になり、"
             "隣接していない魔物が特殊攻撃を使用してこなくなる。また、"
             "ターン消費無しで封印状態になれる特殊武技「公平」が使えるようになり、"
             "魔物が封印状態になった時の持続ターン数が2ターン長くなる"},
    {.id = Skill::Confusion, .name = "狂戦士", .price = 3,
     .bonus2 = FromRank{.Warrior = 3, .Knight = 3, .Cleric = 3},
     .desc = "　混乱状態の時に回復量が200%増加、与えるダメージの増加量が筋力×20%に上昇する。"
             "また、ターン消費無しで混乱状態になれる特殊武技「狂戦士」が使えるようになり、"
             "魔物が混乱状態になった時の持続ターン数が2ターン長くなる"},
    {.id = Skill::Calamity, .name = "混沌の業", .price = 3,
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 3, .Cleric = 3},
     .desc = "　災厄状態の時に受けるダメージの増加率が50%に低下し、"
             "武器攻撃以外で与えるダメージが精神×5%増加する。また、"
             "ターン消費無しで災厄状態になれる特殊武技「混沌の業」が使えるようになり、"
             "魔物が災厄状態になった時の持続ターン数が2ターン長くなる"},
});
// clang-format on

}  // namespace kelvantor
