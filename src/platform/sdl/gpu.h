#pragma once

#include "platform/sdl/handles.h"

namespace kelvantor {

// Whether a GPU is worth trying. Merely loading an imitation of one costs much time and memory.
bool MayHaveGpu();

// Null without a real GPU: one imitated in software is far slower than SDL's own drawing.
// Setting SDL_RENDER_DRIVER overrules both judgements.
RenderTarget CreateGpuTarget(SDL_Window& window);

}  // namespace kelvantor
