#pragma once

#include <optional>
#include <string>

#include "platform/draw_list.h"
#include "platform/sdl/font.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/viewport.h"

namespace kelvantor {

// Starts SDL's video on a driver that shows something; false, with SDL's reason, on no display.
bool StartVideo();

// A resizable portrait window. Throws a LaunchFailure when there is no display or no font.
class Window {
 public:
  // `icon` is named as in DrawPicture.
  Window(const std::string& title, const std::string& icon);

  // Draws only when the list differs from the last, or the window has lost its picture.
  void Show(DrawList list);

  void OnExposed() { exposed = true; }
  void OnResized();

  bool IsVisible() const;
  Vec2 PixelSize() const;

  // From the coordinates of SDL's mouse events.
  Vec2 ToCanvas(int x, int y) const;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  void Open(const std::string& title);
  Viewport CurrentViewport() const;
  Renderer& ReadyRenderer();

  VideoSystem video;
  Font font;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  RenderTarget target;
  std::optional<Renderer> renderer;
  DrawList shown;
  bool hasGpu = false;
  bool exposed = true;
};

}  // namespace kelvantor
