#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/cell.h"
#include "engine/game_manager.h"
#include "player/player.h"

// What a monster's rules ask about the player and the cells nearby.
namespace kelvantor {

inline Player& ThePlayer() { return *Game().player; }
inline PlayerData& Hero() { return ThePlayer().playerData; }

// Neither a wall nor taken by a living character.
bool IsFreeCell(Cell cell);

// Those of `steps` that pass a test, in their order.
std::vector<Cell> StepsWhere(const auto& steps, auto test) {
  std::vector<Cell> passed;
  std::ranges::copy_if(steps, std::back_inserter(passed), test);
  return passed;
}

// The steps that lead from a cell to a free one.
std::vector<Cell> FreeStepsFrom(Cell cell);

// No wall lies between two characters that stand side by side.
bool CanTouch(const MovingObject& from, const MovingObject& to);

// A blind player sees nothing of what the monsters do.
Color TintForPlayer();

}  // namespace kelvantor
