#pragma once

#include "data/records/config_data.h"
#include "data/records/dungeon_data.h"
#include "data/records/enemy_data.h"
#include "data/records/floor_data.h"
#include "data/records/score_data.h"
#include "data/records/system_data.h"

namespace kelvantor {

// The records that stay in memory from launch to exit.
struct SavedRecords {
  SystemData systemData;
  ConfigData configData;
  AllRankingData allRankingData;
  DungeonData dungeonData;
  FloorData floorData;
  EnemiesData enemiesData;  // as last loaded; the monsters on the board own their records
  bool dataCheck = true;    // the stored system data was sound
};

}  // namespace kelvantor
