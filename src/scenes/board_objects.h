#pragma once

#include <string>
#include <vector>

#include "engine/board_manager.h"
#include "engine/facing.h"
#include "engine/moving_object.h"

namespace kelvantor {

class Player;

inline constexpr float BOARD_CAMERA_SIZE = 8.6F;  // a little under ten cells across
inline constexpr float CHARACTER_SIZE = 1.3F;     // the side of a character's picture, in cells

// A monster's facing marker lies on the floor at the foot of its cell, below its picture.
inline constexpr float MARKER_SIZE = 0.32F;
inline constexpr float MARKER_DROP = 0.37F;  // from the middle of the cell
// How far below its standing point a character is drawn, marker and all.
inline constexpr float CHARACTER_FOOT =
    MovingObject::characterAdjustY + MARKER_DROP + MARKER_SIZE / 2;

std::string PlayerPicture(const Facing& facing);

// The tiles, monsters and colours that a floor is built from.
BoardTemplates MakeBoardTemplates();

// The player with its facing arrow, the two cameras and the shared effect animation.
Player& BuildBoardObjects();

// Every picture that the board can show, as the names of assets.
std::vector<std::string> BoardAssets();

}  // namespace kelvantor
