#pragma once

#include <algorithm>
#include <array>

#include "platform/geometry.h"

namespace kelvantor {

constexpr int Sign(int number) { return (number > 0) - (number < 0); }

// A cell of the board, or a step or facing on it; y grows upwards.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
  constexpr Cell operator-() const { return {-x, -y}; }
  constexpr Cell operator*(int times) const { return {x * times, y * times}; }
  constexpr Cell Signs() const { return {Sign(x), Sign(y)}; }
  constexpr bool IsDiagonal() const { return x != 0 && y != 0; }
  // The facing an eighth of a turn further round.
  constexpr Cell Clockwise() const { return Cell{x + y, y - x}.Signs(); }
  constexpr Cell Anticlockwise() const { return Cell{x - y, x + y}.Signs(); }

  // The cell's centre in the world.
  constexpr Vec2 Point() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  bool operator==(const Cell&) const = default;
};

// In steps, a diagonal one counting as one.
constexpr int Distance(Cell a, Cell b) {
  const Cell gap = b - a;
  return std::max({gap.x, -gap.x, gap.y, -gap.y});
}

// The eight steps, in the order in which the rules look at a cell's neighbours.
inline constexpr std::array<Cell, 8> AROUND{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace kelvantor
