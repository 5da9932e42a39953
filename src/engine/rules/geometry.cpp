/*
 * Answers questions about cells of the current floor: what the map holds there, who stands there,
 * and whether a character may step or stand there. Map codes below zero are room numbers, PATH is
 * a corridor, and codes above PATH count as wall. The step tests are layered: CanPassThrough adds
 * the player to CanPassThroughWoP, which adds enemies to the terrain test of CanPassThroughWoC.
 * Nothing is cached, so an answer holds only until the map or a character changes.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// Does no range check of its own, so each caller tests IsOutOfMap first.
int CodeAt(Cell cell) { return Game().floorData.mapData.at(cell.x, cell.y); }

bool BlocksSteps(Cell cell) {
  return GameUtil::IsOutOfMap(cell) || CodeAt(cell) == FloorData::WALL;
}

bool IsAlive(const Enemy* enemy) { return enemy->IsAlive(); }

// Counts those on a cell until there are `most` of them.
int CountUpTo(Cell cell, int most) {
  int count = Game().player->toXY == cell ? 1 : 0;
  for (const Enemy* enemy : Game().enemies.On(cell)) {
    // Tested before counting, so with a limit of 1 and the player on the cell no enemy is looked
    // at.
    if (count >= most) break;
    if (enemy->IsAlive()) ++count;
  }
  return count;
}

}  // namespace

bool GameUtil::IsAround(Cell a, Cell b, int around) { return Distance(a, b) <= around; }

bool GameUtil::IsAround(const MovingObject& a, const MovingObject& b, int around) {
  return IsAround(a.toXY, b.toXY, around);
}

int GameUtil::CountCharacter(Cell cell) { return CountUpTo(cell, std::numeric_limits<int>::max()); }

bool GameUtil::IsVacant(Cell cell) { return CountUpTo(cell, 1) == 0; }

bool GameUtil::IsShared(Cell cell) { return CountUpTo(cell, 2) > 1; }

Enemy* GameUtil::GetEnemy(Cell cell) {
  const std::span<Enemy* const> there = Game().enemies.On(cell);
  // Enemies that are no longer alive can still be listed on a cell, so the first living one is
  // taken.
  const auto found = std::ranges::find_if(there, IsAlive);
  return found == there.end() ? nullptr : *found;
}

std::vector<Enemy*> GameUtil::GetAroundEnemies(const MovingObject& center, int around) {
  std::vector<Enemy*> near = Game().enemies.Around(center.toXY, around);
  std::erase_if(near, [](const Enemy* enemy) { return !enemy->IsAlive(); });
  return near;
}

// `step` is an offset from mo.toXY, not a target cell.
bool GameUtil::CanPassThrough(const MovingObject& mo, Cell step) {
  return mo.toXY + step != Game().player->toXY && CanPassThroughWoP(mo, step);
}

bool GameUtil::CanPassThroughWoP(const MovingObject& mo, Cell step) {
  // Any enemy listed on the cell blocks the step, with no look at IsAlive, unlike IsVacant.
  return Game().enemies.On(mo.toXY + step).empty() && CanPassThroughWoC(mo, step);
}

bool GameUtil::CanPassThroughWoC(const MovingObject& mo, Cell step) {
  if (mo.characterData->canThroughWall) return !IsOutOfMap(mo.toXY + step);
  if (BlocksSteps(mo.toXY + step)) return false;
  if (!step.IsDiagonal() || mo.characterData->canThroughCorner) return true;
  // A diagonal step needs both cells beside it open: from (3,3) by (1,-1), neither (3,2) nor (4,3)
  // may block.
  return !BlocksSteps(mo.toXY + Cell{0, step.y}) && !BlocksSteps(mo.toXY + Cell{step.x, 0});
}

bool GameUtil::HasRoomFor(const MovingObject& mo, Cell cell) {
  return MayStandOn(mo, cell) && IsVacant(cell);
}

bool GameUtil::MayStandOn(const MovingObject& mo, Cell cell) {
  return mo.characterData->canThroughWall ? !IsOutOfMap(cell) : !IsInWall(cell);
}

bool GameUtil::IsOutOfMap(Cell cell) { return !Game().floorData.mapData.Contains(cell.x, cell.y); }

bool GameUtil::IsInWall(Cell cell) { return IsOutOfMap(cell) || CodeAt(cell) > FloorData::PATH; }

bool GameUtil::IsInRoom(Cell cell) { return GetRoomNum(cell) < 0; }

bool GameUtil::IsInPath(Cell cell) { return !IsOutOfMap(cell) && CodeAt(cell) == FloorData::PATH; }

// Room -3 gives -3; corridors, walls and cells off the map give 0.
int GameUtil::GetRoomNum(Cell cell) { return IsOutOfMap(cell) ? 0 : std::min(CodeAt(cell), 0); }

int GameUtil::GetRoomNumWithAround(Cell cell) {
  // The cell itself comes first, so its own room wins over a neighbouring one.
  static constexpr std::array<Cell, 9> SEARCH_ORDER{
      {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}}};
  if (IsOutOfMap(cell)) return 0;
  for (const Cell step : SEARCH_ORDER) {
    if (const int room = GetRoomNum(cell + step); room < 0) return room;
  }
  return 0;
}

bool GameUtil::IsInRoomExit(Cell cell) { return IsInPath(cell) && GetRoomNumWithAround(cell) < 0; }

bool GameUtil::IsInPathCorner(Cell cell) {
  // Needs a corridor neighbour on both axes, so junctions count as well as bends, but a straight
  // run does not.
  const auto runsAlong = [cell](Cell axis) {
    return IsInPath(cell + axis) || IsInPath(cell - axis);
  };
  return IsInPath(cell) && runsAlong({1, 0}) && runsAlong({0, 1});
}

bool GameUtil::IsSameRoom(const MovingObject& a, const MovingObject& b) {
  // Checking `a` is enough: its number is negative, and only a room cell can equal it.
  return IsInRoom(a.toXY) && GetRoomNum(a.toXY) == GetRoomNum(b.toXY);
}

}  // namespace kelvantor
