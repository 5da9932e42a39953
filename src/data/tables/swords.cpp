#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// price: the story progress that unlocks it. basis: attack.
// bonus: the statistics needed to equip it. bonus2: the bad-status strength of its blows.
// clang-format off
constinit const EnumArray<Sword, ItemSetting> Setting::swordSettings = Table<Sword>({
    {.id = Sword::Short, .name = "ショートソード", .basis = Physics(100),
     .bonus = {.Str = 1, .Dex = 1},
     .desc = "　刀身が短く扱いやすい剣"},
    {.id = Sword::Long, .name = "ロングソード", .price = 1, .basis = Physics(110),
     .bonus = {.Str = 2, .Dex = 1},
     .desc = "　刀身が長く扱いに相応の筋力が必要とされる剣"},
    {.id = Sword::Claymore, .name = "クレイモア", .price = 2, .basis = Physics(125),
     .bonus = {.Str = 3, .Dex = 2},
     .desc = "　大きくて重い、高い筋力が必要とされる剣"},
    {.id = Sword::Mistilteinn, .name = "ミスティルテイン", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 3, .Dex = 3, .Int = 6}, .bonus2 = Ills{.Poison = 15},
     .desc = "　猛毒の力を秘めた魔剣"},
    {.id = Sword::Tyrfing, .name = "ティルヴィング", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 6, .Dex = 3, .Int = 3}, .bonus2 = Ills{.Stone = 15},
     .desc = "　石化の力を秘めた魔剣"},
    {.id = Sword::Hovud, .name = "ホヴズ", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 2, .Dex = 5, .Int = 5}, .bonus2 = Ills{.Darkness = 15},
     .desc = "　暗闇の力を秘めた魔剣"},
    {.id = Sword::Dainsleif, .name = "ダインスレイヴ", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 5, .Dex = 2, .Int = 5}, .bonus2 = Ills{.Seal = 15},
     .desc = "　封印の力を秘めた魔剣"},
    {.id = Sword::Lavateinn, .name = "レーヴァテイン", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 1, .Dex = 4, .Int = 7}, .bonus2 = Ills{.Confusion = 15},
     .desc = "　混乱の力を秘めた魔剣"},
    {.id = Sword::Gram, .name = "グラム", .price = 3, .basis = Physics(135),
     .bonus = {.Str = 7, .Dex = 1, .Int = 4}, .bonus2 = Ills{.Calamity = 15},
     .desc = "　災厄の力を秘めた魔剣"},
    {.id = Sword::Galatine, .name = "ガラティーン", .price = 2, .basis = Fire(125),
     .bonus = {.Str = 4, .Dex = 2, .Min = 4},
     .desc = "　炎属性の魔剣"},
    {.id = Sword::Aroundight, .name = "アロンダイト", .price = 2, .basis = Ice(125),
     .bonus = {.Str = 2, .Dex = 3, .Min = 5},
     .desc = "　氷属性の魔剣"},
    {.id = Sword::Excalibur, .name = "エクスカリバー", .price = 2, .basis = Thunder(125),
     .bonus = {.Str = 3, .Dex = 4, .Min = 3},
     .desc = "　雷属性の魔剣"},
    {.id = Sword::Katana, .name = "打刀", .price = 1, .basis = Physics(120),
     .bonus = {.Str = 1, .Dex = 3},
     .desc = "　高い技量が必要とされる刀"},
    {.id = Sword::Ookanehira, .name = "大包平", .price = 3, .basis = Physics(150),
     .bonus = {.Str = 2, .Dex = 8},
     .desc = "　非常に高い技量が必要とされる名刀"},
    {.id = Sword::Nekomaru, .name = "猫丸", .price = 2, .basis = Physics(130),
     .bonus = {.Str = 1, .Dex = 6, .Int = 3},
     .desc = "　魔獣族に特別な力を発揮する刀。魔獣族に与えるダメージが50%増加する"},
    {.id = Sword::Sohaya, .name = "騒速", .price = 2, .basis = Physics(130),
     .bonus = {.Str = 2, .Dex = 5, .Min = 3},
     .desc = "　妖精族に特別な力を発揮する刀。妖精族に与えるダメージが50%増加する"},
    {.id = Sword::Doujikiri, .name = "童子切", .price = 2, .basis = Physics(130),
     .bonus = {.Str = 3, .Dex = 4, .Int = 3},
     .desc = "　悪魔族に特別な力を発揮する刀。悪魔族に与えるダメージが50%増加する"},
    {.id = Sword::Murakumo, .name = "天叢雲剣", .price = 3, .basis = Fire(110),
     .bonus = {.Str = 1, .Dex = 4, .Min = 7},
     .desc = "　植物族に特別な力を発揮する炎属性の刀。植物族に与えるダメージが50%増加する"},
    {.id = Sword::Habakiri, .name = "天羽々斬", .price = 3, .basis = Ice(110),
     .bonus = {.Str = 1, .Dex = 7, .Min = 4},
     .desc = "　蛇竜族に特別な力を発揮する氷属性の刀。蛇竜族に与えるダメージが50%増加する"},
    {.id = Sword::Mitama, .name = "布都御魂", .price = 3, .basis = Thunder(110),
     .bonus = {.Str = 4, .Dex = 2, .Min = 6},
     .desc = "　亡霊族に特別な力を発揮する雷属性の刀。亡霊族に与えるダメージが50%増加する"},
});
// clang-format on

}  // namespace kelvantor
