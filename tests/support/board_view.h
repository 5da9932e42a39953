#pragma once

#include <functional>
#include <vector>

#include "platform/geometry.h"
#include "support/game_driver.h"

namespace kelvantor {

class Enemy;

// Where a monster that the player can see is drawn, and what lies over it.
struct Sighting {
  const Enemy* enemy = nullptr;
  int distance = 0;  // in steps from the player
  Rect body;         // its silhouette on the screen
  Rect hpBar;
  Rect marker;               // of its facing, if it has one
  bool underHeader = false;  // the status line hides a part of it
  bool underControls = false;
  bool underLog = false;  // the message window shows it through its colour
  bool underMinimap = false;
  bool cutBySide = false;  // the window's edge cuts it
  bool IsClear() const {
    return !underHeader && !underControls && !underLog && !underMinimap && !cutBySide;
  }
};

// The part of the sprite's square that the monster's picture fills, as fractions of the square.
using Silhouette = std::function<Rect(const Enemy&)>;

// Every shown monster of which the screen draws something, as the screen stands now.
std::vector<Sighting> SightMonsters(const Silhouette& silhouette = {});

// Starts a new floor of a story dungeon as a run does, and returns when the player may act.
void StartNewFloor(GameDriver& game, int dungeon, int floor);

}  // namespace kelvantor
