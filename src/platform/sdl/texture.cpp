/*
 * Converts colours to pixels, surfaces to rasters and rasters to textures, with ARGB8888 as the
 * format of each result. A Texture copies its raster's pixels when it is made, so later changes to
 * the raster do not show.
 */
#include "platform/sdl/texture.h"

#include <cmath>

namespace kelvantor {
namespace {

// Where two shapes meet, the rasteriser may fall just short of full cover.
constexpr int NEARLY_OPAQUE = 250;

int Pitch(const Raster& raster) { return raster.width * static_cast<int>(sizeof(Pixel)); }

}  // namespace

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) {
    // Clamping keeps a channel within its byte: 1.2 gives 255 instead of spilling into the next
    // channel.
    return static_cast<Pixel>(std::lrint(std::clamp(channel, 0.0F, 1.0F) * 255));
  };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color Over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  if (alpha <= 0) return bottom;
  // Weights the colours by what each contributes: with both alphas 0.5 the result's alpha is 0.75,
  // and the top's share is 0.5 / 0.75, two thirds.
  const float share = top.a / alpha;
  return {std::lerp(bottom.r, top.r, share), std::lerp(bottom.g, top.g, share),
          std::lerp(bottom.b, top.b, share), alpha};
}

Raster::Raster(SDL_Surface& surface) : Raster(surface.w, surface.h) {
  SDL_ConvertPixels(width, height, surface.format->format, surface.pixels, surface.pitch,
                    SDL_PIXELFORMAT_ARGB8888, pixels.data(), Pitch(*this));
}

// One pixel of alpha 249 is enough to make `opaque` false.
Texture::Texture(SDL_Renderer& target, const Raster& raster)
    : area{0, 0, raster.width, raster.height},
      offset(raster.offset),
      opaque(std::ranges::all_of(raster.pixels,
                                 [](Pixel pixel) { return Alpha(pixel) >= NEARLY_OPAQUE; })),
      handle(Require(SDL_CreateTexture(&target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       area.w, area.h),
                     "cannot make a texture")) {
  SDL_UpdateTexture(handle.get(), nullptr, raster.pixels.data(), Pitch(raster));
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
}

}  // namespace kelvantor
