#pragma once

#include <array>
#include <string_view>

#include "engine/cell.h"

namespace kelvantor {

struct Facing {
  Cell step;
  std::string_view name;  // of its pad button, and the end of its animation triggers' names
  float angle;            // turns a picture that points up this way
};

// In the order in which the pad is read.
inline constexpr std::array<Facing, 8> FACINGS{{
    {{0, 1}, "Up", 0},
    {{0, -1}, "Down", 180},
    {{1, 0}, "Right", -90},
    {{-1, 0}, "Left", 90},
    {{1, 1}, "RightUp", -45},
    {{1, -1}, "RightDown", -135},
    {{-1, 1}, "LeftUp", 45},
    {{-1, -1}, "LeftDown", 135},
}};

// Null for (0, 0).
constexpr const Facing* FacingOf(Cell step) {
  for (const Facing& facing : FACINGS) {
    if (facing.step == step) return &facing;
  }
  return nullptr;
}

}  // namespace kelvantor
