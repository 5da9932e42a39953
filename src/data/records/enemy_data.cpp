/*
 * Builds a monster from its row in the settings table and, when an elite kind is given, turns it
 * into a stronger version. MakeElite scales its hit points and main attack by percentages, then
 * AddEliteTraits changes resistances, defences or special moves, often by family rank. Current hit
 * points and resistances are copied from the maximums last, so that they include those changes.
 * The class also converts saved elite numbers to optional kinds and works out the speed a monster
 * has against a given player.
 */
#include "data/records/enemy_data.h"

#include <algorithm>
#include <initializer_list>

#include "data/records/player_data.h"
#include "data/setting.h"

namespace kelvantor {
namespace {

constexpr int DOUBLE_SPEED = 2;
constexpr int ELITE_ELEMENT_DEFENCE = 95;
constexpr int ELITE_PHYSICAL_DEFENCE = 75;

// Each call goes ahead of the one before, so for Elite::Call the Heal added second ends up in
// front of Call4.
void TryFirst(EnemyData& enemy, Special special) {
  enemy.specialList.emplace(enemy.specialList.begin(), special);
}

void TryLast(EnemyData& enemy, std::initializer_list<Special> specials) {
  for (Special special : specials) enemy.specialList.emplace_back(special);
}

// Its blows inflict the status, and it is immune to it.
void Master(EnemyData& enemy, BADSTATUS status) {
  // Added to what the row already inflicts: 30 for the first of a family, up to 60 for the fourth.
  enemy.offenseStatus[status] += 30 + 10 * enemy.FamilyRank();
  enemy.maxResist[status] = Setting::RESIST_MAX;
}

void RaiseResistances(EnemyData& enemy) {
  for (int& resist : enemy.maxResist) {
    // Tests the row's old value to choose one of three levels: 40 becomes RESIST_MAX, 20 becomes
    // 75 and 10 becomes 50.
    if (resist >= 30) {
      resist = Setting::RESIST_MAX;
    } else {
      resist = resist >= 15 ? 75 : 50;
    }
  }
}

void ArmourAllButWeakest(EnemyData& enemy) {
  // On a tie the earliest attribute counts as weakest, so exactly one is left as it was.
  const ATTR weakest =
      std::ranges::min(Values<ATTR>(), {}, [&](ATTR attr) { return enemy.deffense[attr]; });
  for (ATTR attr : Values<ATTR>()) {
    if (attr == weakest) continue;
    // Replaces the row's defence and does not add to it.
    enemy.deffense[attr] = attr == ATTR::Physics ? ELITE_PHYSICAL_DEFENCE : ELITE_ELEMENT_DEFENCE;
  }
}

void AddEliteTraits(EnemyData& enemy, Elite kind) {
  // Runs from 0 to 3, which keeps the offsets below inside their groups of four moves.
  const int rank = enemy.FamilyRank();
  // Theft and curses cost the player for the rest of the run, so they lag one rank behind.
  const int laggingRank = std::max(rank - 1, 0);
  switch (kind) {
    case Elite::Poison: Master(enemy, BADSTATUS::Poison); break;
    case Elite::Stone:
      Master(enemy, BADSTATUS::Stone);
      TryFirst(enemy, Offset(Special::Eat, rank));
      break;
    case Elite::Darkness:
      Master(enemy, BADSTATUS::Darkness);
      TryFirst(enemy, Offset(Special::Rob, laggingRank));
      break;
    case Elite::Seal:
      Master(enemy, BADSTATUS::Seal);
      TryFirst(enemy, Offset(Special::Curse, laggingRank));
      break;
    case Elite::Confusion:
      Master(enemy, BADSTATUS::Confusion);
      enemy.isInvisivle = true;
      break;
    case Elite::Calamity:
      Master(enemy, BADSTATUS::Calamity);
      enemy.isInvisivle = true;
      break;
    case Elite::Resist: RaiseResistances(enemy); break;
    case Elite::Charge: TryLast(enemy, {Special::Rejection, Special::Charge}); break;
    case Elite::EvilEye: TryLast(enemy, {Offset(Special::EvilEye, rank)}); break;
    case Elite::Call:
      TryFirst(enemy, Special::Call4);
      TryFirst(enemy, Offset(Special::Heal, rank));
      break;
    case Elite::Power: TryLast(enemy, {Special::PowerAttack}); break;
    case Elite::Deffense: ArmourAllButWeakest(enemy); break;
    case Elite::Fire:
      enemy.deffense[ATTR::Fire] = ELITE_ELEMENT_DEFENCE;
      TryLast(enemy, {Special::FireBurn, Special::Explosion, Special::FireArrow});
      break;
    case Elite::Ice:
      enemy.deffense[ATTR::Ice] = ELITE_ELEMENT_DEFENCE;
      TryLast(enemy, {Special::IceWall, Special::IceWhirl, Special::IceArrow});
      break;
    case Elite::Thunder:
      enemy.deffense[ATTR::Thunder] = ELITE_ELEMENT_DEFENCE;
      TryLast(enemy, {Special::ThunderHammer, Special::ThunderArrow});
      break;
    case Elite::Weather:
      TryFirst(enemy, Special::TidalWave);
      TryLast(enemy, {Special::WindBlast, Special::Thunder});
      break;
    case Elite::DrainMp: TryLast(enemy, {Offset(Special::DrainMp, rank)}); break;
    // These kinds get nothing more here than the changes MakeElite has already made.
    case Elite::Mushroom:
    case Elite::Regenerate:
    case Elite::NoAdd: break;
  }
}

void MakeElite(EnemyData& enemy, Elite kind) {
  const ItemSetting& row = Setting::eliteSettings[kind];
  enemy.eliteNum = Index(kind);
  enemy.name.insert(0, row.name);
  // Multiplying before dividing keeps the percentage in whole numbers: 45 hit points at 150 give
  // 6750 / 100 = 67. Dividing first would lose the hit points.
  enemy.maxHp = enemy.maxHp * row.price / 100;
  // Only the attribute it attacks with is scaled; its other offence values stay as in the row.
  enemy.offense[enemy.GetAttackAttr()] = enemy.GetAttackPower() * row.value / 100;
  if (row.Basis().at(0) == DOUBLE_SPEED) enemy.speed = DOUBLE_SPEED;
  AddEliteTraits(enemy, kind);
}

std::optional<Elite> EliteOf(int eliteKind) {
  // Must come before FromIndex, which throws on -1.
  if (eliteKind == NO_ELITE) return std::nullopt;
  return FromIndex<Elite>(eliteKind);
}

}  // namespace

EnemyData::EnemyData(Monster kind, std::optional<Elite> elite) {
  const EnemySetting& row = Setting::enemySettings[kind];
  id = Index(kind);
  name = row.name;
  type = row.type;
  floor = row.floor;
  maxHp = row.maxHp;
  offense = row.offense;
  deffense = row.deffense;
  maxResist = row.resist;
  offenseStatus = row.offenseStatus;
  speed = row.speed;
  fov = row.fov;
  canThroughCorner = row.canThroughCorner;
  canThroughWall = row.canThroughWall;
  canNormalAttack = row.canNormalAttack;
  isInvisivle = IsFamily(Monster::Chamaeleon);
  directionY = -1;
  for (Special special : row.specials) specialList.emplace_back(special);

  // Has to run before the two copies below: an elite with its maximum raised from 40 to 60 would
  // otherwise start at 40, and raised resistances would start at the old level.
  if (elite) MakeElite(*this, *elite);
  hp = maxHp;
  resist = maxResist;
}

// For numbers read from the dungeon's maps. NO_ELITE gives an ordinary monster; any other number
// outside its enumeration throws std::out_of_range.
EnemyData::EnemyData(int monsterId, int eliteKind)
    : EnemyData(FromIndex<Monster>(monsterId), EliteOf(eliteKind)) {}

std::optional<Elite> EnemyData::EliteKind() const { return EliteOf(eliteNum); }

float EnemyData::Speed(const PlayerData& player) const {
  // Any bad status on the monster slows it, as does a sealed player whose Seal skill is in effect.
  // Slowing caps the speed at 1, so 2 becomes 1 and 0.5 stays 0.5.
  const bool slowed = !IsNormal() || (player.Seal() && player.IsSkillValid(Skill::Seal));
  return slowed ? std::min(speed, 1.0F) : speed;
}

}  // namespace kelvantor
