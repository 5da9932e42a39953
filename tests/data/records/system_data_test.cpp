/*
 * Checks what a default save contains and how its lists are kept: memoirs are sorted and counted
 * as they are added, and the run log drops its oldest entry once it is full.
 */
#include "data/records/system_data.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

TEST(SystemData, ANewSaveWearsTheNamelessDeadAndKnowsOnlyItsAbilities) {
  const SystemData system;
  ASSERT_EQ(system.memoirs.size(), 1);
  EXPECT_EQ(system.selectedMemoirUid, 990000);
  EXPECT_FALSE(system.GetCurrentMemoir().isNew);
  EXPECT_EQ(system.memoirsGet, 0);
  EXPECT_TRUE(system.artsFound[Arts::Thunder] && system.magicFound[Magic::Poison]);
  EXPECT_EQ(std::ranges::count(system.artsFound, true), 1);
}

TEST(SystemData, ANewSaveHasARecordOfNoRelicsForEachRank) {
  const SystemData system;
  for (const RelicData& rank : system.relicList) EXPECT_EQ(rank, RelicData({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(RelicData({3, 0, 0, 0, 0, 999}).relics, (std::array{3, 0, 0, 0, 0, 999}));
}

TEST(SystemData, MemoirsSortWornThenFavouriteThenLevelThenNewest) {
  SystemData system;
  system.selectedMemoirUid = 3;
  const auto add = [&](int uid, int level, bool favorite) {
    MemoirData memoir;
    memoir.uid = uid;
    memoir.status[STATUS::Vit] = level + 5;
    memoir.favorite = favorite;
    system.AddMemoir(memoir);
  };
  add(2, 12, false);
  add(3, 9, false);
  add(4, 1, false);
  add(5, 10, true);
  add(6, 12, false);

  std::vector<int> uids;
  for (const MemoirData& memoir : system.memoirs) uids.push_back(memoir.uid);
  // The worn 3 leads despite its level of 9, and the favourite 5 comes before two of level 12.
  // Those two tie, so the higher uid goes first. The starting memoir is sorted along with the
  // added ones.
  EXPECT_EQ(uids, (std::vector{3, 5, 6, 2, 990000, 4}));
}

TEST(SystemData, OnlyTopRankMemoirsCountForTheirJob) {
  SystemData system;
  system.AddMemoir(MemoirData(2, 4, {}, system, {}));
  system.AddMemoir(MemoirData(2, 5, {}, system, {}));
  system.AddMemoir(MemoirData(MemoirData::WITCH));
  EXPECT_EQ(system.memoirsGet, 3);
  // All three raised memoirsGet, but only the rank 5 memoir of job 2 counts here; rank 4 and WITCH
  // add nothing.
  EXPECT_EQ(system.exMemoirsGet, (std::array{0, 0, 1, 0, 0, 0}));
}

TEST(SystemData, TheLogForgetsItsOldestRun) {
  SystemData system;
  // Scores 0 to 99 go in, the newest at the front, and the hundredth entry pushes out score 0.
  for (ScoreData result; result.score < 100; ++result.score) system.AddDungeonLog(result);
  EXPECT_EQ(system.dungeonLog.front().score, 99);
  EXPECT_EQ(system.dungeonLog.back().score, 1);
}

}  // namespace
}  // namespace kelvantor
