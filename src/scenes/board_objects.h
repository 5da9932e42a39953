#pragma once

#include <string>
#include <vector>

#include "engine/board_manager.h"
#include "engine/facing.h"

namespace kelvantor {

class Player;
class Widget;

inline constexpr float BOARD_CAMERA_SIZE = 8.6F;  // a little under ten cells across
inline constexpr float CHARACTER_SIZE = 1.3F;     // the side of a character's picture, in cells

std::string PlayerPicture(const Facing& facing);

// The tiles, monsters and colours that a floor is built from.
BoardTemplates MakeBoardTemplates();

// The player with its facing arrow, the two cameras and the shared effect animation.
Player& BuildBoardObjects();

// The layer that the monsters' HP bars and pop-ups lie on, and their template.
void BuildEnemyOverlays(Widget& parent);

// Every picture that the board can show, as the names of assets.
std::vector<std::string> BoardAssets();

}  // namespace kelvantor
