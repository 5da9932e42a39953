/*
 * Builds the records and the player in memory, then hands both to SaveUtil. The constructor's
 * steps depend on their order: progress fills the system data from which results, dungeon and
 * player are made, and the floor takes its monsters from the dungeon's maps.
 */
#include "support/full_save.h"

#include "data/save/save_util.h"
#include "data/setting.h"
#include "support/late_save.h"

namespace kelvantor {
namespace {

constexpr int MAP_SIDE = Setting::MAP_SIZE;

void StartFloor(SavedRecords& records) {
  const DungeonData& dungeon = records.dungeonData;
  FloorData& floor = records.floorData;
  floor.newFloor = false;
  floor.mapData = Grid<int>(MAP_SIDE, MAP_SIDE, FloorData::WALL);
  // The outermost ring stays wall, so the room runs from 1 to MAP_SIDE - 2.
  for (int x = 1; x < MAP_SIDE - 1; ++x) {
    for (int y = 1; y < MAP_SIDE - 1; ++y) floor.mapData.at(x, y) = FloorData::FIRST_ROOM;
  }
  for (int slot = 0; slot < dungeon.EnemyNum(); ++slot) {
    // Kinds repeat when there are more slots than kinds, while the elite is read for each slot.
    EnemyData& enemy = records.enemiesData.enemyDataList.emplace_back(
        dungeon.enemyMap.at(0, slot % dungeon.EnemyKind()), dungeon.eliteMap.at(0, slot));
    // Rows of six from (4, 6): slot 7 stands at (5, 7), away from the player at (1, 1).
    enemy.x = 4 + slot % 6;
    enemy.y = 6 + slot / 6;
  }
  records.systemData.curScore = ScoreData(dungeon);
}

}  // namespace

FullSave::FullSave() {
  FillLateProgress(records.systemData);
  FillLateResults(records);
  records.dungeonData = DungeonData(Setting::STORY_DUNGEON_NUM - 1, records.systemData);
  StartFloor(records);
  player = SeasonedPlayer(records.systemData, records.dungeonData);
  player.newFloor = false;
  player.x = player.y = 1;
  player.directionY = -1;
}

void FullSave::WriteTo(Preferences& store) {
  SaveUtil save(store, records);
  save.SaveGameData(player, records.enemiesData, true);
  save.SaveRankingData();
}

}  // namespace kelvantor
