/*
 * Draws laid-out text by adding a blit to the frame for each glyph that is not a space. Draw finds
 * the baseline of a line, asks Get for the glyph's picture and places it by its offset from that
 * baseline. Get gives the cache a function that rasterises the glyph and colours it or lays it
 * over its outline, so the blit itself carries nothing but transparency.
 */
#include "platform/sdl/glyph_cache.h"

#include <algorithm>

#include "platform/ui/rich_text.h"

namespace kelvantor {
namespace {

constexpr Color OUTLINE = Color::Hex(0x0A0610);
constexpr int OUTLINE_THOUSANDTHS_OF_EM = 75;

// Zero outside the glyph lets Outlined walk the larger outline without bounds checks of its own.
float Coverage(const Raster& glyph, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
  return inside ? static_cast<float>(Alpha(glyph.At(x, y))) / 255 : 0;
}

Raster Colored(Raster glyph, Color color) {
  const Pixel rgb = ToPixel(color.WithAlpha(0));
  // The colour's top byte is zero, leaving room for the pixel's own alpha: 0x80FFFFFF in the
  // colour 0x0A0610 becomes 0x800A0610.
  for (Pixel& pixel : glyph.pixels) pixel = Pixel{Alpha(pixel)} << 24 | rgb;
  return glyph;
}

// In whole pixels, the nearest to its share of the em; a half goes down, which keeps small text
// light.
int OutlineThickness(int size) {
  // Size 20 gives 1999 / 1000 = 1 and size 21 gives 2074 / 1000 = 2; size 6 would give 0, so it is
  // raised to 1.
  return std::max(1, (size * OUTLINE_THOUSANDTHS_OF_EM + 499) / 1000);
}

// The glyph laid over its outline, which holds it.
Raster Outlined(const Raster& glyph, Raster outline, Color color) {
  // Both offsets start from the same baseline, so their difference is the glyph's place within the
  // outline. Offsets of -14 and -16 give 2, and column or row 5 of the outline reads 3 of the
  // glyph.
  const int dx = glyph.offset.x - outline.offset.x;
  const int dy = glyph.offset.y - outline.offset.y;
  for (int y = 0; y < outline.height; ++y) {
    for (int x = 0; x < outline.width; ++x) {
      Pixel& pixel = outline.At(x, y);
      pixel = ToPixel(Over(color.WithAlpha(Coverage(glyph, x - dx, y - dy)),
                           OUTLINE.WithAlpha(static_cast<float>(Alpha(pixel)) / 255)));
    }
  }
  return outline;
}

}  // namespace

void GlyphCache::Draw(Frame& frame, const Viewport& viewport, const DrawText& text) {
  // Rounded apart from the glyphs, so that a moving text moves as one.
  const SDL_Point origin = viewport.ToPixels(text.origin);
  for (const TextLine& line : text.layout->lines) {
    // The largest em is centred in the line: with top 0, height 24 and size 16 it starts at 4, and
    // the baseline falls at 4 + 14.08.
    const float emTop = line.top + (line.height - line.largestSize) / 2;
    const int baseline = origin.y + viewport.Length(emTop + line.largestSize * Font::ASCENT);
    const int em = viewport.Length(line.largestSize);
    // A line above the clip is skipped, but one below it ends the loop, which relies on the lines
    // running from top to bottom.
    if (baseline + em < frame.clip.y) continue;
    if (baseline - 2 * em > frame.clip.y + frame.clip.h) break;

    for (const Glyph& glyph : line.glyphs) {
      if (glyph.character == U' ' || glyph.character == U'\u3000') continue;
      const SharedTexture texture = Get(glyph.character, std::max(1, viewport.Length(glyph.size)),
                                        glyph.color.value_or(text.color), text.outlined);
      SDL_Rect to = texture->area;
      to.x = origin.x + viewport.Length(glyph.x) + texture->offset.x;
      to.y = baseline + texture->offset.y;
      const float alpha = text.color.a * glyph.color.value_or(WHITE).a;
      frame.Add({texture, texture->area, to, ToPixel(WHITE.WithAlpha(alpha))});
    }
  }
}

SharedTexture GlyphCache::Get(char32_t character, int size, Color color, bool outlined) {
  // The key leaves out transparency, so text that fades keeps using the same pictures.
  return textures.Get({character, size, ToPixel(color.WithAlpha(1)), outlined}, [&] {
    Raster glyph = font->Rasterise(character, size);
    if (!outlined) return Colored(std::move(glyph), color);
    return Outlined(glyph, font->RasteriseOutline(character, size, OutlineThickness(size)), color);
  });
}

}  // namespace kelvantor
