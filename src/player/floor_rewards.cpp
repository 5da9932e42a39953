#include <algorithm>
#include <array>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int WORST_FLOOR_RANK = Setting::FLOOR_RANK_NUM - 1;
constexpr int BEST_FLOOR_RELIC = 3;
constexpr int LOWEST_RANK_WITH_OFFERINGS = 4;

// By how heavy the dungeon's rituals are, then by floor rank.
constexpr std::array<std::array<int, Setting::FLOOR_RANK_NUM>, 6> OFFERINGS_WON{{
    {1, 0, 0, 0},
    {1, 1, 0, 0},
    {2, 1, 1, 0},
    {3, 2, 1, 1},
    {4, 3, 2, 1},
    {5, 4, 3, 2},
}};

// Each floor rank below the best costs a relic rank. Below 0 no relic is won.
int RelicRankEarned(int floorRank) {
  return std::min(Game().dungeonData.rank - 1, BEST_FLOOR_RELIC) - floorRank;
}

// The row of OFFERINGS_WON. Only the highest rank of dungeon gets past the second.
int RitualWeight(const DungeonData& dungeon) {
  const int rituals = GameUtil::Total(dungeon.addRituals);
  return dungeon.rank == LOWEST_RANK_WITH_OFFERINGS ? std::min(rituals / 3, 1)
                                                    : std::min(rituals / 5, 5);
}

}  // namespace

int Player::GetFloorRank() {
  for (int rank = 0; rank < WORST_FLOOR_RANK; ++rank) {
    if (Game().floorData.turn <= Setting::FLOOR_RANK_TURN.at(rank)) return rank;
  }
  return WORST_FLOOR_RANK;
}

int Player::GetRelicRank(int floorRank) { return std::max(RelicRankEarned(floorRank), 0); }

// The job moves on with every floor and with every attempt. The attempts, which may stand at the
// int's top, are taken round the jobs before the floor is added.
RelicCounts Player::GetRelics(int floorRank) {
  RelicCounts relics{};
  if (RelicRankEarned(floorRank) < 0) return relics;
  const DungeonData& dungeon = Game().dungeonData;
  const int attempts = Game().systemData.attackDungeon.at(dungeon.TallyIndex()) % Setting::JOB_NUM;
  relics.at((attempts + Game().floorData.floor - 1) % Setting::JOB_NUM) = 1;
  return relics;
}

// One from the tribe of each of the floor's first kinds of monster.
TribeArray Player::GetOfferings(int floorRank) {
  TribeArray offerings;
  const DungeonData& dungeon = Game().dungeonData;
  if (dungeon.rank < LOWEST_RANK_WITH_OFFERINGS) return offerings;
  const int won = OFFERINGS_WON.at(RitualWeight(dungeon)).at(floorRank);
  for (int slot = 0; slot < std::min(won, dungeon.enemyMap.Height()); ++slot) {
    const int kind = dungeon.enemyMap.at(Game().floorData.floor - 1, slot);
    ++offerings[Setting::enemySettings.at(kind).type];
  }
  return offerings;
}

Spoils Player::FloorSpoils() {
  const int floorRank = GetFloorRank();
  return {GetRelicRank(floorRank), GetRelics(floorRank), GetOfferings(floorRank)};
}

void Player::AddRelicsAndOfferings() { FloorSpoils().AddTo(Game().systemData); }

}  // namespace kelvantor
