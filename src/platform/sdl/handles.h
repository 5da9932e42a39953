#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/strings.h"

namespace kelvantor {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

// Owns a C library's resource: Handle<SDL_Window, SDL_DestroyWindow>.
template <class Resource, auto Free>
using Handle = std::unique_ptr<Resource, FreeWith<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using RenderTarget = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Throws `problem` with SDL's reason when `result` is null or false.
template <class Result>
Result Require(Result result, std::string_view problem) {
  if (!result) throw std::runtime_error(Cat(problem, ": ", SDL_GetError()));
  return result;
}

}  // namespace kelvantor
