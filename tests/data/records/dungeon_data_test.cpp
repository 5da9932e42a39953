/*
 * Checks the floors that DungeonData draws up, for numbered dungeons and for those composed from a
 * rank and offerings. ExpectFloors reduces each floor to the family ranks of its distinct kinds
 * and its number of elites, so the tests need not know which monsters were drawn. Tests that draw
 * seed the shared generator first and repeat, because one draw would prove little.
 */
#include "data/records/dungeon_data.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "data/records/system_data.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

// Every floor has different kinds of these family ranks, and this many elites that fit their kind.
void ExpectFloors(const DungeonData& dungeon, const std::multiset<int>& familyRanks, int elites) {
  SCOPED_TRACE(dungeon.name);
  for (int row = 0; row < dungeon.lastFloor; ++row) {
    // A set, so a kind drawn twice for one floor leaves the ranks one short and fails the
    // comparison below.
    std::set<Monster> kinds;
    int found = 0;
    for (int slot = 0; slot < dungeon.EnemyNum(); ++slot) {
      // Slots beyond the number of kinds start over: with 5 kinds, slot 7 reads column 2. The
      // elite map is read by the slot itself.
      const auto kind = FromIndex<Monster>(dungeon.enemyMap.at(row, slot % dungeon.EnemyKind()));
      kinds.insert(kind);
      const int elite = dungeon.eliteMap.at(row, slot);
      if (elite == NO_ELITE) continue;
      EXPECT_TRUE(Setting::enemySettings[kind].eliteEnable.at(elite));
      ++found;
    }
    std::multiset<int> ranks;
    for (Monster kind : kinds) ranks.insert(FamilyRankOf(kind));
    EXPECT_EQ(ranks, familyRanks);
    EXPECT_EQ(found, elites);
  }
}

TEST(DungeonData, AStoryDungeonHasItsLineUpAndThePlayersHistory) {
  SystemData system;
  system.attackDungeon.at(1) = 7;
  system.arrivalFloor.at(1) = 4;
  // The medal is what marks dungeon 1 as cleared; dungeon 0, without one, must stay uncleared.
  system.medalFound[Medal::Dungeon1] = true;
  const DungeonData dungeon(1, system);
  EXPECT_EQ(dungeon.lastFloor, 4);
  EXPECT_EQ(dungeon.enemyMap.at(3, 1), Index(Monster::CuSith));
  EXPECT_EQ(dungeon.attackNum, 7);
  EXPECT_EQ(dungeon.arraivalFloor, 4);
  EXPECT_TRUE(dungeon.isClear);
  EXPECT_FALSE(DungeonData(0, system).isClear);
}

TEST(DungeonData, FloorsGrowStrongerWithRankAndRituals) {
  Random::Seed(1);
  SystemData system;
  ExpectFloors(DungeonData(3, system), {0, 0, 0, 0}, 0);
  ExpectFloors(DungeonData(4, system), {1, 1, 1, 1, 1}, 0);
  for (int round = 0; round < 10; ++round) {
    ExpectFloors(DungeonData(5, system), {1, 1, 1, 1, 1}, 3);
    ExpectFloors(DungeonData(6, system), {2, 2, 3, 3, 3}, 4);
    ExpectFloors(DungeonData(0, 2, 0, {}, system, {}), {0, 0, 0}, 0);
    ExpectFloors(DungeonData(0, 3, 0, {}, system, {}), {0, 0, 1, 1}, 0);
    // The last two numbers ask for upgrades and elites. The 2 shows as two families of rank 2
    // among five, the 1 as one elite.
    ExpectFloors(DungeonData(0, 4, 0, {0, 3, 2, 1}, system, {}), {1, 1, 1, 2, 2}, 1);
    // More upgrades and elites than a floor has room for.
    ExpectFloors(DungeonData(0, 4, 0, {0, 0, 9, 11}, system, {}), {3, 3, 3, 3, 3}, 10);
  }
}

TEST(DungeonData, HumbleGravesHoldOnlyTheLowestTiers) {
  Random::Seed(2);
  SystemData system;
  for (const auto& [rank, kinds] : {std::pair{0, 7}, std::pair{1, 15}}) {
    std::set<int> seen;
    // The count of kinds is compared exactly, so there must be enough rounds for every permitted
    // kind to turn up at least once.
    for (int round = 0; round < 50; ++round) {
      for (int id : DungeonData(0, rank, 0, {}, system, {}).enemyMap) seen.insert(id);
    }
    EXPECT_EQ(std::ssize(seen), kinds);
    for (int id : seen) EXPECT_LE(Setting::enemySettings.at(id).floor, rank + 1);
  }
}

TEST(DungeonData, TenOfferingsLiftOnlyTheBestRelic) {
  SystemData system;
  // Both conditions are needed: 5 + 5 offerings lift rank 4 to 5, whereas 5 + 4 leave it at 4, and
  // ten offerings leave rank 3 at 3.
  const DungeonData lifted(2, 4, 3, {5, 5}, system, {});
  EXPECT_EQ(lifted.memoir.value().rank, 5);
  EXPECT_EQ(lifted.name, "冥王の墓");
  EXPECT_EQ(lifted.EnemyNum(), 15);
  EXPECT_EQ(DungeonData(2, 4, 3, {5, 4}, system, {}).rank, 4);
  EXPECT_EQ(DungeonData(2, 3, 3, {5, 5}, system, {}).rank, 3);
}

}  // namespace
}  // namespace kelvantor
