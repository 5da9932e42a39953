#pragma once

#include <optional>
#include <string>

#include "data/rows.h"
#include "data/vocabulary.h"

namespace kelvantor {

// One item, piece of equipment or ability: its own copy of a table row.
struct ItemData {
  ItemData() = default;
  // Throws std::out_of_range when the type has no such row.
  ItemData(ITEM_TYPE itemType, int itemId, int uses = 0, int initialStatus = 0,
           bool isKnown = true);
  template <ItemId E>
  explicit ItemData(E row, int uses = 0) : ItemData(ITEM_TYPE_OF<E>, Index(row), uses) {}

  // The bare hand, or an empty ability slot.
  static ItemData Placeholder(ITEM_TYPE itemType) { return {itemType, PLACEHOLDER_ID}; }
  bool IsPlaceholder() const { return id == PLACEHOLDER_ID; }

  template <ItemId E>
  bool Is(E row) const {
    return type == ITEM_TYPE_OF<E> && id == Index(row);
  }
  template <ItemId E>
  bool IsBetween(E first, E last) const {
    return type == ITEM_TYPE_OF<E> && id >= Index(first) && id <= Index(last);
  }
  // Throws std::out_of_range for a placeholder and for an item of another type.
  template <ItemId E>
  E As() const {
    return FromIndex<E>(type == ITEM_TYPE_OF<E> ? id : PLACEHOLDER_ID);
  }

  // A potion, scroll or wand.
  bool IsConsumable() const;

  // The three arrays, all zeros where a placeholder has none.
  AttrArray Basis() const { return basis.value_or(AttrArray{}); }
  StatusArray Bonus() const { return bonus.value_or(StatusArray{}); }
  BadStatusArray Bonus2() const { return bonus2.value_or(BadStatusArray{}); }

  const ItemSetting& GetItemSetting() const;
  // With the uses left for a consumable.
  std::string Name() const;
  // The uses that a memoir with these statistics starts a run with; 0 unless a consumable.
  int MaxUses(const StatusArray& memoirStatus) const;
  bool CanEquip(const StatusArray& equipStatus) const;
  ATTR GetAttackAttr() const { return AttackAttr(Basis()); }
  int GetBasisAttackPower() const { return AttackPower(Basis()); }
  // A sword gains 5% for each point of Str.
  int GetBasisAttackPower(const StatusArray& memoirStatus) const;

  void Fields(auto& field) {
    field("type", type);
    field("id", id);
    field("uid", uid);
    field("oid", oid);
    field("name", name);
    field("price", price);
    field("value", value);
    field("basis", basis);
    field("bonus", bonus);
    field("bonus2", bonus2);
    field("status", status);
    field("num", num);
    field("known", known);
    field("equip", equip);
    field("desc", desc);
  }
  bool operator==(const ItemData&) const = default;

  ITEM_TYPE type = ITEM_TYPE::None;
  int id = PLACEHOLDER_ID;
  int uid = -1;  // tells equal items of the player's list apart; -1 anywhere else
  int oid = 0;
  std::string name;
  int price = 0;
  int value = 0;
  std::optional<AttrArray> basis;
  std::optional<StatusArray> bonus;
  std::optional<BadStatusArray> bonus2;
  int status = 0;  // a working counter of effects that take several frames
  int num = 0;     // a consumable's uses left; an ability's working counter
  bool known = true;
  bool equip = false;
  std::string desc;
};

}  // namespace kelvantor
