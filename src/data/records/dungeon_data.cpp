/*
 * Builds story dungeons and the graves opened by relics, and decides which monsters and elites
 * live on each floor. A story dungeon takes its line-up from the settings table if it has one
 * there, and otherwise draws it at random as a grave does. Floors, rank and offerings must be set
 * first, because the sizes of both maps and the draws are computed from them. The monster map is
 * filled before the elite map, which looks up the kind in each slot.
 */
#include "data/records/dungeon_data.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "data/records/draw.h"
#include "data/records/system_data.h"
#include "data/setting.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

constexpr int WORLDS_WRECK = 5;
constexpr int TRIAL_OF_BLOOD = 6;

// Gives 2, 4, 6, 8 and then 10 floors from depth 4 on. The result is even, so EnemyKind() is
// exactly half of it, at most 5.
int FloorCount(int depth) { return 2 * std::min(depth + 1, 5); }

TribeArray StoryRituals(int storyId) {
  if (storyId == WORLDS_WRECK) return {0, 0, 0, 3, 0, 0};
  if (storyId == TRIAL_OF_BLOOD) return {2, 2, 3, 4, 2, 2};
  return {};
}

// Enough offerings lift the best relic's grave to a rank that no relic has.
int RitualRank(int relicRank, const TribeArray& rituals) {
  // Offerings of all kinds count alike, but a relic below the best rank keeps its own rank however
  // many are given.
  const int offerings = std::accumulate(rituals.begin(), rituals.end(), 0);
  const bool lifted =
      relicRank >= Setting::RELIC_RANK_NUM - 1 && offerings >= Setting::RANK5_OFFERING_NUM;
  return lifted ? Setting::RANK_NUM - 1 : relicRank;
}

