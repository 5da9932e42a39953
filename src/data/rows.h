#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/item_ids.h"
#include "data/monster_ids.h"
#include "data/vocabulary.h"

namespace kelvantor {

// Which table an enumeration numbers the rows of.
template <class E>
inline constexpr ITEM_TYPE ITEM_TYPE_OF = ITEM_TYPE::None;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Potion> = ITEM_TYPE::Potion;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Scroll> = ITEM_TYPE::Scroll;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Wand> = ITEM_TYPE::Wand;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Sword> = ITEM_TYPE::Sword;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Shield> = ITEM_TYPE::Shield;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Ring> = ITEM_TYPE::Ring;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Arts> = ITEM_TYPE::Arts;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Magic> = ITEM_TYPE::Magic;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Skill> = ITEM_TYPE::Skill;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Special> = ITEM_TYPE::Special;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Elite> = ITEM_TYPE::Elite;
template <>
inline constexpr ITEM_TYPE ITEM_TYPE_OF<Medal> = ITEM_TYPE::Medal;

template <class E>
concept ItemId = (ITEM_TYPE_OF<E> != ITEM_TYPE::None);

// The id of the bare hand and of an empty ability slot.
inline constexpr int PLACEHOLDER_ID = -1;

// A row of any item-like table. Each table's file says what the numbers mean there.
struct ItemSetting {
  template <ItemId E>
  constexpr bool Is(E row) const {
    return type == ITEM_TYPE_OF<E> && id == Index(row);
  }

  // The three arrays, all zeros where a placeholder has none.
  constexpr AttrArray Basis() const { return basis.value_or(AttrArray{}); }
  constexpr StatusArray Bonus() const { return bonus.value_or(StatusArray{}); }
  constexpr BadStatusArray Bonus2() const { return bonus2.value_or(BadStatusArray{}); }

  // Arts, spells and skills: the lowest rank at which a random memoir of this job may have the row.
  constexpr int LowestRank(int job) const { return Bonus2().at(job); }

  ITEM_TYPE type = ITEM_TYPE::None;
  int id = PLACEHOLDER_ID;
  std::string_view name{};
  int price = 0;
  int value = 0;
  std::optional<AttrArray> basis{};
  std::optional<StatusArray> bonus{};
  std::optional<BadStatusArray> bonus2{};
  std::string_view desc{};
};

// A list of at most Capacity values that can stand in a constant table.
template <class T, int Capacity>
class ShortList {
 public:
  constexpr ShortList() = default;
  constexpr ShortList(std::initializer_list<T> list) {
    for (const T& value : list) values.at(count++) = value;
  }

  constexpr int size() const { return count; }
  constexpr bool empty() const { return count == 0; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.begin() + count; }

 private:
  std::array<T, Capacity> values{};
  int count = 0;
};

struct EnemySetting {
  // As a sprite or an image names it, before the tag of a pose.
  std::string Picture() const { return "monsters/" + std::string(picture); }

  Monster id{};
  std::string_view name{};
  std::string_view picture{};
  MONSTER_TYPE type{};
  int floor = 0;  // appearance tier, 1 to 6
  int maxHp = 0;
  AttrArray offense{};
  AttrArray deffense{};  // percent
  BadStatusArray resist{};
  BadStatusArray offenseStatus{};
  int fov = 1;      // 1 chases the player, 0 keeps its distance
  float speed = 1;  // steps a turn
  bool canThroughCorner = false;
  bool canThroughWall = false;
  bool canNormalAttack = true;
  ShortList<Special, 3> specials{};  // in the order in which they are tried
  EnumArray<Elite, bool> eliteEnable{};
  std::string_view desc{};
};

// A unique memoir.
struct MemoirSetting {
  int uid = 0;
  std::string_view jobName{};
  std::string_view name{};
  StatusArray status{};
  ShortList<Skill, 10> skillIdList{};
  ShortList<Arts, 10> artsIdList{};
  ShortList<Magic, 10> magicIdList{};
  int exSkillNum = 0;
  int exArtsNum = 0;
  int exMagicNum = 0;
};

// The monster kinds of one floor, and of each floor of a story dungeon.
using FloorLineUp = ShortList<Monster, 5>;
using DungeonLineUp = std::span<const FloorLineUp>;

}  // namespace kelvantor
