#pragma once

#include "platform/geometry.h"

namespace kelvantor {

class Player;
class Widget;

// Builds all that lies over the board in a full-screen parent, and hands the player its widgets.
void BuildDungeonUi(Widget& parent, Player& player);

// The layer that the monsters' HP bars and pop-ups lie on, and their template.
void BuildEnemyOverlays(Widget& parent);

// Where on the screen the minimap is shown, beside the message window.
Rect MinimapArea();

}  // namespace kelvantor
