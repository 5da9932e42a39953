#pragma once

namespace kelvantor {

class Player;
class Widget;

// Builds all that lies over the board in a full-screen parent, and hands the player its widgets.
void BuildDungeonUi(Widget& parent, Player& player);

}  // namespace kelvantor
