// Damage is whole-number arithmetic in steps of percent, with no chance in it.

#include <algorithm>
#include <cstdint>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// A percentage can take away at most this much, so about 5 percent of a value survives each such
// step.
constexpr int MOST_REDUCTION = 95;
constexpr int MOST_DAMAGE = 9'999'999;  // far beyond real play; keeps what follows from overflowing

// Stone replaces a character's defence against every attribute.
constexpr int STONED_MONSTER_DEFENSE = 50;
constexpr int STONED_PLAYER_DEFENSE = 75;
constexpr int STONE_SKILL_DEFENSE = 95;

// Added to a blow's power.
constexpr int POISONED_PLAYER_POWER = -25;
constexpr int POISONED_MONSTER_POWER = -50;
constexpr int CONFUSED_MONSTER_POWER = 50;  // against other monsters only
constexpr int SLAYER_POWER = 50;

// One sword for each monster type, in the order of the enum.
constexpr EnumArray<MONSTER_TYPE, Sword> SLAYER_OF{{Sword::Murakumo, Sword::Nekomaru,
                                                    Sword::Habakiri, Sword::Doujikiri,
                                                    Sword::Mitama, Sword::Sohaya}};

constexpr AttrArray Uniform(int value) { return {{value, value, value, value}}; }

// The spirit skills strengthen both attack and defence in the three elements.
AttrArray SpiritBonus(const PlayerData& hero) {
  // The two skills add up: both together give 25.
  AttrArray bonus = Uniform((hero.IsSkillValid(Skill::Spirit) ? 10 : 0) +
                            (hero.IsSkillValid(Skill::Spirit2) ? 15 : 0));
  bonus[ATTR::Physics] = 0;
  return bonus;
}

// The player's skill strips a petrified monster of all defence. Without the skill, stone gives a
// flat 50, except that a monster with no defence in any attribute stays at zero.
AttrArray DefenseAgainstPlayer(const EnemyData& monster, const PlayerData& hero) {
  if (!monster.Stone()) return monster.deffense;
  if (hero.IsSkillValid(Skill::Stone)) {
    Game().MessageSkillOn(Skill::Stone);
    return {};
  }
  return Uniform(GameUtil::CountNotZero(monster.deffense) == 0 ? 0 : STONED_MONSTER_DEFENSE);
}

AttrArray PlayerDefense(const PlayerData& hero) {
  if (!hero.Stone()) return hero.deffense;
  return Uniform(hero.IsSkillValid(Skill::Stone) ? STONE_SKILL_DEFENSE : STONED_PLAYER_DEFENSE);
}

int MonsterPower(const EnemyData& monster) { return monster.Poison() ? POISONED_MONSTER_POWER : 0; }

// Bonuses are summed as percentages and applied once: a Str of 4 with `step` at 1 gives 20, and
// the matching slayer sword makes it 70.
int WeaponPower(const PlayerData& hero, const EnemyData& monster) {
  const StatusArray& status = hero.memoir.status;
  int power = 0;
  if (hero.step >= 1) power += status[STATUS::Str] * 5;
  if (hero.sneak == PlayerData::SNEAK_BROKEN) power += status[STATUS::Dex] * 5;
  if (hero.Darkness() && hero.IsSkillValid(Skill::Darkness)) power += status[STATUS::Dex] * 5;
  if (hero.IsSkillValid(Skill::FastBreak) &&
      Game().floorData.turn <= Setting::LAST_FAST_BREAK_TURN) {
    power += 10;
  }
  if (hero.IsSwordEquip(SLAYER_OF[monster.type])) power += SLAYER_POWER;
  return power;
}

int SpellPower(const PlayerData& hero) {
  const int mind = hero.memoir.status[STATUS::Min];
  int power = 0;
  if (hero.IsSkillValid(Skill::Perfection) && hero.IsMpLow()) power += mind * 5;
  if (hero.Calamity() && hero.IsSkillValid(Skill::Calamity)) power += mind * 5;
  if (hero.IsSkillValid(Skill::HpMax) && hero.hp == hero.maxHp) power += 10;
  return power;
}

