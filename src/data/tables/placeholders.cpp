/*
 * Supplies the settings that stand for an empty slot, so that a slot without an item still has a
 * name and a type to show.
 */
#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {

using namespace notation;

// Bare hands still count: they carry a physics value of 80 here and 15 as a shield, with no status
// bonuses.
constinit const ItemSetting Setting::noSword = {.type = ITEM_TYPE::Sword,
                                                .name = "素手",
                                                .basis = Physics(80),
                                                .bonus = StatusArray{},
                                                .bonus2 = BadStatusArray{}};
constinit const ItemSetting Setting::noShield = {.type = ITEM_TYPE::Shield,
                                                 .name = "素手",
                                                 .basis = Physics(15),
                                                 .bonus = StatusArray{},
                                                 .bonus2 = BadStatusArray{}};

// For arts, magic and skills the name is a hint that tells the player which item adds one.
constinit const ItemSetting Setting::noArts = {.type = ITEM_TYPE::Arts,
                                               .name = "(武芸血書で追加可能)"};
constinit const ItemSetting Setting::noMagic = {.type = ITEM_TYPE::Magic,
                                                .name = "(魔導血書で追加可能)"};
constinit const ItemSetting Setting::noSkill = {.type = ITEM_TYPE::Skill,
                                                .name = "(特質血書で追加可能)"};
// Unlike the others, it belongs to no item type.
constinit const ItemSetting Setting::noItem = {.type = ITEM_TYPE::None, .name = "なし"};

}  // namespace kelvantor
