#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/svg.h"

namespace kelvantor {
namespace {

// A sprite wider than this many pixels is a passing effect, whose frames would take too long to
// rasterise in full. It is enlarged instead.
constexpr int LARGEST_SPRITE_RASTER = 320;

std::string AssetOf(std::string_view picture) {
  return Cat("art/", picture.substr(0, picture.find('#')));
}

std::string_view TagsOf(std::string_view picture) {
  const std::size_t mark = picture.find('#');
  return mark == std::string_view::npos ? "" : picture.substr(mark + 1);
}

Raster Rasterise(const DrawPicture& picture, int width, int height) {
  Raster raster(*RasterisePicture(picture.picture, width, height));
  if (picture.mirrored) {
    for (auto row = raster.pixels.begin(); row != raster.pixels.end(); row += raster.width) {
      std::reverse(row, row + raster.width);
    }
  }
  return raster;
}

// Rounded up, so that tiles may overlap by a pixel but never part.
int PixelsToCover(float pixels) { return std::max(1, static_cast<int>(std::ceil(pixels - 0.01F))); }

// Tiles are rounded within the world, and the world as a whole on the screen: they all move by the
// same number of pixels when the camera does.
SDL_Rect TileArea(const Viewport& viewport, const Rect& rect, Vec2 worldOrigin) {
  SDL_Rect area = viewport.ToPixels(
      Rect{rect.x - worldOrigin.x, rect.y - worldOrigin.y, rect.width, rect.height});
  area.x += viewport.Length(worldOrigin.x);
  area.y += viewport.Length(worldOrigin.y);
  return area;
}

}  // namespace

Surface RasterisePicture(std::string_view picture, int width, int height) {
  const std::string svg = Svg::Resize(
      Svg::SelectVariant(AssetFolder::Read(AssetOf(picture)), TagsOf(picture)), width, height);
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  return Surface(Require(IMG_LoadSVG_RW(stream.get()), Cat("cannot draw ", AssetOf(picture))));
}

void PictureCache::Draw(Frame& frame, const Viewport& viewport, const DrawPicture& picture) {
  if (picture.rect.Empty() || picture.scale <= 0) return;
  const Rect rect = FittedRect(picture);
  const SDL_Point size{PixelsToCover(rect.width * viewport.scale),
                       PixelsToCover(rect.height * viewport.scale)};
  const int width = picture.worldOrigin ? std::min(size.x, LARGEST_SPRITE_RASTER) : size.x;
  const int height = picture.worldOrigin ? std::min(size.y, LARGEST_SPRITE_RASTER) : size.y;

  Blit blit{.texture = textures.Get({width, height, picture.mirrored, picture.picture},
                                    [&] { return Rasterise(picture, width, height); }),
            .color = ToPixel(picture.tint),
            .rotation = picture.rotation};
  blit.from = blit.texture->area;
  const Rect shown = Rect::Around(rect.Center(), Vec2{rect.width, rect.height} * picture.scale);
  const bool isTile = picture.worldOrigin && blit.texture->opaque;
  blit.to = isTile ? TileArea(viewport, shown, *picture.worldOrigin) : viewport.ToPixels(shown);
  if (picture.scale == 1 && width == size.x && height == size.y) {
    // Tiles that can be seen through are trimmed, since an overlap would show as a line.
    if (isTile && !blit.IsOpaque()) {
      blit.from = {0, 0, std::min(width, blit.to.w), std::min(height, blit.to.h)};
    }
    blit.to.w = blit.from.w;
    blit.to.h = blit.from.h;
  }
  frame.Add(std::move(blit));
}

Rect PictureCache::FittedRect(const DrawPicture& picture) {
  if (picture.fit == Fit::Stretch) return picture.rect;
  const std::string asset = AssetOf(picture.picture);
  Vec2& natural = naturalSizes[asset];
  if (natural == Vec2{}) natural = Svg::NaturalSize(AssetFolder::Read(asset));
  if (natural.x <= 0 || natural.y <= 0) throw std::runtime_error(Cat("damaged asset: ", asset));
  const float across = picture.rect.width / natural.x;
  const float down = picture.rect.height / natural.y;
  const float factor = picture.fit == Fit::Cover ? std::max(across, down) : std::min(across, down);
  return Rect::Around(picture.rect.Center(), natural * factor);
}

}  // namespace kelvantor
