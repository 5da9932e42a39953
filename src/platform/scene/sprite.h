#pragma once

#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kelvantor {

// A small second picture that goes with a sprite and is drawn over all sprites.
struct Badge {
  std::string picture;
  float size = 1;
  Vec2 offset;
  float rotation = 0;
};

// A square picture centred on its object. With no picture, nothing is drawn.
struct Sprite {
  std::string picture;
  float size = 1;  // in world units
  int order = 0;   // higher is in front; among equals, the lower on screen is
  Color color = WHITE;
  bool mirrored = false;
  bool enabled = true;
  std::optional<Badge> badge;
};

}  // namespace kelvantor
