#include <array>
#include <cstdlib>

#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "engine/facing.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr Cell FACING_DOWN{0, -1};
constexpr int SHY_DISTANCE = 2;

// A step and the two that differ from it by half a right angle.
std::vector<Cell> Ahead(Cell step) {
  const auto [a, b] = step;
  if (step.IsDiagonal()) return {step, {0, b}, {a, 0}};
  if (a != 0) return {step, {a, 1}, {a, -1}};
  return {step, {1, b}, {-1, b}};
}

// The two steps at a right angle to one.
std::vector<Cell> Aside(Cell step) {
  const auto [a, b] = step;
  if (step.IsDiagonal()) return {{-a, b}, {a, -b}};
  if (a != 0) return {{0, 1}, {0, -1}};
  return {{1, 0}, {-1, 0}};
}

// For a chaser whose diagonal step is blocked; that step itself when nothing else helps.
Cell AroundDiagonal(const Enemy& chaser, Cell step, Cell goal) {
  const auto isFree = [&](Cell other) { return GameUtil::CanPassThroughWoP(chaser, other); };
  const Cell across{step.x, 0};
  const Cell along{0, step.y};
  const int afterAcross = Distance(chaser.toXY + across, goal);
  const int afterAlong = Distance(chaser.toXY + along, goal);

  if (isFree(across) && (afterAcross <= afterAlong || !isFree(along))) return across;
  if (isFree(along)) return along;
  if (afterAcross < afterAlong && isFree(across - along)) return across - along;
  if (afterAlong < afterAcross && isFree(along - across)) return along - across;
  return step;
}

Cell AroundStraight(const Enemy& chaser, Cell step) {
  for (const std::vector<Cell>& detours : {Ahead(step), Aside(step)}) {
    for (Cell detour : detours) {
      if (GameUtil::CanPassThroughWoP(chaser, detour)) return detour;
    }
  }
  return step;
}

Cell Stagger(const Enemy& enemy) {
  const std::vector<Cell> steps =
      StepsWhere(AROUND, [&](Cell step) { return GameUtil::CanPassThroughWoC(enemy, step); });
  return steps.empty() ? enemy.direction : Random::Pick(steps);
}

}  // namespace

void Enemy::SetDirection(Cell towards) {
  const Facing* facing = FacingOf(towards.Signs());
  direction = facing ? facing->step : FACING_DOWN;
  if (facing) SetAnimatorTrigger(Cat("enemy", facing->name));
}

// A player who is far along a line and one cell off it counts as being on it.
void Enemy::SetDirectionToPlayer() {
  Cell towards = ThePlayer().toXY - toXY;
  if (!IsNearPlayer()) {
    if (std::abs(towards.x) == 1) towards.x = 0;
    if (std::abs(towards.y) == 1) towards.y = 0;
  }
  SetDirection(towards);
}

void Enemy::GetAttackOrMoveDirection() {
  // Only a wall turns a monster away from its course: a character in the way just blocks the step.
  const auto keepOnOrWander = [this] {
    return GameUtil::CanPassThroughWoC(*this, direction) ? direction : GetMoveDirection();
  };
  if (enemyData.Darkness()) {
    SetDirection(keepOnOrWander());
  } else if (enemyData.Confusion()) {
    SetDirection(Stagger(*this));
  } else if (Hero().sneak > 0) {
    SetDirection(GetMoveDirection());
  } else if (NoChase()) {
    SetDirection(GetMoveDirectionNoAroundPlayer());
  } else {
    direction = GetChaseDirection(ThePlayer().toXY);
    SetDirection(keepOnOrWander());
  }
}

bool Enemy::NoChase() const {
  const bool isShy = enemyData.fov == 0 && !enemyData.Seal() && Hero().peace <= 0;
  const bool seesItsChance = enemyData.canNormalAttack && (!Hero().IsNormal() || IsNearPlayer());
  return isShy && IsNearPlayer(SHY_DISTANCE) && !seesItsChance;
}

Cell Enemy::GetChaseDirection(Cell goal) const {
  const Cell step = (goal - toXY).Signs();
  if (step == Cell{} || GameUtil::CanPassThroughWoP(*this, step)) return step;
  return step.IsDiagonal() ? AroundDiagonal(*this, step, goal) : AroundStraight(*this, step);
}

// Onwards if it can, else to one side, else back.
Cell Enemy::GetMoveDirection() const {
  if (direction == Cell{}) return direction;
  for (const std::vector<Cell>& group : {Ahead(direction), Aside(direction), Ahead(-direction)}) {
    const std::vector<Cell> steps =
        StepsWhere(group, [this](Cell step) { return GameUtil::CanPassThrough(*this, step); });
    if (!steps.empty()) return Random::Pick(steps);
  }
  return direction;
}

// Facing diagonally it may go any way; facing straight, only forwards or back.
Cell Enemy::GetMoveDirectionNoAroundPlayer() const {
  const auto [a, b] = direction;
  const std::array<Cell, 8> ways{
      {{a, b}, {0, b}, {a, 0}, {-a, b}, {a, -b}, {-a, -b}, {0, -b}, {-a, 0}}};
  const std::vector<Cell> steps = StepsWhere(ways, [this](Cell step) {
    return GameUtil::CanPassThrough(*this, step) &&
           !GameUtil::IsAround(toXY + step, ThePlayer().toXY, 1);
  });
  return steps.empty() ? GetMoveDirection() : Random::Pick(steps);
}

}  // namespace kelvantor
