/*
 * Draws a box in two parts: FillMiddle fills the plain rows directly, and the top and bottom rows
 * come from a cached texture made by RasteriseEnds. PixelBox turns the box into whole pixels first
 * and fixes how many end rows there are, and both parts rely on that number to meet without a gap.
 */
#include "platform/sdl/box_cache.h"

#include <algorithm>
#include <cmath>

namespace kelvantor {
namespace {

// A box in whole pixels. Its border lies inside it, over the fill.
struct PixelBox {
  PixelBox(const Viewport& viewport, const DrawBox& box)
      : area(viewport.ToPixels(box.rect)),
        top(box.style.fill),
        bottom(box.style.fillBottom.value_or(top)),
        borderColor(box.style.border) {
    // Radius and border stop at half the shorter side, so that opposite corners and edges never
    // overlap: a box of 40 by 9 allows 4 at most.
    const int half = std::min(area.w, area.h) / 2;
    radius = std::min(viewport.Length(box.style.radius), half);
    if (box.style.borderWidth > 0 && borderColor.a > 0) {
      // A thin border keeps at least one pixel, however small the window, unless the box itself
      // has no room for it.
      border = std::min(std::max(1, viewport.Length(box.style.borderWidth)), half);
    }
    endRows = std::max(radius, border);
  }

  Color FillAt(int row) const {
    const float part = (static_cast<float>(row) + 0.5F) / static_cast<float>(area.h);
    return {std::lerp(top.r, bottom.r, part), std::lerp(top.g, bottom.g, part),
            std::lerp(top.b, bottom.b, part), std::lerp(top.a, bottom.a, part)};
  }

  Pixel PixelAt(int column, int row) const {
    const auto corner = static_cast<float>(radius);
    const float x = static_cast<float>(std::min(column, area.w - 1 - column)) + 0.5F;
    const float y = static_cast<float>(std::min(row, area.h - 1 - row)) + 0.5F;
    // Depth is the distance from the pixel's centre to the nearest edge, or to the arc within a
    // corner's square. Half a pixel either side of the edge fades the coverage from 1 to 0.
    const float depth =
        x < corner && y < corner ? corner - std::hypot(corner - x, corner - y) : std::min(x, y);
    const float inside = std::clamp(depth + 0.5F, 0.0F, 1.0F);
    const float pastBorder = std::clamp(depth + 0.5F - static_cast<float>(border), 0.0F, 1.0F);
    // With a border of 2, a depth of 1.5 gives pastBorder 0 and so all border, and 2.5 gives 1 and
    // so all fill. Dividing by `inside` keeps the outer fade from counting twice.
    const float onBorder = inside > 0 ? 1 - pastBorder / inside : 0;
    const Color color = Over(borderColor.WithAlpha(borderColor.a * onBorder), FillAt(row));
    return ToPixel(color.WithAlpha(color.a * inside));
  }

  SDL_Rect area;
  Color top;
  Color bottom;
  Color borderColor;
  int radius = 0;
  int border = 0;
  int endRows = 0;  // at the top, and as many at the bottom
};

// The top rows and, under them, the bottom rows.
Raster RasteriseEnds(const PixelBox& box) {
  Raster raster(box.area.w, 2 * box.endRows);
  for (int y = 0; y < raster.height; ++y) {
    // For a box 100 high with 8 end rows, raster rows 0 to 7 are box rows 0 to 7, and 8 to 15 are
    // 92 to 99.
    const int row = y < box.endRows ? y : box.area.h - raster.height + y;
    std::fill_n(&raster.At(0, y), raster.width, box.PixelAt(raster.width / 2, row));
    for (int x = 0; x < box.endRows; ++x) {
      raster.At(x, y) = raster.At(raster.width - 1 - x, y) = box.PixelAt(x, row);
    }
  }
  return raster;
}

// A gradient is a stack of bands, each of one colour.
void FillMiddle(Frame& frame, const PixelBox& box) {
  const SDL_Rect& area = box.area;
  // Rows outside the clip are left out, so a tall box costs no more than its visible part.
  const int first = std::max(box.endRows, frame.clip.y - area.y);
  const int end = std::min(area.h - box.endRows, frame.clip.y + frame.clip.h - area.y);
  const int height = end - first;
  if (box.top.a >= 1 && box.bottom.a >= 1) frame.Hide({area.x, area.y + first, area.w, height});
  for (int row = first; row < end;) {
    const Pixel color = ToPixel(box.FillAt(row));
    int next = box.top == box.bottom ? end : row + 1;
    while (next < end && ToPixel(box.FillAt(next)) == color) ++next;
    frame.Fill({area.x, area.y + row, area.w, next - row}, color);
    row = next;
  }
  for (const int x : {area.x, area.x + area.w - box.border}) {
    frame.Fill({x, area.y + first, box.border, height}, ToPixel(box.borderColor));
  }
}

}  // namespace

void BoxCache::Draw(Frame& frame, const Viewport& viewport, const DrawBox& box) {
  const PixelBox shape(viewport, box);
  const SDL_Rect& area = shape.area;
  if (!SDL_HasIntersection(&area, &frame.clip)) return;
  FillMiddle(frame, shape);

  const int rows = shape.endRows;
  if (rows == 0) return;
  const SharedTexture ends =
      textures.Get({area.w, area.h, shape.radius, shape.border, ToPixel(shape.top),
                    ToPixel(shape.bottom), ToPixel(shape.borderColor)},
                   [&shape] { return RasteriseEnds(shape); });
  frame.Add({ends, {0, 0, area.w, rows}, {area.x, area.y, area.w, rows}});
  frame.Add({ends, {0, rows, area.w, rows}, {area.x, area.y + area.h - rows, area.w, rows}});
}

}  // namespace kelvantor
