#pragma once

#include <SDL_ttf.h>

#include "platform/sdl/texture.h"

namespace kelvantor {

// The one typeface, found among the machine's fonts. Throws when it is not installed.
class Font {
 public:
  // The share of the em square that lies above the baseline.
  static constexpr float ASCENT = 0.88F;

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A white glyph, `size` pixels to the em. Its offset is from the start of its baseline.
  Raster Rasterise(char32_t character, int size);

 private:
  Handle<TTF_Font, TTF_CloseFont> font;
  int currentSize = 16;
};

}  // namespace kelvantor