std::vector<int> NumbersBelow(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

bool Holds(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Picks among the monsters up to a tier that this floor does not have yet, each equally likely.
int DrawByTier(int highestTier, const std::vector<int>& used) {
  std::vector<int> candidates;
  for (const EnemySetting& row : Setting::enemySettings) {
    if (row.floor <= highestTier && !Holds(used, Index(row.id))) {
      candidates.push_back(Index(row.id));
    }
  }
  return Random::Pick(candidates);
}

int DrawByFamilyRank(int familyRank, const std::vector<int>& used) {
  // Draws again until the kind is new to the floor. This ends because a floor has at most 5 kinds
  // and there are 30 families to draw from.
  while (true) {
    const int id = FAMILY_SIZE * Random::Range(0, FAMILY_NUM) + familyRank;
    if (!Holds(used, id)) return id;
  }
}

// The different kinds of monster of one floor.
std::vector<int> DrawKinds(const DungeonData& dungeon) {
  const int count = dungeon.EnemyKind();
  std::vector<int> columns = NumbersBelow(count);
  // DrawFrom removes what it draws, so the upgraded columns are all different, and more upgrades
  // than columns simply upgrade them all.
  const std::vector<int> upgraded = DrawFrom(columns, dungeon.EnemyUpgrade());

  std::vector<int> kinds;
  for (int column = 0; column < count; ++column) {
    const int upgrade = Holds(upgraded, column) ? 1 : 0;
    switch (dungeon.rank) {
      case 0:
      case 1: kinds.push_back(DrawByTier(dungeon.rank + 1, kinds)); break;
      case 2: kinds.push_back(DrawByFamilyRank(0, kinds)); break;
      // The later half of the columns is one family rank higher: with 4 kinds, columns 0 and 1 get
      // rank 0, and 2 and 3 get rank 1.
      case 3: kinds.push_back(DrawByFamilyRank(column >= count / 2 ? 1 : 0, kinds)); break;
      case 4: kinds.push_back(DrawByFamilyRank(1 + upgrade, kinds)); break;
      // An upgrade reaches family rank 3 at most, the last member of a family.
      default: kinds.push_back(DrawByFamilyRank(2 + upgrade, kinds));
    }
  }
  return kinds;
}

// Repeats until the monster's row permits the kind, so every row that can be drawn needs at least
// one permitted elite kind.
int DrawEliteKind(int monsterId) {
  while (true) {
    const int kind = Random::Range(0, ENUM_SIZE<Elite>);
    if (Setting::enemySettings.at(monsterId).eliteEnable.at(kind)) return kind;
  }
}

// The grids are sized from the dungeon, not the table. A line-up with too many rows or columns
// throws from at(), and cells that a shorter one leaves out stay 0, which is Slime.
void CopyLineUp(DungeonData& dungeon, DungeonLineUp lineUp) {
  dungeon.enemyMap = Grid<int>(dungeon.lastFloor, dungeon.EnemyKind());
  dungeon.eliteMap = Grid<int>(dungeon.lastFloor, dungeon.EnemyNum(), NO_ELITE);
  for (int row = 0; const FloorLineUp& kinds : lineUp) {
    for (int column = 0; Monster kind : kinds) dungeon.enemyMap.at(row, column++) = Index(kind);
    ++row;
  }
}

}  // namespace

DungeonData DungeonData::StoryOutline(int storyId, const SystemData& system) {
  DungeonData outline;
  outline.id = storyId;
  outline.rank = Setting::DUNGEON_RANK.at(storyId);
  outline.name = Setting::DUNGEON_NAME.at(storyId);
  outline.lastFloor = FloorCount(storyId);
  outline.arraivalFloor = system.arrivalFloor.at(storyId);
  outline.attackNum = system.attackDungeon.at(storyId);
  outline.isClear = system.medalFound[Offset(Medal::Dungeon0, storyId)];
  outline.isRitualAdd = storyId >= WORLDS_WRECK;
  outline.addRituals = StoryRituals(storyId);
  return outline;
}

DungeonData::DungeonData(int storyId, const SystemData& system)
    : DungeonData(StoryOutline(storyId, system)) {
  if (storyId < std::ssize(Setting::dungeonSettings)) {
    CopyLineUp(*this, Setting::dungeonSettings.at(storyId));
  } else {
    SetEnemyAndEliteMap();
  }
}

DungeonData::DungeonData(int exId, int relicRank, int relicJob, const TribeArray& rituals,
                         SystemData& system, const DungeonData& run)
    : id(exId),
      rank(RitualRank(relicRank, rituals)),
      lastFloor(FloorCount(rank)),
      isRitualDungeon(true),
      isRitualAdd(rituals != TribeArray{}),
      addRituals(rituals) {
  // The memoir is drawn at the grave's rank, after any lift from offerings, and its job names the
  // dungeon.
  name = memoir.emplace(relicJob, rank, rituals, system, run).JobName + "の墓";
  SetEnemyAndEliteMap();
}

void DungeonData::SetEnemyAndEliteMap() {
  enemyMap = Grid<int>(lastFloor, EnemyKind());
  for (int row = 0; row < lastFloor; ++row) {
    for (int column = 0; int kind : DrawKinds(*this)) enemyMap.at(row, column++) = kind;
  }

  eliteMap = Grid<int>(lastFloor, EnemyNum(), NO_ELITE);
  for (int row = 0; row < lastFloor; ++row) {
    // Slots are drawn without being put back, so no two elites share one, and the loop stops early
    // once none are left.
    std::vector<int> slots = NumbersBelow(EnemyNum());
    for (int placed = 0; placed < EliteNum() && !slots.empty(); ++placed) {
      const int slot = DrawFrom(slots, 1).front();
      // Kinds repeat along the slots: with 5 kinds, slot 7 holds column 7 % 5 = 2. The elite kind
      // must suit that monster.
      eliteMap.at(row, slot) = DrawEliteKind(enemyMap.at(row, slot % EnemyKind()));
    }
  }
}

}  // namespace kelvantor
