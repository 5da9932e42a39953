#pragma once

#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kelvantor {

// A small second picture that goes with a sprite. It is drawn over all sprites, or with those of
// its own order as though it stood where its sprite does.
struct Badge {
  std::string picture;
  float size = 1;
  Vec2 offset;
  float rotation = 0;
  std::optional<int> order;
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
