#pragma once

#include <tuple>

#include "platform/draw_list.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/viewport.h"

namespace kelvantor {

// Draws boxes. Only the rows with rounded corners are rasterised; the rest is filled, so a box of
// any height is cheap.
class BoxCache {
 public:
  BoxCache(SDL_Renderer& target, std::size_t budget) : textures(target, budget) {}

  void Draw(Frame& frame, const Viewport& viewport, const DrawBox& box);
  void EndFrame() { textures.EndFrame(); }

 private:
  // Width, height, radius and border's width; top, bottom and border's colours.
  TextureCache<std::tuple<int, int, int, int, Pixel, Pixel, Pixel>> textures;
};

}  // namespace kelvantor
