#pragma once

#include <tuple>

#include "platform/draw_list.h"
#include "platform/sdl/font.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/viewport.h"

namespace kelvantor {

// Draws text. A glyph is kept in its colour, because a tinted copy is slow without a GPU.
class GlyphCache {
 public:
  GlyphCache(SDL_Renderer& target, Font& font, std::size_t budget)
      : font(&font), textures(target, budget) {}

  void Draw(Frame& frame, const Viewport& viewport, const DrawText& text);
  void EndFrame() { textures.EndFrame(); }

 private:
  SharedTexture Get(char32_t character, int size, Color color, bool outlined);

  Font* font;
  TextureCache<std::tuple<char32_t, int, Pixel, bool>> textures;
};

}  // namespace kelvantor
