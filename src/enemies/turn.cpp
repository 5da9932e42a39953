/*
 * Carries a monster through its turn: TurnStart prepares it, MoveEnemy and MoveEnemyExtra move it,
 * and TurnEnd clears the flags and applies what time does to it. The flags tie these together:
 * `turnEnd` bars a further move, `isMoving` bars the extra one, and `turnStart` keeps the
 * preparation from running twice. A chosen special is dropped after an extra move, after a move at
 * double speed and at the end of the turn.
 */
#include <algorithm>

#include "data/setting.h"
#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

// In steps a turn.
constexpr float IMMOBILE = 0;
constexpr float HALF_SPEED = 0.5F;
constexpr float DOUBLE_SPEED = 2;

constexpr int REGENERATION_PERCENT = 20;
constexpr int POISON_TURNS_TO_KILL = 5;

bool StrikesAndMoves(const EnemyData& data) {
  return data.IsFamily(Monster::Death) || data.IsElite(Elite::Darkness);
}

void Regenerate(EnemyData& data) {
  if ((data.IsFamily(Monster::ThunderBird) && data.IsNormal()) || data.IsElite(Elite::Regenerate)) {
    // With a maximum of 50, HP of 45 would become 55 and is capped at 50. A maximum below 5
    // regains nothing, as the division rounds down.
    data.hp = std::min(data.hp + data.maxHp * REGENERATION_PERCENT / 100, data.maxHp);
  }
}

// Unlike the player's, a monster's resistances never grow back.
void CountDownStatuses(EnemyData& data) {
  for (BADSTATUS status : Values<BADSTATUS>()) {
    int& turns = data.badstatus[status].turn;
    // The last turn goes through CureStatus instead of just reaching 0. A status already at 0
    // stays there.
    if (turns == 1) {
      data.CureStatus(status, false, Game());
    } else {
      turns = std::max(turns - 1, 0);
    }
  }
}

void SufferPoison(Enemy& enemy) {
  EnemyData& data = enemy.enemyData;
  // A fifth of the maximum, rounded up: 11 gives (11 + 4) / 5 = 3.
  data.hp -= std::max((data.maxHp + POISON_TURNS_TO_KILL - 1) / POISON_TURNS_TO_KILL, 1);
  enemy.Defeated(Cat("は", Setting::BADSTATUS_NAME[BADSTATUS::Poison], "で倒れた"),
                 /*healEnable=*/true, /*isDefeatByDamage=*/false, /*isStopDamage=*/false);
}

}  // namespace

void Enemy::TurnStart() {
  if (turnStart) return;
  if (IsAlive() && GameUtil::IsShared(toXY)) LeaveSharedCell();
  if (enemyData.Stone()) turnEnd = true;
  UpdateStatus();
  turnStart = true;
}

bool Enemy::MoveEnemy() {
  if (turnEnd || !IsAlive() || statusStun) return false;

  const float speed = enemyData.Speed(Hero());
  // At half speed the monster rests on even turns, without even choosing a direction. An immobile
  // one does choose, but takes no step.
  const bool rests = speed == HALF_SPEED && Game().floorData.turn % 2 == 0;
  if (!rests) GetAttackOrMoveDirection();
  if (rests || speed == IMMOBILE) {
    turnEnd = true;
    return false;
  }

  AttemptMove(direction);
  // At double speed `turnEnd` stays false, so the monster can still act this turn.
  if (speed == DOUBLE_SPEED) {
    specialAttack = NOTHING_CHOSEN;  // it chooses afresh from where it arrives
  } else {
    turnEnd = true;
  }
  isMoving = true;
  return true;
}

void Enemy::AttemptMove(Cell step) {
  // These are inverse times, so doubling them halves how long a step takes.
  const float haste = IsDoubleSpeed() ? DOUBLE_SPEED : 1;
  inverseMoveTime = haste / GameManager::moveTime;
  inverseDashMoveTime = haste / GameManager::dashMoveTime;
  MovingObject::AttemptMove(step);
}

bool Enemy::MoveEnemyExtra() {
  if (!StrikesAndMoves(enemyData) || isMoving || !IsDoubleSpeed()) return false;
  if (HasChosenSpecial() && !IsNearPlayer()) return false;

  const Cell prey = ThePlayer().toXY;
  if (!enemyData.canThroughCorner && !enemyData.canThroughWall && !GameUtil::IsInRoom(prey)) {
    return false;
  }
  const std::vector<Cell> steps = StepsWhere(AROUND, [&](Cell step) {
    // Only steps that end next to the player count, so the monster does not drift away from its
    // prey.
    return GameUtil::CanPassThrough(*this, step) && GameUtil::IsAround(toXY + step, prey, 1);
  });
  if (steps.empty()) return false;

  // Its picture goes on facing the way it struck.
  direction = Random::Pick(steps);
  AttemptMove(direction);
  specialAttack = NOTHING_CHOSEN;
  isMoving = true;
  return true;
}

void Enemy::TurnEnd() {
  ClearTurnFlags();
  SnapTo(toXY);

  // A stopped monster skips regeneration, the status countdown and poison.
  if (enemyData.stop) {
    turnEnd = true;
    return;
  }
  if (enemyData.stopDamage > 0) LoseHp(0);
  if (!IsAlive()) return;

  turnEnd = false;
  Regenerate(enemyData);
  // Counting down before poison acts means that poison on its last turn is cured without hurting
  // again.
  CountDownStatuses(enemyData);
  if (enemyData.Poison()) SufferPoison(*this);
}

void Enemy::StandClear() {
  if (!IsAlive()) return;
  if (!GameUtil::MayStandOn(*this, toXY)) LeaveSharedCell();
}

bool Enemy::IsDoubleSpeed() const { return enemyData.Speed(Hero()) == DOUBLE_SPEED; }

void Enemy::LeaveSharedCell() {
  const std::vector<Cell> steps = FreeStepsFrom(toXY);
  // With no free neighbour to step to, a warp is the way out.
  if (steps.empty()) {
    GameUtil::Warp(*this, false);
    Game().Message(Name() + "はワープした");
  } else {
    GameUtil::ForceMoveTo(*this, toXY + Random::Pick(steps));
  }
}

void Enemy::ClearTurnFlags() {
  turnStart = false;
  isMoving = false;
  isAttacking = false;
  specialAttackDelay = false;
  statusStun = false;
  scapegoat = false;
  isDamaged = false;
  specialAttack = NOTHING_CHOSEN;
}

}  // namespace kelvantor
