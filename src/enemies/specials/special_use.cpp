/*
 * Binds a monster, one of its specials and the player together, and works out lines, damage and
 * statuses between them. The special is held by reference into the monster's list, so that list
 * must not be reallocated while the use is alive.
 */
#include "enemies/specials/special_use.h"

#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {

SpecialUse::SpecialUse(Enemy& user, int index)
    : monster(user), special(user.enemyData.specialList.at(static_cast<std::size_t>(index))) {}

bool SpecialUse::IsInLine(int range) const {
  const int distance = DistanceToPlayer();
  // A player 3 cells across and 1 up gives the step (1, 1), whose multiples miss (3, 1), so that
  // is not in line.
  return distance <= range && monster.toXY + StepToPlayer() * distance == player.toXY;
}

bool SpecialUse::IsInClearLine(int range) const {
  if (!IsInLine(range)) return false;
  // Stops short of the player's own cell, which is taken. Side by side there is nothing to check.
  for (int cells = 1; cells < DistanceToPlayer(); ++cells) {
    if (!IsFreeCell(monster.toXY + StepToPlayer() * cells)) return false;
  }
  return true;
}

void SpecialUse::ShieldActs(std::string_view deed) const {
  Game().Message(Cat(hero.Name(), "は盾の効果で", deed));
}

void SpecialUse::DealPowerDamage() const {
  AttrArray offense = special.Basis();
  for (int& share : offense) share = monster.enemyData.GetAttackPower() * share / 100;
  player.LoseHp(GameUtil::CalcDamage(monster, player, offense));
}

AttrArray SpecialUse::Strength(int bonus) const {
  AttrArray offense = monster.enemyData.offense;
  for (ATTR attr : Values<ATTR>()) {
    // An offense of 30 with a basis of 120 and a bonus of 30 gives 30 * 150 / 100 = 45.
    offense[attr] = offense[attr] * (special.Basis()[attr] + bonus) / 100;
  }
  return offense;
}

void SpecialUse::StrikeBodily(int bonus) const {
  player.LoseHp(GameUtil::CalcDamage(monster, player, Strength(bonus)));
  Touch();
}

void SpecialUse::InflictOwnStatuses() const {
  GameUtil::ChangeStatus(player, special.Bonus2(), /*shieldEnable=*/false);
}

void SpecialUse::Touch() const {
  GameUtil::ChangeStatus(player, monster.enemyData.offenseStatus, /*shieldEnable=*/true);
  monster.PlayerCounter();
}

}  // namespace kelvantor
