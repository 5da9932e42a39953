#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/draw_list.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/viewport.h"

namespace kelvantor {

// `picture` is named as in DrawPicture.
Surface RasterisePicture(std::string_view picture, int width, int height);

// Draws pictures, each rasterised at the size at which it is shown.
class PictureCache {
 public:
  PictureCache(SDL_Renderer& target, std::size_t budget) : textures(target, budget) {}

  void Draw(Frame& frame, const Viewport& viewport, const DrawPicture& picture);
  void EndFrame() { textures.EndFrame(); }

 private:
  Rect FittedRect(const DrawPicture& picture);

  TextureCache<std::tuple<int, int, bool, std::string>> textures;
  std::map<std::string, Vec2> naturalSizes;
};

}  // namespace kelvantor
