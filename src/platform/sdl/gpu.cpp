/*
 * Judges whether hardware drawing is worth using, both before and after a renderer exists.
 * MayHaveGpu merely looks for device files, while CreateGpuTarget makes the renderer and gives it
 * up if OpenGL reports a known software imitation. A driver chosen by hint bypasses both checks.
 */
#include "platform/sdl/gpu.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include <SDL_opengl.h>

namespace kelvantor {
namespace {

constexpr std::array GPU_DEVICES{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
constexpr std::array IMITATIONS{"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};

const char* ChosenDriver() { return SDL_GetHint(SDL_HINT_RENDER_DRIVER); }

// Asks the current OpenGL context, so it must follow SDL_CreateRenderer. With no function or no
// name the answer is false, and the renderer is kept.
bool IsImitated() {
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return name && std::ranges::any_of(IMITATIONS, [name](const char* imitation) {
           return SDL_strstr(name, imitation) != nullptr;
         });
}

}  // namespace

bool MayHaveGpu() {
  if (const char* chosen = ChosenDriver()) return std::string_view(chosen) != "software";
  return std::ranges::any_of(GPU_DEVICES,
                             [](const char* device) { return std::filesystem::exists(device); });
}

RenderTarget CreateGpuTarget(SDL_Window& window) {
  RenderTarget target(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
  if (target && !ChosenDriver() && IsImitated()) target.reset();
  return target;
}

}  // namespace kelvantor
