#pragma once

#include "platform/draw_list.h"
#include "platform/sdl/box_cache.h"
#include "platform/sdl/font.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/viewport.h"

namespace kelvantor {

// Draws lists onto one target of one size, with black bars where the shapes differ.
class Renderer {
 public:
  Renderer(SDL_Renderer& target, Font& font, const Viewport& viewport);

  // Readies a list for painting, and returns the area in which it differs from the one before.
  SDL_Rect Compose(const DrawList& list);
  void Paint(const SDL_Rect& area) const { frame.Paint(*target, area); }

 private:
  void Draw(Frame& next, const DrawBox& box) { boxes.Draw(next, viewport, box); }
  void Draw(Frame& next, const DrawPicture& picture) { pictures.Draw(next, viewport, picture); }
  void Draw(Frame& next, const DrawText& text) { glyphs.Draw(next, viewport, text); }

  SDL_Renderer* target;
  Viewport viewport;
  PictureCache pictures;
  BoxCache boxes;
  GlyphCache glyphs;
  Frame frame;
};

}  // namespace kelvantor
