#pragma once

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/ui/canvas.h"

namespace kelvantor {

// To the nearest pixel. Edges often fall on an exact half, where the least error would tip them
// either way, so the tipping point is set a little aside.
inline int RoundToPixel(float pixels) { return static_cast<int>(std::floor(pixels + 0.513F)); }

// Where the canvas lies in a picture of some size: as large as fits, and centred.
struct Viewport {
  Viewport(int width, int height) : whole{0, 0, width, height} {
    const Vec2 room{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 canvas{Canvas::WIDTH, Canvas::HeightFor(room.x, room.y)};
    // Within 9:16 to 9:20 the width decides, though the canvas's height has been rounded.
    scale = std::min(room.x / canvas.x, room.y / std::min(canvas.y, Canvas::MIN_HEIGHT));
    const Vec2 margin = (room - canvas * scale) * 0.5F;
    corner = {static_cast<int>(margin.x), static_cast<int>(margin.y)};
  }

  int Length(float units) const { return RoundToPixel(units * scale); }
  SDL_Point ToPixels(Vec2 point) const {
    return {corner.x + Length(point.x), corner.y + Length(point.y)};
  }
  // Rectangles that share an edge still do.
  SDL_Rect ToPixels(const Rect& rect) const {
    const SDL_Point from = ToPixels(Vec2{rect.x, rect.y});
    const SDL_Point to = ToPixels(Vec2{rect.Right(), rect.Bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }
  Vec2 ToCanvas(Vec2 pixel) const {
    return (pixel - Vec2{static_cast<float>(corner.x), static_cast<float>(corner.y)}) * (1 / scale);
  }

  SDL_Rect whole;
  SDL_Point corner{};
  float scale = 1;  // pixels a screen unit
};

}  // namespace kelvantor
