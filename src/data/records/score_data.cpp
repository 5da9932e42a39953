#include "data/records/score_data.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/records/floor_data.h"
#include "data/records/player_data.h"

namespace kelvantor {
namespace {

constexpr int FLOOR_POINTS = 1000;
constexpr int PAR_TURNS = 100;

// Each finished floor earns its points and one more for every turn under par.
int PointsForFloors(const std::vector<int>& turns, int finished) {
  int points = 0;
  for (int i = 0; i < finished; ++i) points += FLOOR_POINTS + std::max(PAR_TURNS - turns.at(i), 0);
  return points;
}

// A clear multiplies by ten, less one for each LP lost. A fall earns the turns survived on its
// floor, which never add up to the floor itself.
int Points(const ScoreData& run) {
  if (run.isClear) {
    return PointsForFloors(run.turn, run.floor) * (10 - std::min(run.maxLp - run.lp, 9));
  }
  return PointsForFloors(run.turn, run.floor - 1) +
         std::min(run.turn.at(run.floor - 1), FLOOR_POINTS - 1);
}

bool Outranks(const ScoreData& a, const ScoreData& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.dungeonData.attackNum < b.dungeonData.attackNum;
}

}  // namespace

ScoreData::ScoreData(const DungeonData& dungeon) : floor(1), isNew(true), turn(dungeon.lastFloor) {}

void ScoreData::SetFloorData(const FloorData& floorData) {
  floor = floorData.floor;
  turn.at(floor - 1) = floorData.turn;
}

void ScoreData::FinalizeScore(bool clearFlag, const FloorData& floorData,
                              const DungeonData& dungeon, const PlayerData& player) {
  SetFloorData(floorData);
  isClear = clearFlag;
  dungeonData = dungeon;
  lastMessages = player.messages;
  memoirsName = player.memoir.Name();
  status = player.memoir.status;
  maxLp = player.maxLp;
  lp = player.lp;
  maxHp = player.maxHp;
  maxMp = player.maxMp;
  itemList = player.itemList;
  artsList = player.artsList;
  magicList = player.magicList;
  skillList = player.skillList;
  score = std::max(Points(*this), 0);
}

std::optional<int> RankingData::Add(ScoreData result) {
  const auto position = std::ranges::find_if(
      ranking, [&](const ScoreData& other) { return Outranks(result, other); });
  const int place = static_cast<int>(position - ranking.begin()) + 1;
  if (place > Setting::RANKING_SAVE_NUM) return std::nullopt;

  ranking.insert(position, std::move(result));
  if (std::ssize(ranking) > Setting::RANKING_SAVE_NUM) ranking.pop_back();
  return place;
}

}  // namespace kelvantor
