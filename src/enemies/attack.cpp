/*
 * Decides whether a monster attacks and carries the attack out. CanAttack makes the choice and
 * leaves it in specialAttack; Attack reads it afterwards, strikes or starts the special, and marks
 * the turn as spent. A special then goes on over later frames through AttackAfter, whereas a
 * normal blow is settled at once and leaves only its lunge to play. Blindness, confusion and bait
 * override the choice, so they are looked at first in both steps. CanAttack, Attack and
 * AttackAfter catch exceptions themselves and report them through the player.
 */
#include <algorithm>
#include <exception>
#include <iterator>

#include "enemies/enemy.h"
#include "enemies/specials/special_rule.h"
#include "enemies/surroundings.h"
#include "engine/game_util.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

constexpr int SURE_CHANCE = 100;
// Lunge multiplies the facing step by this, so a monster facing (1, 0) is shifted by (0.3, 0).
constexpr float BUMP_REACH = 0.3F;

// The neighbours that a confused monster may strike.
std::vector<Enemy*> Bystanders(const Enemy& confused) {
  std::vector<Enemy*> bystanders = GameUtil::GetAroundEnemies(confused, 1);
  std::erase_if(bystanders, [&](const Enemy* other) {
    // An empty result means that a confused monster has no other monster to hit and may turn on
    // the player.
    return other == &confused || other->enemyData.isInvisivle || !CanTouch(confused, *other);
  });
  return bystanders;
}

// Only a neighbour can be mistaken for the player.
const Enemy* MistakenPrey(const Enemy& hunter) {
  return Game().enemies.FirstAround(hunter.toXY, 1,
                                    [&](const Enemy& other) { return hunter.IsMistake(other); });
}

// Whom a monster strikes whatever it had chosen to do, if anyone.
const MovingObject* ForcedTarget(const Enemy& attacker) {
  // A confused monster prefers any bystander, picked at random, and strikes the player only when
  // there is none. Null means that nothing overrides the monster's own choice.
  if (!attacker.enemyData.Confusion()) return MistakenPrey(attacker);
  const std::vector<Enemy*> bystanders = Bystanders(attacker);
  if (!bystanders.empty()) return Random::Pick(bystanders);
  return attacker.IsNearPlayer() ? &ThePlayer() : nullptr;
}

// A blind monster does not turn towards anyone; it strikes along the direction it already faces.
bool CanStrikeBlindly(const Enemy& blind) {
  const Cell front = blind.toXY + blind.direction;
  // Stun protects only the player: another monster in front can still be hit.
  if (blind.statusStun && front == ThePlayer().toXY) return false;
  return !GameUtil::IsVacant(front) && GameUtil::CanPassThroughWoC(blind, blind.direction);
}

bool MayUseSpecials(const Enemy& enemy) {
  // While the player is sealed and has Skill::Seal, monsters that are not next to the player
  // cannot use specials.
  const bool isWardedOff =
      Hero().Seal() && Hero().IsSkillValid(Skill::Seal) && !enemy.IsNearPlayer();
  const EnemyData& data = enemy.enemyData;
  return !data.Seal() && !data.Darkness() && !data.Confusion() && !isWardedOff;
}

// Even a monster that only casts lashes out once it is robbed of its specials or its senses.
bool MayStrike(const EnemyData& data) {
  return data.canNormalAttack || data.Seal() || data.Confusion() || data.Darkness();
}

void StrikePlayer(Enemy& attacker) {
  const EnemyData& data = attacker.enemyData;
  Player& player = ThePlayer();
  Game().Message(attacker.Name() + "の攻撃");
  player.LoseHp(GameUtil::CalcDamage(attacker, player, data.offense));
  // A sealed monster still deals damage but passes on no bad status. The shield's counter comes
  // last, because data refers to the live monster and a seal from the counter would otherwise
  // cancel the status of this same blow.
  if (!data.Seal()) GameUtil::ChangeStatus(player, data.offenseStatus, /*shieldEnable=*/true);
  attacker.PlayerCounter();
}

void StrikeMonster(Enemy& attacker, Enemy& target) {
  const EnemyData& data = attacker.enemyData;
  Game().Message(attacker.Name() + "の攻撃");
  // Spores from a struck mushroom belong to the attacker here, not to the player, so LoseHp is
  // told to skip them and MatangoCounter handles them below.
  target.LoseHp(GameUtil::CalcDamage(attacker, target, data.offense), /*mushroom=*/false);
  if (!target.enemyData.Darkness()) target.SetDirection(attacker.toXY - target.toXY);
  attacker.MatangoCounter(target);
  if (!data.Seal()) GameUtil::ChangeStatus(target, data.offenseStatus);
}

}  // namespace

bool Enemy::CanAttack() {
  if (turnEnd || !IsAlive()) return false;
  try {
    return ChooseAttack();
  } catch (const std::exception& error) {
    ThePlayer().ReportError(error);
    return false;
  }
}