int CommonPower(const PlayerData& hero, const EnemyData& monster) {
  const StatusArray& status = hero.memoir.status;
  int power = 0;
  // The skill waives the loss of 25 and adds nothing here.
  if (hero.Poison() && !hero.IsSkillValid(Skill::Poison)) power += POISONED_PLAYER_POWER;
  if (hero.Confusion()) {
    // A Str of 3 gives 30, or 60 with the skill.
    power += status[STATUS::Str] * (hero.IsSkillValid(Skill::Confusion) ? 20 : 10);
  }
  if (hero.IsSkillValid(Skill::Heartless) && !monster.IsNormal()) {
    Game().MessageSkillOn(Skill::Heartless);
    power += status[STATUS::Int] * 5;
  }
  if (hero.IsSkillValid(Skill::LpLow) && hero.lp == 1) power += 10;
  return power;
}

}  // namespace

// Works out each attribute by itself and adds up the results. An offence of 200 with a bonus of 10
// and a power of -25 goes to 220, then 165; a defence of 50 leaves 82, and a defending bonus of 10
// leaves 73. Each division drops the fraction, so a change in the order of steps can change the
// result.
int GameUtil::CalcDamage(const DamageSide& offense, const DamageSide& deffense) {
  const auto raise = [](std::int64_t value, int percent) {
    return value * (100 + std::max(percent, -MOST_REDUCTION)) / 100;
  };
  std::int64_t sum = 0;
  for (const ATTR attr : Values<ATTR>()) {
    std::int64_t damage = raise(raise(offense.values[attr], offense.bonus[attr]), offense.power);
    // Defence has no limit like that of the percentages: 100 leaves nothing, and more than 100
    // makes this attribute's share negative, which takes away from the others.
    damage = damage * (100 - deffense.values[attr]) / 100;
    sum += raise(raise(damage, -deffense.bonus[attr]), -deffense.power);
  }
  // A blow does at least 1, whatever the defence.
  return static_cast<int>(std::clamp<std::int64_t>(sum, 1, MOST_DAMAGE));
}

// More than a calculation: it records on the player whether this is a sword attack, and it may
// post skill messages. A second call for the same blow may post them again.
int GameUtil::CalcDamage(Player& player, const Enemy& enemy, const AttrArray& offense,
                         bool swordEnable) {
  const PlayerData& hero = player.playerData;
  const EnemyData& monster = enemy.enemyData;
  player.isSwordAttack = swordEnable;
  const AttrArray defense = DefenseAgainstPlayer(monster, hero);
  const int power =
      CommonPower(hero, monster) + (swordEnable ? WeaponPower(hero, monster) : SpellPower(hero));
  return CalcDamage({.values = offense, .bonus = SpiritBonus(hero), .power = power},
                    {.values = defense});
}

// The spirit skills stand on the defending side here, so a bonus of 10 cuts the damage of each
// element by 10 percent.
int GameUtil::CalcDamage(const Enemy& enemy, const Player& player, const AttrArray& offense) {
  const PlayerData& hero = player.playerData;
  return CalcDamage({.values = offense, .power = MonsterPower(enemy.enemyData)},
                    {.values = PlayerDefense(hero), .bonus = SpiritBonus(hero)});
}

// None of the player's skills enter into this. Stone gives the target a flat 50, even if it has no
// defence of its own.
int GameUtil::CalcDamage(const Enemy& attacker, const Enemy& target, const AttrArray& offense) {
  const EnemyData& striker = attacker.enemyData;
  const EnemyData& struck = target.enemyData;
  const int power = MonsterPower(striker) + (striker.Confusion() ? CONFUSED_MONSTER_POWER : 0);
  return CalcDamage({.values = offense, .power = power},
                    {.values = struck.Stone() ? Uniform(STONED_MONSTER_DEFENSE) : struck.deffense});
}

}  // namespace kelvantor
