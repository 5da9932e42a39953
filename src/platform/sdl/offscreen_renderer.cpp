/*
 * Runs the renderer over a surface in memory through SDL's software drawing. SavePng and Pixels
 * read that same surface, so they give what the calls to Draw have left there.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL_image.h>

#include "platform/sdl/renderer.h"

namespace kelvantor {

struct OffscreenRenderer::Parts {
  Parts(int width, int height)
      : surface(Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888),
                        "cannot make a picture")),
        target(Require(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
        renderer(*target, font, Viewport(width, height)) {}

  // The order matters: the target draws into the surface and the renderer is built from the target
  // and the font, so each is made first and destroyed later.
  Font font;
  Surface surface;
  RenderTarget target;
  Renderer renderer;
};

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : parts(std::make_unique<Parts>(width, height)) {}

// Defined here because unique_ptr can delete Parts only where the type is complete.
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const DrawList& list) {
  parts->renderer.Paint(parts->renderer.Compose(list));
}

void OffscreenRenderer::SavePng(const std::filesystem::path& path) const {
  Require(IMG_SavePNG(parts->surface.get(), path.c_str()) == 0,
          Cat("cannot write ", path.string()));
}

std::vector<std::uint32_t> OffscreenRenderer::Pixels() const {
  std::vector<Pixel> pixels = Raster(*parts->surface).pixels;
  // Clears the top byte, so 0xFF102030 comes out as 0x102030.
  for (Pixel& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

}  // namespace kelvantor
