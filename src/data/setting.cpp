/*
 * Finds the static row for an item type and id; the tables own the rows, and the save checks
 * refuse an item whose lookup gives null.
 */
#include "data/setting.h"

#include <iterator>

namespace kelvantor {
namespace {

// Types with no empty-hand or empty-slot row, such as Potion and Ring, give null, so a placeholder
// of those types finds no row.
const ItemSetting* PlaceholderRow(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::Sword: return &Setting::noSword;
    case ITEM_TYPE::Shield: return &Setting::noShield;
    case ITEM_TYPE::Arts: return &Setting::noArts;
    case ITEM_TYPE::Magic: return &Setting::noMagic;
    case ITEM_TYPE::Skill: return &Setting::noSkill;
    default: return nullptr;
  }
}

}  // namespace

std::span<const ItemSetting> Setting::ItemTable(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::Potion: return potionSettings.entries;
    case ITEM_TYPE::Scroll: return scrollSettings.entries;
    case ITEM_TYPE::Wand: return wandSettings.entries;
    case ITEM_TYPE::Sword: return swordSettings.entries;
    case ITEM_TYPE::Shield: return shieldSettings.entries;
    case ITEM_TYPE::Ring: return ringSettings.entries;
    case ITEM_TYPE::Arts: return artsSettings.entries;
    case ITEM_TYPE::Magic: return magicSettings.entries;
    case ITEM_TYPE::Skill: return skillSettings.entries;
    case ITEM_TYPE::Special: return specialSettings.entries;
    case ITEM_TYPE::Elite: return eliteSettings.entries;
    case ITEM_TYPE::Medal: return medalSettings.entries;
    default: return {};
  }
}

const ItemSetting* Setting::FindItemRow(ITEM_TYPE type, int id) {
  const std::span<const ItemSetting> table = ItemTable(type);
  // A type without a table gets noItem whatever the id, so a non-null result alone does not prove
  // that the id was valid.
  if (table.empty()) return &noItem;
  if (id == PLACEHOLDER_ID) return PlaceholderRow(type);
  if (id >= 0 && id < std::ssize(table)) return &table[id];
  // Ids from ARTS_NUM on continue into skillArtsSettings: ForcePoison equals ARTS_NUM and reads
  // index 0, ForceStone index 1. Ids 0 to ARTS_NUM - 1 have already returned above.
  if (type == ITEM_TYPE::Arts && IsIndexOf<Arts>(id)) return &skillArtsSettings.at(id - ARTS_NUM);
  return nullptr;
}

}  // namespace kelvantor
