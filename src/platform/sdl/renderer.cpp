/*
 * Turns a draw list into a frame of blits and works out where it differs from the previous frame.
 * Compose sends each shape to its cache by overload, in list order, and keeps the result in the
 * member that Paint reads, so Compose comes first.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace kelvantor {
namespace {

// The caches' budgets grow with the picture: one screen is 2 MB at 540 × 960.
std::size_t Screens(std::size_t count, const Viewport& viewport) {
  // A window below scale 1 still gets a full screen's budget; at scale 2 it gets four times that.
  const float scale = std::max(1.0F, viewport.scale);
  const float pixels = Canvas::WIDTH * Canvas::MIN_HEIGHT * scale * scale;
  return count * sizeof(Pixel) * static_cast<std::size_t>(pixels);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, Font& font, const Viewport& viewport)
    : target(&target),
      viewport(viewport),
      pictures(target, Screens(7, viewport)),
      boxes(target, Screens(1, viewport)),
      glyphs(target, font, Screens(1, viewport)) {}

SDL_Rect Renderer::Compose(const DrawList& list) {
  Frame next;
  next.clip = viewport.whole;
  next.Fill(viewport.whole, ToPixel(BLACK));
  for (const DrawCommand& command : list) {
    const SDL_Rect clip = viewport.ToPixels(command.clip);
    if (!SDL_IntersectRect(&clip, &viewport.whole, &next.clip)) continue;
    std::visit([&](const auto& shape) { Draw(next, shape); }, command.shape);
  }
  // Compared before the move below overwrites the old frame.
  const SDL_Rect change = next.ChangeSince(frame);
  frame = std::move(next);
  pictures.EndFrame();
  boxes.EndFrame();
  glyphs.EndFrame();
  return change;
}

}  // namespace kelvantor
