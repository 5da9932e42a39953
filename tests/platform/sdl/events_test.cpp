/*
 * Checks which SDL events count as a wish to leave: closing the window, or a first press of Escape
 * or of the back key, but no repeat, release or other key.
 */
#include "platform/sdl/events.h"

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

// The event starts zeroed; a repeat other than 0 marks a key that is being held down.
SDL_Event Key(SDL_EventType type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

TEST(Events, AHeldEscapeAsksToLeaveOnceAndTheCloseButtonAsks) {
  SDL_Event close{};
  close.type = SDL_QUIT;
  EXPECT_TRUE(AsksToLeave(close));
  EXPECT_TRUE(AsksToLeave(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
  EXPECT_TRUE(AsksToLeave(Key(SDL_KEYDOWN, SDLK_AC_BACK)));
  EXPECT_FALSE(AsksToLeave(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)));
  EXPECT_FALSE(AsksToLeave(Key(SDL_KEYDOWN, SDLK_AC_BACK, 1)));
  EXPECT_FALSE(AsksToLeave(Key(SDL_KEYUP, SDLK_ESCAPE)));
  EXPECT_FALSE(AsksToLeave(Key(SDL_KEYDOWN, SDLK_q)));
}

}  // namespace
}  // namespace kelvantor
