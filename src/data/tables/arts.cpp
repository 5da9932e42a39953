#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// basis: power in percent of the sword's attack; a physical art strikes in the sword's attribute.
// value: the extra power when its condition holds. bonus: what a point of a statistic adds to it.
// price: the tribe that the art slays, or the bad status that it inflicts.
// clang-format off
constinit const EnumArray<Arts, ItemSetting, Setting::ARTS_NUM> Setting::artsSettings =
    Table<Arts>({
    {.id = Arts::Three, .name = "薙ぎ払い", .basis = Physics(100),
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 0},
     .desc = "　前3方向を同時に攻撃する"},
    {.id = Arts::Eight, .name = "大薙ぎ払い", .basis = Physics(80),
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 0, .Knight = 0, .Sorcerer = 1, .Cleric = 1},
     .desc = "　周囲8方向を同時に攻撃する"},
    {.id = Arts::AddAtack, .name = "追い打ち", .value = 100, .basis = Physics(30),
     .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Thief = 0},
     .desc = "　周囲8方向を同時に攻撃する。魔物が状態異常中の場合、威力が上昇する"},
    {.id = Arts::Thrust, .name = "一閃", .value = 50, .basis = Physics(50), .bonus = {.Dex = 20},
     .bonus2 = FromRank{.Traveler = 3, .Warrior = 3, .Knight = 2, .Cleric = 3, .Thief = 3},
     .desc = "　2マス前方まで同時に攻撃する。１マス前方と2マス前方の両方に魔物が存在する場合、"
             "威力が上昇する"},
    {.id = Arts::Fire, .name = "炎の一撃", .value = 20, .basis = Fire(100), .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 1},
     .desc = "　炎属性の攻撃を繰り出す。炎属性の武器で使うと威力が上昇する"},
    {.id = Arts::Ice, .name = "氷の一撃", .value = 20, .basis = Ice(100), .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 1},
     .desc = "　氷属性の攻撃を繰り出す。氷属性の武器で使うと威力が上昇する"},
    {.id = Arts::Thunder, .name = "雷の一撃", .value = 20, .basis = Thunder(100),
     .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 1},
     .desc = "　雷属性の攻撃を繰り出す。雷属性の武器で使うと威力が上昇する"},
    {.id = Arts::Fire3, .name = "炎の薙ぎ払い", .value = 30, .basis = Fire(80),
     .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 1, .Cleric = 1,
                        .Thief = 1},
     .desc = "　炎属性の薙ぎ払いで前3方向を同時に攻撃する。炎属性の武器で使うと威力が上昇する"},
    {.id = Arts::Ice3, .name = "氷の薙ぎ払い", .value = 30, .basis = Ice(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 1, .Cleric = 1,
                        .Thief = 1},
     .desc = "　氷属性の薙ぎ払いで前3方向を同時に攻撃する。氷属性の武器で使うと威力が上昇する"},
    {.id = Arts::Thunder3, .name = "雷の薙ぎ払い", .value = 30, .basis = Thunder(80),
     .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 1, .Cleric = 1,
                        .Thief = 1},
     .desc = "　雷属性の薙ぎ払いで前3方向を同時に攻撃する。雷属性の武器で使うと威力が上昇する"},
    {.id = Arts::ThroughForward, .name = "斬り抜け", .value = 20, .basis = Physics(100),
     .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 0},
     .desc = "　攻撃後、前方に斬り抜ける。"
             "斬り抜けた先に魔物がいる場合は直進しながら連続で攻撃する。"
             "攻撃が魔物に当たるたびに威力が上昇する"},
    {.id = Arts::ThroughRight, .name = "右斬り抜け", .value = 20, .basis = Physics(100),
     .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 0},
     .desc = "　攻撃後、右側に斬り抜ける。"
             "斬り抜けた先に魔物がいる場合は直進しながら連続で攻撃する。"
             "攻撃が魔物に当たるたびに威力が上昇する"},
    {.id = Arts::ThroughLeft, .name = "左斬り抜け", .value = 20, .basis = Physics(100),
     .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Knight = 0, .Sorcerer = 0, .Cleric = 0,
                        .Thief = 0},
     .desc = "　攻撃後、左側に斬り抜ける。"
             "斬り抜けた先に魔物がいる場合は直進しながら連続で攻撃する。"
             "攻撃が魔物に当たるたびに威力が上昇する"},
    {.id = Arts::Back, .name = "斬り下がり", .basis = Physics(50),
     .bonus2 = FromRank{.Warrior = 2, .Knight = 2, .Sorcerer = 1, .Cleric = 3, .Thief = 1},
     .desc = "　攻撃後、1マス後方に移動する"},
    {.id = Arts::Step, .name = "踏み込み",
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 1, .Knight = 1, .Cleric = 2, .Thief = 3},
     .desc = "　防具を装備していない時にだけ使用可能。1マス前方に移動し、"
             "移動後に新たに隣接した魔物、"
             "および隣接する隠れた魔物をそのターンの間だけ行動不能にする（隠れた魔物は見える状態になる）。"
             "また、装備を持ち替えなかった場合、"
             "次のターンに武器攻撃で与えるダメージが筋力×5%増加する"},
    {.id = Arts::Forward, .name = "居合斬り", .value = 20, .basis = Physics(100),
     .bonus = {.Dex = 8}, .bonus2 = FromRank{.Traveler = 3, .Warrior = 3, .Knight = 2, .Thief = 3},
     .desc = "　1マス前方に移動してから攻撃を繰り出す。前方に移動できた場合に威力が上昇する"},
    {.id = Arts::Forward3, .name = "居合薙ぎ", .value = 30, .basis = Physics(80),
     .bonus = {.Dex = 5}, .bonus2 = FromRank{.Traveler = 3, .Warrior = 3, .Knight = 2, .Thief = 3},
     .desc = "　1マス前方に移動してから前方3マスを攻撃する薙ぎ払いを繰り出す。"
             "前方に移動できた場合に威力が上昇する"},
    {.id = Arts::HeadBreak, .name = "兜割り", .value = 100, .basis = Physics(100),
     .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 3, .Warrior = 2, .Knight = 3, .Cleric = 3, .Thief = 3},
     .desc = "　1マス前方に移動しながら攻撃し、魔物を後方へ1マス押し込む。"
             "対象が後方に移動できない場合、移動が発生しない代わりに威力が上昇する"},
    {.id = Arts::Throw, .name = "突き投げ", .value = 20, .basis = Physics(100),
     .bonus = {.Dex = 8},
     .bonus2 = FromRank{.Traveler = 3, .Warrior = 1, .Knight = 2, .Sorcerer = 2, .Cleric = 1,
                        .Thief = 2},
     .desc = "　攻撃と同時に魔物を自分の後方に移動させる。"
             "後方が壁や他の魔物で移動できない位置だった場合は威力が上昇し、"
             "後方の魔物にもダメージを与える"},
    {.id = Arts::Change, .name = "体移し", .basis = Physics(50),
     .bonus2 = FromRank{.Warrior = 2, .Knight = 3, .Sorcerer = 2, .Cleric = 3, .Thief = 2},
     .desc = "　攻撃と同時に自分と魔物の位置を入れ替える。"
             "位置が入れ替わった魔物は隣接する他の魔物から攻撃を受ける"},
    {.id = Arts::Tumble, .name = "体崩し", .basis = Physics(50),
     .bonus2 = FromRank{.Warrior = 1, .Knight = 2, .Sorcerer = 1, .Cleric = 2, .Thief = 2},
     .desc = "　攻撃と同時に体勢を崩して70%の確率でそのターンの間だけ行動不能にする。"
             "行動不能になった魔物は隣接する他の魔物から攻撃を受ける。"
             "隠密中または魔物が状態異常中の場合は必ず成功する"},
    {.id = Arts::Double, .name = "連撃", .basis = Physics(40),
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 2, .Knight = 0, .Sorcerer = 1, .Cleric = 2,
                        .Thief = 0},
     .desc = "　前方の魔物を2回攻撃する。（10+技量×15）%の確率でさらに追加攻撃が発生する。"
             "技量が7以上の場合、（6を超える分の技量×25）%の確率でさらに追加攻撃が発生する"},
    {.id = Arts::Dance, .name = "乱舞", .value = 10, .basis = Physics(80), .bonus = {.Dex = 2},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 1, .Knight = 0, .Sorcerer = 2, .Thief = 0},
     .desc = "　ランダムな方向に5回攻撃する。攻撃が魔物に当たるたびに威力が上昇する。また、"
             "技量1毎に攻撃回数が増える"},
    {.id = Arts::Clock, .name = "剣舞", .value = 20, .basis = Physics(70), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 3, .Knight = 0, .Sorcerer = 2, .Thief = 0},
     .desc = "　時計回りに連続で3回攻撃する。攻撃が魔物に当たるたびに威力が上昇する。また、"
             "技量2毎に攻撃回数が増える"},
    {.id = Arts::Power, .name = "渾身の一撃", .value = 100, .basis = Physics(80),
     .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 0, .Knight = 0, .Cleric = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃する。必ず威力上昇効果が発生するが、30%の確率で攻撃が外れる。"
             "隠密中または魔物が状態異常中の場合は必ず当てることができる"},
    {.id = Arts::Angry, .name = "怒りの一撃", .basis = Physics(40),
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Cleric = 0},
     .desc = "　前方の魔物を攻撃する。ＨＰの現在値が低いほど威力が高くなる。"
             "ＨＰ減少量の40%分威力が上昇する"},
    {.id = Arts::Easy, .name = "慈悲の一撃", .value = 50, .basis = Physics(80),
     .bonus = {.Dex = 15},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 2, .Knight = 0, .Sorcerer = 3, .Cleric = 0,
                        .Thief = 3},
     .desc = "　前方の魔物を攻撃する。この攻撃で魔物を倒した場合、威力加算分のＨＰが回復する。"
             "この攻撃では魔物のカウンター能力が発生しない"},
    {.id = Arts::Status, .name = "御霊移し", .value = 50, .basis = Physics(80),
     .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Traveler = 3, .Warrior = 2, .Sorcerer = 0, .Cleric = 2},
     .desc = "　前方の魔物を攻撃する。状態異常中に威力が上昇する。この攻撃で魔物を倒した場合、"
             "状態異常が解除され全耐性が最大値まで回復する。"
             "この攻撃では魔物のカウンター能力が発生しない"},
    {.id = Arts::GuardThrough, .name = "貫きの刃", .basis = Physics(80),
     .bonus2 = FromRank{.Warrior = 2, .Knight = 2, .Sorcerer = 3, .Cleric = 2, .Thief = 1},
     .desc = "　防御力を無視してダメージを与えることができる。"
             "この攻撃では魔物のカウンター能力が発生しない"},
    {.id = Arts::LpLow, .name = "亡者の刃", .basis = Physics(60),
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 0, .Cleric = 0},
     .desc = "　前方の魔物を攻撃する。ＬＰの現在値が低いほど威力が高くなる。"
             "ＬＰの減少量×30威力が上昇する"},
    {.id = Arts::MpHigh, .name = "理力の懐刃", .basis = Physics(70),
     .bonus2 = FromRank{.Traveler = 1, .Sorcerer = 0, .Cleric = 1, .Thief = 1},
     .desc = "　前方の魔物を攻撃する。ＭＰの現在値が高いほど威力が高くなる。"
             "現在のＭＰの値×2威力が上昇する"},
    {.id = Arts::MpLow, .name = "理力の滅刃", .basis = Physics(40),
     .bonus2 = FromRank{.Traveler = 3, .Sorcerer = 2, .Cleric = 3, .Thief = 3},
     .desc = "　前方の魔物を攻撃する。ＭＰの現在値が低いほど威力が高くなる。"
             "ＭＰの減少量×4威力が上昇する"},
    {.id = Arts::Plant, .name = "秘剣・草薙", .price = Index(MONSTER_TYPE::Plant), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 2, .Knight = 1, .Sorcerer = 3},
     .desc = "　前方の魔物を攻撃する。植物族の魔物に対して威力が上昇する"},
    {.id = Arts::Beast, .name = "秘剣・破獣", .price = Index(MONSTER_TYPE::Beast), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 2, .Knight = 1, .Sorcerer = 3},
     .desc = "　前方の魔物を攻撃する。魔獣族の魔物に対して威力が上昇する"},
    {.id = Arts::Dragon, .name = "秘剣・竜滅", .price = Index(MONSTER_TYPE::Dragon), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 1, .Warrior = 2, .Knight = 1, .Sorcerer = 3},
     .desc = "　前方の魔物を攻撃する。蛇竜族の魔物に対して威力が上昇する"},
    {.id = Arts::Devil, .name = "秘剣・退魔", .price = Index(MONSTER_TYPE::Devil), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 3, .Knight = 1, .Cleric = 1},
     .desc = "　前方の魔物を攻撃する。悪魔族の魔物に対して威力が上昇する"},
    {.id = Arts::Ghost, .name = "秘剣・鎮魂", .price = Index(MONSTER_TYPE::Ghost), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 3, .Knight = 1, .Cleric = 1},
     .desc = "　前方の魔物を攻撃する。亡霊族の魔物に対して威力が上昇する"},
    {.id = Arts::Fairy, .name = "秘剣・無明", .price = Index(MONSTER_TYPE::Fairy), .value = 50,
     .basis = Physics(80), .bonus = {.Dex = 10},
     .bonus2 = FromRank{.Traveler = 2, .Warrior = 3, .Knight = 1, .Cleric = 1},
     .desc = "　前方の魔物を攻撃する。妖精族の魔物に対して威力が上昇する"},
    {.id = Arts::Poison, .name = "妙技・毒牙", .price = Index(BADSTATUS::Poison), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Warrior = 1, .Knight = 0, .Sorcerer = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の猛毒を与える"},
    {.id = Arts::Stone, .name = "妙技・石刻", .price = Index(BADSTATUS::Stone), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Warrior = 1, .Knight = 0, .Sorcerer = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の石化を与える"},
    {.id = Arts::Darkness, .name = "妙技・目潰", .price = Index(BADSTATUS::Darkness), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Warrior = 1, .Knight = 0, .Sorcerer = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の暗闇を与える"},
    {.id = Arts::Seal, .name = "妙技・封魔", .price = Index(BADSTATUS::Seal), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 1, .Knight = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の封印を与える"},
    {.id = Arts::Confusion, .name = "妙技・乱心", .price = Index(BADSTATUS::Confusion), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 1, .Knight = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の混乱を与える"},
    {.id = Arts::Calamity, .name = "妙技・凶変", .price = Index(BADSTATUS::Calamity), .value = 5,
     .basis = Physics(80), .bonus = {.Dex = 5},
     .bonus2 = FromRank{.Traveler = 0, .Warrior = 1, .Knight = 1, .Thief = 0},
     .desc = "　前方の魔物を攻撃すると同時に威力加算分の災厄を与える"},
    {.id = Arts::PoisonAround, .name = "殺法・毒棘", .price = Index(BADSTATUS::Poison), .value = 3,
     .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Warrior = 3, .Knight = 2, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の猛毒を与える"},
    {.id = Arts::StoneAround, .name = "殺法・硬結", .price = Index(BADSTATUS::Stone), .value = 3,
     .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Warrior = 3, .Knight = 2, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の石化を与える"},
    {.id = Arts::DarknessAround, .name = "殺法・暗影", .price = Index(BADSTATUS::Darkness),
     .value = 3, .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Warrior = 3, .Knight = 2, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の暗闇を与える"},
    {.id = Arts::SealAround, .name = "殺法・無垢", .price = Index(BADSTATUS::Seal), .value = 3,
     .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Traveler = 2, .Knight = 3, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の封印を与える"},
    {.id = Arts::ConfusionAround, .name = "殺法・狂咲", .price = Index(BADSTATUS::Confusion),
     .value = 3, .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Traveler = 2, .Knight = 3, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の混乱を与える"},
    {.id = Arts::CalamityAround, .name = "殺法・凶星", .price = Index(BADSTATUS::Calamity),
     .value = 3, .basis = Physics(50), .bonus = {.Dex = 3},
     .bonus2 = FromRank{.Traveler = 2, .Knight = 3, .Thief = 2},
     .desc = "　周囲8方向を攻撃すると同時に威力加算分の災厄を与える"},
});
// clang-format on

// The arts that come with the six bad-status skills. price: the status forced on the player.
// clang-format off
constinit const EnumArray<BADSTATUS, ItemSetting> Setting::skillArtsSettings = Table<Arts, BADSTATUS>({
    {.id = Arts::ForcePoison, .name = "毒使い", .price = Index(BADSTATUS::Poison),
     .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に猛毒状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
    {.id = Arts::ForceStone, .name = "石の呼吸", .price = Index(BADSTATUS::Stone),
     .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に石化状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
    {.id = Arts::ForceDarkness, .name = "心眼", .price = Index(BADSTATUS::Darkness),
     .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に暗闇状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
    {.id = Arts::ForceSeal, .name = "公平", .price = Index(BADSTATUS::Seal), .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に封印状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
    {.id = Arts::ForceConfusion, .name = "狂戦士", .price = Index(BADSTATUS::Confusion),
     .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に混乱状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
    {.id = Arts::ForceCalamity, .name = "混沌の業", .price = Index(BADSTATUS::Calamity),
     .bonus2 = FromRank{},
     .desc = "　耐性に関わらず強制的に災厄状態になる。"
             "この武技はターンを消費せずに即座に効果が発揮される"},
}, Arts::ForcePoison);
// clang-format on

}  // namespace kelvantor
