/*
 * Keeps a picture as an ordered list of blits, so that just the part that differs from another
 * picture need be repainted. Add clips a blit, records in `reach` the pixels it may touch, and
 * drops what a large opaque one hides. ChangeSince compares two lists and returns a rectangle that
 * can serve as the area for Paint. `clip` has to be set before Add, since an empty one discards
 * whatever is added.
 */
#include "platform/sdl/frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvantor {
namespace {

// Under this many pixels, looking for what a cover hides costs more than drawing it.
constexpr int SMALLEST_COVER = 200 * 200;

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A turned rectangle fits, at any angle, in a square around its centre as wide as its diagonal.
// For 30 by 40 that is 50, and 4 spare pixels make 54, so the square starts 12 pixels left of `to`
// and 7 above it.
SDL_Rect Extent(const Blit& blit) {
  const SDL_Rect& to = blit.to;
  if (blit.rotation == 0) return to;
  const int side = static_cast<int>(std::hypot(to.w, to.h)) + 4;
  return {to.x + (to.w - side) / 2, to.y + (to.h - side) / 2, side, side};
}

void PaintBlit(SDL_Renderer& target, const Blit& blit) {
  const auto red = static_cast<Uint8>(blit.color >> 16);
  const auto green = static_cast<Uint8>(blit.color >> 8);
  const auto blue = static_cast<Uint8>(blit.color);
  const SDL_BlendMode mode =
      blit.IsOpaque() && blit.rotation == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!blit.texture) {
    SDL_SetRenderDrawBlendMode(&target, mode);
    SDL_SetRenderDrawColor(&target, red, green, blue, Alpha(blit.color));
    // One colour looks the same however it is cut, so the clipped rectangle will do; a copy keeps
    // its whole `to`, or its scale would change.
    SDL_RenderFillRect(&target, &blit.reach);
    return;
  }
  SDL_Texture* const texture = blit.texture->handle.get();
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, Alpha(blit.color));
  // SDL turns clockwise for a positive angle, hence the minus. The null centre means the middle of
  // `to`, as Extent assumes.
  SDL_RenderCopyEx(&target, texture, &blit.from, &blit.to, -blit.rotation, nullptr, SDL_FLIP_NONE);
}

}  // namespace

bool Blit::operator==(const Blit& other) const {
  return texture == other.texture && color == other.color && rotation == other.rotation &&
         SDL_RectEquals(&from, &other.from) && SDL_RectEquals(&to, &other.to) &&
         SDL_RectEquals(&reach, &other.reach);
}

void Frame::Add(Blit blit) {
  const SDL_Rect extent = Extent(blit);
  if (Alpha(blit.color) == 0 || !SDL_IntersectRect(&extent, &clip, &blit.reach)) return;
  // The reach of a turned blit includes corners that it leaves bare, so what lies there must stay.
  if (blit.IsOpaque() && blit.rotation == 0) Hide(blit.reach);
  blits.push_back(std::move(blit));
}

void Frame::Hide(const SDL_Rect& area) {
  SDL_Rect cover;
  // A cover of 200 by 200 is just large enough; one of 400 by 99 is not.
  if (!SDL_IntersectRect(&area, &clip, &cover) || cover.w * cover.h < SMALLEST_COVER) return;
  std::erase_if(blits, [&cover](const Blit& blit) { return Holds(cover, blit.reach); });
}

SDL_Rect Frame::ChangeSince(const Frame& earlier) const {
  // SDL_UnionRect passes over an empty rectangle, so the first blit included becomes the change,
  // and two equal lists leave it empty.
  SDL_Rect change{};
  const auto include = [&change](const Blit& blit) {
    const SDL_Rect before = change;
    SDL_UnionRect(&before, &blit.reach, &change);
  };

  // What the two have in common at either end is unchanged.
  const auto [first, firstEarlier] = std::ranges::mismatch(blits, earlier.blits);
  // The search from the back stops at the first difference, so no blit is matched twice. Between A
  // B C and A X C, just B and X are included.
  const auto [last, lastEarlier] =
      std::mismatch(blits.rbegin(), std::make_reverse_iterator(first), earlier.blits.rbegin(),
                    std::make_reverse_iterator(firstEarlier));
  std::for_each(first, last.base(), include);
  std::for_each(firstEarlier, lastEarlier.base(), include);

  // A scaled copy comes out a little differently when it is cut, so it is redrawn whole.
  const auto isCut = [&change](const Blit& blit) {
    return blit.IsScaled() && SDL_HasIntersection(&blit.reach, &change) &&
           !Holds(change, blit.reach);
  };
  // Growing the change may cut a blit that was clear of it before, so the search starts again from
  // the front. It ends because a blit once included is held whole.
  for (auto cut = std::ranges::find_if(blits, isCut); cut != blits.end();
       cut = std::ranges::find_if(blits, isCut)) {
    include(*cut);
  }
  return change;
}

void Frame::Paint(SDL_Renderer& target, const SDL_Rect& area) const {
  for (const Blit& blit : blits) {
    SDL_Rect visible;
    if (!SDL_IntersectRect(&blit.reach, &area, &visible)) continue;
    // Changing the clip ends a GPU's batch, so it is narrowed only where it cuts.
    SDL_RenderSetClipRect(&target, Holds(visible, Extent(blit)) ? &area : &visible);
    PaintBlit(target, blit);
  }
  SDL_RenderFlush(&target);
}

}  // namespace kelvantor
