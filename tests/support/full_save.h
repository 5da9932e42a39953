#pragma once

#include "data/records/player_data.h"
#include "data/save/saved_records.h"
#include "platform/storage/preferences.h"

namespace kelvantor {

// The save of a player who has done everything and is now halfway through a floor: the run log
// and all seven rankings are full, and every result has a full message log and full lists.
struct FullSave {
  // Draws from the game's generator.
  FullSave();

  // Writes every record and both hashes, without flushing.
  void WriteTo(Preferences& store);

  SavedRecords records;
  PlayerData player;
};

}  // namespace kelvantor
