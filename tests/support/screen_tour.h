#pragma once

#include <functional>
#include <string_view>

#include "support/game_driver.h"

namespace kelvantor {

// Called with the name of the screen that the game now shows.
using ScreenVisitor = std::function<void(std::string_view screen)>;

// Each taps its way to every screen of its part of the game, starting from an empty save,
// and back out of it. A screen that cannot be reached or left throws.
void TourNewHub(GameDriver& game, const ScreenVisitor& visit);
void TourLateHub(GameDriver& game, const ScreenVisitor& visit);
void TourDungeon(GameDriver& game, const ScreenVisitor& visit);

// Turns the screen into a window of that height, 540 wide, and lets it catch up.
void Reshape(GameDriver& game, float height);

}  // namespace kelvantor