bool Enemy::IsMistake(const Enemy& enemy) const {
  if (&enemy == this || !enemy.IsAlive()) return false;
  // A scapegoat draws blows at any time, a monster under Calamity only while the hunter is not
  // beside the player.
  const bool isBait = enemy.scapegoat || (enemy.enemyData.Calamity() && !IsNearPlayer());
  // With the hunter at (2, 2) facing (1, 0), this holds for a monster at (3, 2) facing (-1, 0).
  const bool isFaceToFace = toXY + direction == enemy.toXY && enemy.toXY + enemy.direction == toXY;
  return (isBait && CanTouch(*this, enemy)) || (enemy.enemyData.Darkness() && isFaceToFace);
}

bool Enemy::Attack() {
  if (turnEnd || !IsAlive()) return false;
  try {
    if (!StartAttack()) return false;
    turnEnd = true;
    isAttacking = true;
  } catch (const std::exception& error) {
    ThePlayer().ReportError(error);
  }
  return true;
}

bool Enemy::AttackAfter() {
  try {
    return AdvanceSpecial({*this, specialAttack});
  } catch (const std::exception& error) {
    ThePlayer().ReportError(error);
    // True tells AdvanceFrame that the attack is over; false would bring the failing step back on
    // the next frame.
    return true;
  }
}

void Enemy::Lunge(float reach, float pause, float cellsPerSecond) {
  // AdvanceFrame sees the non-zero offset once the slide is done and brings the monster back.
  adjustPosition = direction.Point() * reach;
  forceMoveDelay = pause;
  ForceMove(adjustPosition, cellsPerSecond);
}

bool Enemy::ChooseAttack() {
  if (enemyData.Darkness()) return CanStrikeBlindly(*this);
  if (enemyData.Confusion()) return !Bystanders(*this).empty() || (!statusStun && IsNearPlayer());

  // Stands before the stun and sneak checks, so even a stunned monster hits bait.
  if (MistakenPrey(*this)) return true;
  if (statusStun || Hero().sneak > 0 || Hero().peace > 0) return false;
  // Cornered, a pure caster does nothing at all.
  if (!MayStrike(enemyData) && IsNearPlayer()) return false;
  if (MayUseSpecials(*this) && ChooseSpecial()) return true;

  // Overwriting NOTHING_CHOSEN also ends the rolling: later askings this turn cannot draw a
  // special by chance.
  specialAttack = NORMAL_ATTACK;
  return MayStrike(enemyData) && CanTouch(*this, ThePlayer());
}

// The question comes several times a turn. Only the first asking rolls the chances; after it, a
// special passes if it is sure or was the one chosen.
bool Enemy::ChooseSpecial() {
  // List order is priority, as the first special that passes wins.
  for (int index = 0; index < std::ssize(enemyData.specialList); ++index) {
    const SpecialUse use(*this, index);
    const SpecialRule* rule = RuleOf(use.special);
    if (!rule) continue;

    const int chance = use.special.price;
    // A special with chance 30 is rolled only while nothing is chosen. Once index 2 has been
    // chosen, it passes again without a roll, and other specials below 100 do not.
    const bool comesUp = chance >= SURE_CHANCE || index == specialAttack ||
                         (specialAttack == NOTHING_CHOSEN && GameUtil::TrueOrFalse(chance));
    if (comesUp && rule->when(use)) {
      specialAttack = index;
      return true;
    }
  }
  return false;
}

bool Enemy::StartAttack() {
  if (!enemyData.Darkness()) {
    if (const MovingObject* target = ForcedTarget(*this)) {
      SetDirection(target->toXY - toXY);
      NormalAttack();
      return true;
    }
    if (!HasChosenSpecial()) GetAttackOrMoveDirection();
  }

  // Asked again because a seal or blindness may have come between choosing and attacking; the
  // monster then falls back to a plain blow.
  if (HasChosenSpecial() && MayUseSpecials(*this)) {
    // Holds AttackAfter back: HasAttackEnded does not call it while this is set.
    specialAttackDelay = true;
    StartSpecial({*this, specialAttack});
    return true;
  }
  if (!MayStrike(enemyData)) return false;
  NormalAttack();
  return true;
}

// The blow lands at once, on whoever stands in front; the bump is only for show.
void Enemy::NormalAttack() {
  const Cell front = toXY + direction;
  if (front == ThePlayer().toXY) StrikePlayer(*this);
  if (Enemy* target = GameUtil::GetEnemy(front)) StrikeMonster(*this, *target);
  Lunge(BUMP_REACH, 0, inverseMoveTime);
  // A forced blow may replace a chosen special. Without this reset the frame loop would go on to
  // advance a special that was never started.
  specialAttack = NORMAL_ATTACK;
}

}  // namespace kelvantor
