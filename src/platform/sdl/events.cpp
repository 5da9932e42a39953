/*
 * Drains SDL's queue and sorts each event: a wish to leave goes to the application, changes of the
 * window go to the window and the canvas, and pointer input goes to the canvas in its own
 * coordinates. Focus and clicks meet in SetPaused, which tells the application of real changes
 * only.
 */
#include "platform/sdl/events.h"

#include <utility>

namespace kelvantor {

using enum PointerEvent::Kind;

bool AsksToLeave(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return true;  // the signals are caught apart
  const SDL_Keycode key = event.key.keysym.sym;
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
         (key == SDLK_ESCAPE || key == SDLK_AC_BACK);
}

EventPump::EventPump(Application& application, Window& window)
    : application(application), window(window) {
  // Gives the canvas the window's shape before the first event arrives.
  FitCanvas();
}

void EventPump::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

void EventPump::OnEvent(const SDL_Event& event) {
  if (AsksToLeave(event)) return application.Quit();
  switch (event.type) {
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_RENDER_DEVICE_RESET: window.OnResized(); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so plain hovering is dropped.
      if (event.motion.state & SDL_BUTTON_LMASK) PushPointer(Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      PushPointer(Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
      break;
    default: break;
  }
}

void EventPump::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window.OnResized();
      FitCanvas();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: window.OnExposed(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimising may also take the focus; the second event then changes nothing. Being restored
    // does not resume the game, but regaining the focus or a left click does.
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
    default: break;
  }
}

void EventPump::OnButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const bool down = event.state == SDL_PRESSED;
  // Resuming comes before the push, so the application hears of it before the canvas gets the
  // press.
  if (down) SetPaused(false);  // not every desktop gives the focus with a click
  PushPointer(down ? Down : Up, event.x, event.y);
}

void EventPump::PushPointer(PointerEvent::Kind kind, int x, int y, float notches) {
  application.canvas.Push({kind, window.ToCanvas(x, y), notches});
}

void EventPump::SetPaused(bool value) {
  // The exchange stores the new state first and compares it with the old, so repeated requests
  // reach Pause once.
  if (std::exchange(paused, value) != value) application.Pause(value);
}

void EventPump::FitCanvas() {
  const Vec2 size = window.PixelSize();
  application.canvas.FitShape(size.x, size.y);
}

}  // namespace kelvantor
