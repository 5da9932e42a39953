/*
 * Feeds made-up runs through scoring and ranking and compares the results with fixed numbers. A
 * score takes the finished floors one by one and the last floor only when it is finalized;
 * finished scores then compete for places in a list of limited length.
 */
#include "data/records/score_data.h"

#include <vector>

#include <gtest/gtest.h>

#include "data/records/floor_data.h"
#include "data/records/player_data.h"
#include "data/records/system_data.h"

namespace kelvantor {
namespace {

TEST(ScoreData, RewardsDepthSpeedAndLivesKept) {
  const struct {
    std::vector<int> turns;
    bool cleared;
    int lpLost;
    int score;
  } cases[] = {
      {{30, 45}, true, 0, 21250},   {{30, 45}, true, 1, 19125},      {{30, 45}, true, 12, 2125},
      {{100, 400}, true, 0, 20000}, {{20, 50, 120}, false, 3, 2250}, {{1500}, false, 3, 999},
  };
  const SystemData system;
  const DungeonData dungeon(1, system);
  for (const auto& [turns, cleared, lpLost, score] : cases) {
    ScoreData result(dungeon);
    FloorData floor;
    // Stops with floor.floor at the last floor, whose turns go to FinalizeScore alone; the
    // one-floor case never enters the loop.
    for (floor.floor = 1; floor.floor < std::ssize(turns); ++floor.floor) {
      floor.turn = turns.at(floor.floor - 1);
      result.SetFloorData(floor);
    }
    floor.turn = turns.back();
    PlayerData player(system, dungeon);
    // One lost point takes a tenth off 21250, giving 19125; twelve still leave a tenth, 2125.
    player.maxLp = player.lp + lpLost;
    result.FinalizeScore(cleared, floor, dungeon, player);
    EXPECT_EQ(result.score, score);
  }
}

ScoreData Result(int score, int attempts) {
  ScoreData result;
  result.score = score;
  result.dungeonData.attackNum = attempts;
  return result;
}

TEST(RankingData, KeepsTheBestByScoreThenByFewestAttempts) {
  RankingData list;
  EXPECT_EQ(list.Add(Result(100, 5)), 1);
  EXPECT_EQ(list.Add(Result(100, 6)), 2);
  EXPECT_EQ(list.Add(Result(100, 4)), 1);
  while (list.ranking.size() < 99) list.Add(Result(200, 9));

  // Ninety-six scores of 200 now stand above the three of 100, so 7 attempts would rank 100th,
  // while 150 takes place 97 and pushes out the score with 6 attempts.
  EXPECT_EQ(list.Add(Result(100, 7)), std::nullopt);
  EXPECT_EQ(list.Add(Result(150, 8)), 97);
  EXPECT_EQ(list.ranking.size(), 99);
  EXPECT_EQ(list.ranking.back(), Result(100, 5));
}

}  // namespace
}  // namespace kelvantor
