#pragma once

#include "data/enum_array.h"

namespace kelvantor {

// The numbers behind these values are part of the save format.

enum class ATTR { Physics, Fire, Ice, Thunder };
template <>
inline constexpr int ENUM_SIZE<ATTR> = 4;

enum class STATUS { Vit, Str, Dex, Mag, Min, Int };
template <>
inline constexpr int ENUM_SIZE<STATUS> = 6;

enum class BADSTATUS { Poison, Stone, Darkness, Seal, Confusion, Calamity };
template <>
inline constexpr int ENUM_SIZE<BADSTATUS> = 6;

enum class MONSTER_TYPE { Plant, Beast, Dragon, Devil, Ghost, Fairy };
template <>
inline constexpr int ENUM_SIZE<MONSTER_TYPE> = 6;

enum class ITEM_TYPE {
  None,
  Potion,
  Scroll,
  Wand,
  Sword,
  Shield,
  Ring,
  Arts,
  Magic,
  Skill,
  Special,
  Elite,
  Medal,
};
template <>
inline constexpr int ENUM_SIZE<ITEM_TYPE> = 13;

using AttrArray = EnumArray<ATTR, int>;
using StatusArray = EnumArray<STATUS, int>;
using BadStatusArray = EnumArray<BADSTATUS, int>;
using TribeArray = EnumArray<MONSTER_TYPE, int>;

// An attack has one attribute: that of its first non-zero entry, or Physics when it has none.
constexpr ATTR AttackAttr(const AttrArray& attack) {
  for (ATTR attr : Values<ATTR>()) {
    if (attack[attr] != 0) return attr;
  }
  return ATTR::Physics;
}

constexpr int AttackPower(const AttrArray& attack) { return attack[AttackAttr(attack)]; }

constexpr AttrArray AttackOf(ATTR attr, int power) {
  AttrArray attack;
  attack[attr] = power;
  return attack;
}

// numerator / denominator with halves rounded away from zero; the denominator is positive.
constexpr int DivideRounded(int numerator, int denominator) {
  const int half = denominator / 2;
  return (numerator < 0 ? numerator - half : numerator + half) / denominator;
}

}  // namespace kelvantor
