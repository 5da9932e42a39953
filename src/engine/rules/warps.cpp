#include <cstdint>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "engine/moving_object.h"
#include "engine/sound_manager.h"
#include "platform/random.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int SIGHT = 4;  // a warp out of sight lands further than this from the player
constexpr int OUT_OF_SIGHT_ATTEMPTS = 200;
constexpr int OUT_OF_SIGHT_DRAWS = 100;

Cell AnyCell() {
  const Grid<int>& map = Game().floorData.mapData;
  return {Random::Range(0, map.Width()), Random::Range(0, map.Height())};
}

bool IsFree(Cell cell) { return GameUtil::IsInRoom(cell) && GameUtil::IsVacant(cell); }

// The same as looking for a free cell in a full room, without the draws that find nothing: a
// crowded floor may have a warp for each of thousands of monsters in one turn. It costs a look at
// every cell, which a search with many more draws than cells saves many times over.
bool HasNoFreeCell() {
  const Grid<int>& map = Game().floorData.mapData;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (IsFree({x, y})) return false;
    }
  }
  return true;
}

// What `searches` searches of `retryLimit` draws each that find nothing take from the generator.
void SkipFailedSearches(int searches, int retryLimit) {
  const Grid<int>& map = Game().floorData.mapData;
  const int perCell = (map.Width() > 0 ? 1 : 0) + (map.Height() > 0 ? 1 : 0);
  Random::Skip(static_cast<std::uint64_t>(searches) * retryLimit * perCell);
}

bool IsLongerThanALook(int retryLimit) {
  const Grid<int>& map = Game().floorData.mapData;
  return retryLimit != GameUtil::NO_LIMIT && retryLimit > map.Width() * map.Height();
}

// The draw that reaches the limit is not looked at.
std::optional<Cell> Search(int retryLimit, const auto& draw, const auto& suits) {
  for (int draws = 1;; ++draws) {
    const Cell cell = draw();
    if (retryLimit != GameUtil::NO_LIMIT && draws >= retryLimit) return std::nullopt;
    if (suits(cell)) return cell;
  }
}

// Settles for the last attempt's cell when none is far enough.
std::optional<Cell> DrawCellOutOfSight() {
  if (HasNoFreeCell()) {
    SkipFailedSearches(OUT_OF_SIGHT_ATTEMPTS, OUT_OF_SIGHT_DRAWS);
    return std::nullopt;
  }
  std::optional<Cell> cell;
  for (int attempt = 0; attempt < OUT_OF_SIGHT_ATTEMPTS; ++attempt) {
    cell = GameUtil::RandomCharacterPositionInAnyRoom(OUT_OF_SIGHT_DRAWS);
    if (cell && !GameUtil::IsAround(*cell, Game().player->toXY, SIGHT)) break;
  }
  return cell;
}

}  // namespace

std::optional<Cell> GameUtil::RandomPositionInAnyRoom(int retryLimit) {
  return Search(retryLimit, AnyCell, IsInRoom);
}

std::optional<Cell> GameUtil::RandomCharacterPositionInAnyRoom(int retryLimit) {
  if (IsLongerThanALook(retryLimit) && HasNoFreeCell()) {
    SkipFailedSearches(1, retryLimit);
    return std::nullopt;
  }
  return Search(retryLimit, AnyCell, IsFree);
}

std::vector<Cell> GameUtil::GetRoomPositions(int roomNum) {
  const Grid<int>& map = Game().floorData.mapData;
  std::vector<Cell> cells;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (GetRoomNum({x, y}) == roomNum) cells.push_back({x, y});
    }
  }
  return cells;
}

std::optional<Cell> GameUtil::RandomPositionInRoom(int roomNum) {
  const std::vector<Cell> cells = GetRoomPositions(roomNum);
  return cells.empty() ? std::nullopt : std::optional(Random::Pick(cells));
}

std::optional<Cell> GameUtil::RandomCharacterPositionInRoom(int roomNum, int retryLimit) {
  return Search(
      retryLimit, [roomNum] { return RandomPositionInRoom(roomNum).value(); }, IsFree);
}

void GameUtil::Warp(MovingObject& mo, bool inDisplayOK) {
  const auto cell = inDisplayOK ? RandomCharacterPositionInAnyRoom(1000) : DrawCellOutOfSight();
  if (cell) WarpTo(mo, *cell);
  Sound().PlaySingle(SE::Warp);
}

void GameUtil::WarpTo(MovingObject& mo, Cell cell) {
  // Leaving the board ends all of the character's routines, its wait among them.
  mo.SetActive(false);
  mo.isWait = false;
  mo.SnapTo(cell);
  mo.SetActive(true);
  mo.reset = true;
}

void GameUtil::ForceMoveTo(MovingObject& mo, Cell cell) { mo.SnapTo(cell); }

int GameUtil::GetMoveThroughNum(const MovingObject& mo, int rejectNum, Cell step) {
  for (int moved = 0; moved < rejectNum; ++moved) {
    if (!HasRoomFor(mo, mo.toXY + step * (moved + 1))) return moved;
  }
  return rejectNum;
}

}  // namespace kelvantor
