/*
 * Numbers the items, arts, magic, skills and medals from zero, so that tables, saves and checked
 * arrays can be indexed by a typed value. Beside each enumeration stands its ENUM_SIZE, which lets
 * the helpers of enum_array.h accept the type and bounds their checks. A value's number is its
 * position, so one inserted, removed or moved renumbers those after it. Other code also steps from
 * one value to another with Offset, which makes the order inside a run matter as well.
 */
#pragma once

#include "data/enum_array.h"

namespace kelvantor {

// Each value is a row number of its table, and so part of the save format.

// clang-format off
enum class Potion {
  HpPotion, HpPotion2, MpPotion, CureAll, ResistAll, Sneak, Stop, Elixir, Ochimizu, Restart,
};
// The count is kept by hand. If it is too small, FromIndex rejects the last values and Values
// leaves them out; if it is too large, a number that names nothing passes the check.
template <>
inline constexpr int ENUM_SIZE<Potion> = 10;

enum class Scroll {
  VibrationWave, FireWave, IceWave, ThunderWave, Poison, Stone, Darkness, Seal, Confusion, Calamity,
};
template <>
inline constexpr int ENUM_SIZE<Scroll> = 10;

enum class Wand {
  Wind, Fire, Ice, Thunder, Poison, Stone, Darkness, Seal, Confusion, Calamity, Warp,
  ChangePosition, Adhesion, Inhall, Rejection, LongWarp, ShortWarp, Flying, Search, Peace,
};
template <>
inline constexpr int ENUM_SIZE<Wand> = 20;

enum class Sword {
  Short, Long, Claymore, Mistilteinn, Tyrfing, Hovud, Dainsleif, Lavateinn, Gram, Galatine,
  Aroundight, Excalibur, Katana, Ookanehira, Nekomaru, Sohaya, Doujikiri, Murakumo, Habakiri,
  Mitama,
};
template <>
inline constexpr int ENUM_SIZE<Sword> = 20;

enum class Shield {
  Aigis, Buckler, Mirror, Fin, Round, Ancile, Svalin, White, Heater, Evalach, Prydwen, Judas, Kyte,
  Ochain, Pavise, Scutum, Achilles, Tower, Duban, Ajax,
};
template <>
inline constexpr int ENUM_SIZE<Shield> = 20;

// The charms.
enum class Ring {
  // CharmedResist adds a status's index to ResistPoison, so the six single resistances must stay
  // together and in the order of BADSTATUS: index 2 gives 4 + 2 = 6, ResistDarkness.
  EquipEasierStr, EquipEasierDex, EquipEasierMin, EquipEasierInt, ResistPoison, ResistStone,
  ResistDarkness, ResistSeal, ResistConfusion, ResistCalamity, ResistAll, Traveler, Warrier, Knight,
  Sorceler, Clelic, Thief, Fool, Poor, Revival,
};
template <>
inline constexpr int ENUM_SIZE<Ring> = 20;

// The last six come with a skill; no memoir holds them.
enum class Arts {
  Three, Eight, AddAtack, Thrust, Fire, Ice, Thunder, Fire3, Ice3, Thunder3, ThroughForward,
  ThroughRight, ThroughLeft, Back, Step, Forward, Forward3, HeadBreak, Throw, Change, Tumble,
  Double, Dance, Clock, Power, Angry, Easy, Status, GuardThrough, LpLow, MpHigh, MpLow, Plant,
  Beast, Dragon, Devil, Ghost, Fairy, Poison, Stone, Darkness, Seal, Confusion, Calamity,
  PoisonAround, StoneAround, DarknessAround, SealAround, ConfusionAround, CalamityAround,
  ForcePoison, ForceStone, ForceDarkness, ForceSeal, ForceConfusion, ForceCalamity,
};
template <>
inline constexpr int ENUM_SIZE<Arts> = 56;

enum class Magic {
  // In the arrow groups the 3 stands ahead of the 2, so one step on from WindArrow is WindArrow3.
  WindArrow, WindArrow3, WindArrow2, FireArrow, FireArrow3, FireArrow2, IceArrow, IceArrow3,
  IceArrow2, ThunderArrow, ThunderArrow3, ThunderArrow2, WindSlash, WindBlast, FireBurn, Explosion,
  IceWall, IceWhirl, ThunderHammer, Thunder, Poison, Stone, Darkness, Seal, Confusion, Calamity,
  PoisonAround, StoneAround, DarknessAround, SealAround, ConfusionAround, CalamityAround, Warp,
  ChangePosition, Adhesion, Inhale, Rejection, LongWarp, ShortWarp, Flying, TidalWave, Search,
  Peace, Sneak, Stop, Heal1, Heal2, PoiStoResist, DarSeaResist, CalConResist,
};
template <>
inline constexpr int ENUM_SIZE<Magic> = 50;

enum class Skill {
  // Names recur in these enumerations under other numbers: Stone is 35 here, 5 in Scroll and 20 in
  // Medal.
  Storage, Storage2, Potion, MagicItem, Guard, Guard2, Spirit, Spirit2, Resist, Resist2, Expert,
  Expert2, HpDrain, HpDrain2, Magic, Magic2, MpDrain, MpDrain2, FallingOut, Acrobatics, Heartless,
  Sly, Influence, Influence2, Sneak, Sneak2, Stop, Stop2, Perfection, LpLoss, LpLow, FastBreak,
  HpMax, Survival, Poison, Stone, Darkness, Seal, Confusion, Calamity,
};
template <>
inline constexpr int ENUM_SIZE<Skill> = 40;

enum class Medal {
  // StoryOutline finds a story dungeon's medal by its offset from Dungeon0, so story 3 reads value
  // 1 + 3 = 4, Dungeon3.
  Start, Dungeon0, Dungeon1, Dungeon2, Dungeon3, Dungeon4, Dungeon5, Dungeon6, CreateDungeon,
  Memoirs, CreateDungeon2, Memoirs2, CreateRelic, Sneak, Bloodbook, HighDamage, MonsterHunter,
  EliteHunter, FallingOut, Poison, Stone, Darkness, Seal, Confusion, Calamity, Search, BadHeal,
  BadHeal2, Mushroom, Bomb, Mermaid, Healer, Rob, Curse, EvilEye, Skill, Skill2, Skill3, Arts,
  Arts2, Arts3, Magic, Magic2, Magic3, Monster, Monster2, Monster3, Monster4, Elite, All,
};
template <>
inline constexpr int ENUM_SIZE<Medal> = 50;
// clang-format on

}  // namespace kelvantor
