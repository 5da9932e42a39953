#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "data/rows.h"

// The shorthand that the tables are written in: a row names its fields and omits what is zero.
namespace kelvantor::notation {

constexpr AttrArray Physics(int power) { return AttackOf(ATTR::Physics, power); }
constexpr AttrArray Fire(int power) { return AttackOf(ATTR::Fire, power); }
constexpr AttrArray Ice(int power) { return AttackOf(ATTR::Ice, power); }
constexpr AttrArray Thunder(int power) { return AttackOf(ATTR::Thunder, power); }
constexpr AttrArray EveryAttr(int power) { return {power, power, power, power}; }

struct Attrs {
  int Physics = 0, Fire = 0, Ice = 0, Thunder = 0;
  constexpr operator AttrArray() const { return {Physics, Fire, Ice, Thunder}; }
};

struct Stats {
  int Vit = 0, Str = 0, Dex = 0, Mag = 0, Min = 0, Int = 0;
  constexpr operator StatusArray() const { return {Vit, Str, Dex, Mag, Min, Int}; }
};

struct Ills {
  int Poison = 0, Stone = 0, Darkness = 0, Seal = 0, Confusion = 0, Calamity = 0;
  constexpr operator BadStatusArray() const {
    return {Poison, Stone, Darkness, Seal, Confusion, Calamity};
  }
};

// The memoir rank from which each job may draw an ability. A job that is left out never does.
struct FromRank {
  static constexpr int NEVER = 99;
  int Traveler = NEVER, Warrior = NEVER, Knight = NEVER, Sorcerer = NEVER, Cleric = NEVER,
      Thief = NEVER;
  constexpr operator BadStatusArray() const {
    return {Traveler, Warrior, Knight, Sorcerer, Cleric, Thief};
  }
};

template <ItemId E>
struct Row {
  E id{};
  std::string_view name{};
  int price = 0;
  int value = 0;
  AttrArray basis{};
  Stats bonus{};
  BadStatusArray bonus2{};
  std::string_view desc{};
};

// The rows from `first` on, as a table indexed by Key. A missing or misplaced row does not compile.
template <ItemId E, class Key = E, std::size_t N>
consteval EnumArray<Key, ItemSetting, N> Table(const Row<E> (&rows)[N], E first = E{}) {
  EnumArray<Key, ItemSetting, N> table;
  for (int i = 0; i < table.size(); ++i) {
    const Row<E>& row = rows[i];
    if (row.id != Offset(first, i)) throw std::logic_error("row out of order");
    table.at(i) = {.type = ITEM_TYPE_OF<E>,
                   .id = Index(row.id),
                   .name = row.name,
                   .price = row.price,
                   .value = row.value,
                   .basis = row.basis,
                   .bonus = StatusArray(row.bonus),
                   .bonus2 = row.bonus2,
                   .desc = row.desc};
  }
  return table;
}

}  // namespace kelvantor::notation
