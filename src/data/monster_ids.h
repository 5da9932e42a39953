/*
 * Numbers the monsters, their special moves and the elite kinds, and derives a monster's family
 * and its rank there from its number alone. The arithmetic rests on each family filling four
 * consecutive values, so FamilyRankOf is a remainder and FamilyOf steps back by it. Ranks then
 * select stronger versions of a special move through Offset, which ties the order of Special to
 * the order within families.
 */
#pragma once

#include "data/enum_array.h"

namespace kelvantor {

// Each value is a row number of its table, and so part of the save format.

// clang-format off
// One family a line, weakest member first.
enum class Monster {
  Slime, PoisonSlime, LavaSlime, Pollution,
  Python, Grootslang, Basilisk, Jormungand,
  Smog, WillOTheWisp, FireSpirit, Plasma,
  Ghost, Sorrow, Grudge, Rage,
  ClayGolem, StoneGolem, LavaGolem, JackOFrost,
  LizardMan, Alligator, Crocodile, Dinosauroid,
  Pixie, Sylph, Puck, Puca,
  Death, GrimReaper, Chornobog, Osiris,
  CuSith, BlackDog, Huotou, Anubis,
  GreenEvilEye, EvilEye, BloodyEvilEye, DemonsEye,
  Gozuki, Minotaur, Gozutennou, Molech,
  Chamaeleon, Salamandra, Cockatrice, Carbuncle,
  Matango, PanicMatango, Amanita, EggAmanita,
  Goblin, Gnome, Gremlin, Mammon,
  Rafflesia, ClazyFlower, KillerFlower, HellFlower,
  Mandragora, Alraune, Officinarum, Autumnalis,
  Succubus, Empusa, Lilin, Lilith,
  Mermaid, Undine, Seiren, Merrow,
  Harpy, Aello, Okypete, Kelaino,
  Dragon, Fefnir, Zirnitra, Bahamut,
  Wyvern, Cuelebre, Leviathan, Samael,
  Bonnacon, Catoblepas, Behemoth, Kuyutha,
  Faun, Satyros, Pan, Cernunnos,
  Lamia, Echidna, Melusine, Nuwa,
  Wolf, Makami, Managarmr, Fenrir,
  CaitSith, Nekomata, CathPalug, Bastet,
  ThunderBird, Phoenix, Ziz, Horus,
  Demon, DemonLord, Belial, Lucifer,
  UnripePumpkin, PumpkinHead, RipePumpkin, RottenPumpkin,
  Snowman, Yukinko, Yukionna, Hel,
};
template <>
inline constexpr int ENUM_SIZE<Monster> = 120;

enum class Special {
  // Elite traits add a family rank of 0 to 3 to the first move of a group, so groups of four must
  // stay whole and ascending. Offset checks only the whole enumeration: four places on from Eat is
  // Charge, and nothing is thrown.
  Song, Song2, Song3, Song4, Howl, Howl2, Howl3, Howl4, Pumpkin, Pumpkin2, Pumpkin3, Pumpkin4,
  WindArrow, WindArrow2, FireArrow, FireArrow2, IceArrow, IceArrow2, ThunderArrow, ThunderArrow2,
  WindBlast, FireBreath, FireBurn, Explosion, IceWhirl, IceWall, Thunder, ThunderHammer,
  ThunderDash, FireDash, Heal, Heal2, Heal3, Heal4, Curse, Curse2, Curse3, Curse4, Call, Call2,
  Call3, Call4, EvilEye, EvilEye2, EvilEye3, EvilEye4, Mushroom, Mushroom2, Mushroom3, Mushroom4,
  Rob, Rob2, Rob3, Rob4, Inhale, DrainMp, DrainMp2, DrainMp3, DrainMp4, Shout, Shout2, Shout3,
  Shout4, Eat, Eat2, Eat3, Eat4, Charge, Rejection, Randam, Randam2, Randam3, Randam4, PoisonFog,
  PoisonFog2, PoisonFog3, PoisonFog4, DarknessFog, DarknessFog2, DarknessFog3, DarknessFog4,
  PowerAttack, TidalWave,
};
template <>
inline constexpr int ENUM_SIZE<Special> = 83;

enum class Elite {
  // Poison is 0, so a zeroed cell in a map of elites would mean a poison elite; such maps are
  // filled with NO_ELITE instead.
  Poison, Stone, Darkness, Seal, Confusion, Calamity, Resist, Charge, EvilEye, Call, Mushroom,
  Power, Regenerate, Deffense, Fire, Ice, Thunder, Weather, DrainMp, NoAdd,
};
template <>
inline constexpr int ENUM_SIZE<Elite> = 20;
// clang-format on

// Stands for an ordinary monster wherever an elite kind is held as a number.
inline constexpr int NO_ELITE = -1;

inline constexpr int FAMILY_SIZE = 4;
// 120 / 4 = 30 families. The division drops a remainder, so a family with fewer than four members
// would not be counted.
inline constexpr int FAMILY_NUM = ENUM_SIZE<Monster> / FAMILY_SIZE;

// Basilisk is 6, and 6 % 4 = 2 makes it the third of its family; FamilyOf goes back two places to
// 4, Python.
constexpr int FamilyRankOf(Monster kind) { return Index(kind) % FAMILY_SIZE; }

// A family goes by its first member.
constexpr Monster FamilyOf(Monster kind) { return Offset(kind, -FamilyRankOf(kind)); }

}  // namespace kelvantor
