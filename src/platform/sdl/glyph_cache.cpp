#include "platform/sdl/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rich_text.h"

namespace kelvantor {
namespace {

constexpr Color OUTLINE = Color::Hex(0x0A0610);
constexpr float OUTLINE_EMS = 0.075F;

float Coverage(const Raster& glyph, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
  return inside ? static_cast<float>(Alpha(glyph.At(x, y))) / 255 : 0;
}

Raster Colored(Raster glyph, Color color) {
  const Pixel rgb = ToPixel(color.WithAlpha(0));
  for (Pixel& pixel : glyph.pixels) pixel = Pixel{Alpha(pixel)} << 24 | rgb;
  return glyph;
}

// The outline is the glyph stamped at every offset within `thickness`.
Raster Outlined(const Raster& glyph, Color color, float thickness) {
  const int margin = static_cast<int>(std::ceil(thickness));
  Raster raster(glyph.width + 2 * margin, glyph.height + 2 * margin);
  raster.offset = {glyph.offset.x - margin, glyph.offset.y - margin};
  for (int dy = -margin; dy <= margin; ++dy) {
    for (int dx = -margin; dx <= margin; ++dx) {
      const float strength =
          std::clamp(thickness + 1 - static_cast<float>(std::hypot(dx, dy)), 0.0F, 1.0F);
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          Pixel& stamped = raster.At(x + margin + dx, y + margin + dy);
          const float alpha = static_cast<float>(Alpha(glyph.At(x, y))) * strength;
          stamped = std::max(stamped, static_cast<Pixel>(alpha) << 24);
        }
      }
    }
  }
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      raster.At(x, y) = ToPixel(Over(color.WithAlpha(Coverage(glyph, x - margin, y - margin)),
                                     OUTLINE.WithAlpha(Coverage(raster, x, y))));
    }
  }
  return raster;
}

}  // namespace

void GlyphCache::Draw(Frame& frame, const Viewport& viewport, const DrawText& text) {
  // Rounded apart from the glyphs, so that a moving text moves as one.
  const SDL_Point origin = viewport.ToPixels(text.origin);
  for (const TextLine& line : text.layout->lines) {
    const float emTop = line.top + (line.height - line.largestSize) / 2;
    const int baseline = origin.y + viewport.Length(emTop + line.largestSize * Font::ASCENT);
    const int em = viewport.Length(line.largestSize);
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
  return textures.Get({character, size, ToPixel(color.WithAlpha(1)), outlined}, [&] {
    Raster glyph = font->Rasterise(character, size);
    if (!outlined) return Colored(std::move(glyph), color);
    return Outlined(glyph, color, std::max(1.0F, static_cast<float>(size) * OUTLINE_EMS));
  });
}

}  // namespace kelvantor
