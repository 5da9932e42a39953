#pragma once

#include "data/records/player_data.h"
#include "data/save/saved_records.h"

namespace kelvantor {

// Whether a record read from a stored text can be played: every id names a row, every shape is
// right, and no number is large enough to overflow the rules. Each bound is one that the rules
// themselves keep, never one that play merely has yet to pass, because refusing a true save loses
// the run for good.
bool IsSound(const SystemData& system);
bool IsSound(const ConfigData& config);
bool IsSound(const AllRankingData& rankings);
bool IsSound(const PlayerData& player);
bool IsSound(const EnemiesData& enemies);
bool IsSound(const DungeonData& dungeon);
bool IsSound(const FloorData& floor);

// Whether run records that are each sound also describe one and the same run.
bool IsOneRun(const SavedRecords& records, const PlayerData& player);

}  // namespace kelvantor
