#pragma once

#include "support/game_driver.h"

// What must hold of the game at any moment. Each throws std::runtime_error, saying what does not.
namespace kelvantor::soak {

// No negative count, and HP and MP within their limits.
void CheckState();

// The save file, just written, loads back as the records in memory.
void CheckSaveLoadsBack(GameDriver& game);

}  // namespace kelvantor::soak
