#pragma once

#include "engine/cell.h"

namespace kelvantor {

class Enemy;
class Player;

// A character being pushed or pulled, one cell a frame.
struct KnockBack {
  // One frame of it. True, a frame after the last cell, when it is over.
  bool Advance(Player& player);

  Enemy* monster = nullptr;  // null moves the player
  Cell step;
  int cellsLeft = 0;
  int damage = 0;  // to the monster when it stops, and to the one it runs into
};

}  // namespace kelvantor
