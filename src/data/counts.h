#pragma once

#include <limits>

namespace kelvantor {

// The sum of a stored count and what play adds to it, held at the int's ends. Turns, kills, runs,
// floors and stored damage only grow, and a save may hold any of them at the top: there the count
// stays, since refusing the save or wrapping to a negative would end the run.
constexpr int SaturatingAdd(int count, int amount) {
  constexpr int TOP = std::numeric_limits<int>::max();
  constexpr int BOTTOM = std::numeric_limits<int>::min();
  if (amount > 0 && count > TOP - amount) return TOP;
  if (amount < 0 && count < BOTTOM - amount) return BOTTOM;
  return count + amount;
}

// Raises a count that play adds to without end.
constexpr void Raise(int& count, int amount = 1) { count = SaturatingAdd(count, amount); }

}  // namespace kelvantor
