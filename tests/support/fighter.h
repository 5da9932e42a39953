#pragma once

#include "support/game_driver.h"

// A simple way to play the dungeon, by tapping its buttons as a player would.
namespace kelvantor {

// Strikes a neighbouring monster, or else turns or walks towards the nearest.
void FightOneMove(GameDriver& game);

}  // namespace kelvantor
