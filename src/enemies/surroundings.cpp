/*
 * Answers questions about free cells, touch and the player's sight from the current state of the
 * game.
 */
#include "enemies/surroundings.h"

#include "engine/game_util.h"

namespace kelvantor {

bool IsFreeCell(Cell cell) { return !GameUtil::IsInWall(cell) && GameUtil::IsVacant(cell); }

std::vector<Cell> FreeStepsFrom(Cell cell) {
  return StepsWhere(AROUND, [cell](Cell step) { return IsFreeCell(cell + step); });
}

bool CanTouch(const MovingObject& from, const MovingObject& to) {
  // Being neighbours is not enough: the step between them must be passable too.
  return GameUtil::IsAround(from, to, 1) && GameUtil::CanPassThroughWoC(from, to.toXY - from.toXY);
}

Color TintForPlayer() { return Hero().Darkness() ? CLEAR : WHITE; }

}  // namespace kelvantor
