#pragma once

#include <SDL_ttf.h>

#include "platform/sdl/texture.h"

namespace kelvantor {

// The one typeface, found among the machine's fonts. Throws a LaunchFailure when it is not
// installed.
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

  // The same glyph grown by `thickness` pixels all round, as the shape of its outline.
  Raster RasteriseOutline(char32_t character, int size, int thickness);

 private:
  // Every change of size or outline empties a face's cache, so outlines have a face of their own.
  struct Face {
    void Set(int size, int outline);

    Handle<TTF_Font, TTF_CloseFont> font;
    int size = 0;
    int outline = 0;
  };

  Raster Render(Face& face, char32_t character, int size, int outline);

  Face plain;
  Face outlined;
};

}  // namespace kelvantor
