#pragma once

#include <optional>
#include <string>

#include "data/grid.h"
#include "data/records/memoir_data.h"
#include "data/setting.h"
#include "data/vocabulary.h"

namespace kelvantor {

struct SystemData;

// A dungeon: its floors, who lives on each, and the rituals that make it harder.
struct DungeonData {
  DungeonData() = default;
  // A story dungeon, with the player's history in it so far.
  DungeonData(int storyId, const SystemData& system);
  // The grave that a relic opens in an altar slot. Drawing its memoir advances `system`; its uid is
  // none that the run record `run` holds.
  DungeonData(int exId, int relicRank, int relicJob, const TribeArray& rituals, SystemData& system,
              const DungeonData& run);

  // A story dungeon without its monsters, which takes no random draws.
  static DungeonData StoryOutline(int storyId, const SystemData& system);

  void SetEnemyAndEliteMap();
  // Its entry in the lasting tallies of attempts, clears and floors.
  int TallyIndex() const { return isRitualDungeon ? Setting::RITUAL_INDEX : id; }

  // Kinds of monster, and monsters, on every floor.
  int EnemyKind() const { return lastFloor / 2; }
  int EnemyNum() const { return EnemyKind() * 2 + addRituals[MONSTER_TYPE::Beast]; }

  // What the other rituals do.
  int EnemyHpIncrease() const { return addRituals[MONSTER_TYPE::Plant] * 10; }  // percent
  int EnemyUpgrade() const { return addRituals[MONSTER_TYPE::Dragon]; }         // kinds a floor
  int EliteNum() const { return addRituals[MONSTER_TYPE::Devil]; }              // elites a floor
  int LpDecrease() const { return addRituals[MONSTER_TYPE::Ghost]; }
  int MaxHpDecrease() const { return addRituals[MONSTER_TYPE::Fairy] * 10; }  // percent

  void Fields(auto& field) {
    field("id", id);
    field("rank", rank);
    field("name", name);
    field("lastFloor", lastFloor);
    field("arraivalFloor", arraivalFloor);
    field("attackNum", attackNum);
    field("isClear", isClear);
    field("isRitualDungeon", isRitualDungeon);
    field("isRitualAdd", isRitualAdd);
    field("addRituals", addRituals);
    field("memoir", memoir);
    enemyMap.Flattened(field, "enemyMapXSize", "enemyMapYSize", "enemyMap1Dim");
    eliteMap.Flattened(field, "eliteMapXSize", "eliteMapYSize", "eliteMap1Dim");
  }
  bool operator==(const DungeonData&) const = default;

  int id = 0;  // the story dungeon, or the altar slot
  int rank = 0;
  std::string name;
  int lastFloor = 0;
  int arraivalFloor = 0;  // the deepest floor reached
  int attackNum = 0;      // runs started
  bool isClear = false;
  bool isRitualDungeon = false;
  bool isRitualAdd = false;
  TribeArray addRituals;             // offerings given of each kind
  std::optional<MemoirData> memoir;  // what clearing a ritual dungeon wins
  Grid<int> enemyMap;                // Monster at (floor - 1, slot % EnemyKind())
  Grid<int> eliteMap;                // Elite or NO_ELITE at (floor - 1, slot)
};

}  // namespace kelvantor
