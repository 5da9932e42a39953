/*
 * Fills an item with a copy of its settings row, then answers from that copy and from the
 * statistics passed in. The type and id choose the row, so the constructor sets both before it
 * looks the row up.
 */
#include "data/records/item_data.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/setting.h"
#include "platform/strings.h"

namespace kelvantor {

ItemData::ItemData(ITEM_TYPE itemType, int itemId, int uses, int initialStatus, bool isKnown)
    : type(itemType), id(itemId), status(initialStatus), num(uses), known(isKnown) {
  const ItemSetting& row = GetItemSetting();
  name = row.name;
  price = row.price;
  value = row.value;
  basis = row.basis;
  bonus = row.bonus;
  bonus2 = row.bonus2;
  desc = row.desc;
}

bool ItemData::IsConsumable() const {
  return type == ITEM_TYPE::Potion || type == ITEM_TYPE::Scroll || type == ITEM_TYPE::Wand;
}

const ItemSetting& ItemData::GetItemSetting() const {
  const ItemSetting* row = Setting::FindItemRow(type, id);
  if (row == nullptr) throw std::out_of_range(Cat("no row ", id, " of item type ", Index(type)));
  return *row;
}

std::string ItemData::Name() const { return IsConsumable() ? Cat(name, " (", num, ")") : name; }

int ItemData::MaxUses(const StatusArray& memoirStatus) const {
  if (!IsConsumable()) return 0;
  const STATUS scale = type == ITEM_TYPE::Potion ? STATUS::Vit : STATUS::Min;
  // A tenth of the base value is added for each point of the scaling statistic, rounded down: a
  // value of 3 with 5 points gives 3 * 15 / 10 = 4.
  return value * (memoirStatus[scale] + 10) / 10;
}

bool ItemData::CanEquip(const StatusArray& equipStatus) const {
  if (type != ITEM_TYPE::Sword && type != ITEM_TYPE::Shield) return true;
  // For a sword or shield the bonus array holds requirements, compared position by position, so
  // falling short in one statistic is enough to refuse it.
  return std::ranges::equal(equipStatus, Bonus(), std::greater_equal());
}

int ItemData::GetBasisAttackPower(const StatusArray& memoirStatus) const {
  if (type != ITEM_TYPE::Sword) return GetBasisAttackPower();
  return GetBasisAttackPower() * (100 + memoirStatus[STATUS::Str] * 5) / 100;
}

}  // namespace kelvantor
