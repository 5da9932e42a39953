#pragma once

#include "platform/application.h"
#include "platform/sdl/window.h"

namespace kelvantor {

// The window's close button, or Escape or Back pressed. A held key repeats its press, but the
// player asked once.
bool AsksToLeave(const SDL_Event& event);

// Hands SDL's events to the application and the window.
class EventPump {
 public:
  EventPump(Application& application, Window& window);

  void Pump();

 private:
  void OnEvent(const SDL_Event& event);
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnButton(const SDL_MouseButtonEvent& event);
  void PushPointer(PointerEvent::Kind kind, int x, int y, float notches = 0);
  void SetPaused(bool value);
  void FitCanvas();

  Application& application;
  Window& window;
  bool paused = false;
};

}  // namespace kelvantor
