#pragma once

#include <vector>

#include "platform/sdl/texture.h"

namespace kelvantor {

// One copy of a texture, or one filled rectangle, in whole pixels.
struct Blit {
  SharedTexture texture;  // with none, `to` is filled with `color`
  SDL_Rect from{};
  SDL_Rect to{};
  Pixel color = WHITE_PIXEL;
  float rotation = 0;  // degrees, anticlockwise
  SDL_Rect reach{};    // the pixels that it may touch; the frame works it out

  bool IsOpaque() const { return Alpha(color) == 255 && (!texture || texture->opaque); }
  bool IsScaled() const { return texture && (from.w != to.w || from.h != to.h); }
  bool operator==(const Blit& other) const;
};

// One picture of the screen as blits, back to front, without those that cannot be seen.
class Frame {
 public:
  void Add(Blit blit);
  void Fill(const SDL_Rect& area, Pixel color) { Add({.to = area, .color = color}); }

  // Drops what lies wholly under an area that is about to be covered.
  void Hide(const SDL_Rect& area);

  // A rectangle around every pixel that may differ from `earlier`.
  SDL_Rect ChangeSince(const Frame& earlier) const;

  void Paint(SDL_Renderer& target, const SDL_Rect& area) const;

  SDL_Rect clip{};  // applies to what is added next

 private:
  std::vector<Blit> blits;
};

}  // namespace kelvantor
