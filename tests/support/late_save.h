#pragma once

#include "data/records/player_data.h"
#include "data/save/saved_records.h"

namespace kelvantor {

// A save from the end of the game, for screens with everything on them:
//   LaunchToMenu(FillLateProgress);
//   FillLateResults(Game());
// All three draw from the game's generator.

// The story is over and everything is found. The witch is worn, with a full item box, among
// memoirs of every job and rank; every altar slot holds a grave.
void FillLateProgress(SystemData& system);

// Plays `runs` runs of each story dungeon and one of each grave into the rankings and the log.
void FillLateResults(SavedRecords& records, int runs = Setting::RANKING_SAVE_NUM);

// The player at the start of a run of `dungeon`, but with a full message log.
PlayerData SeasonedPlayer(const SystemData& system, const DungeonData& dungeon);

}  // namespace kelvantor
