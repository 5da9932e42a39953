#include "platform/sdl/window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/launch_failure.h"
#include "platform/sdl/gpu.h"
#include "platform/sdl/picture_cache.h"

namespace kelvantor {
namespace {

constexpr int USUAL_HEIGHT = static_cast<int>(Canvas::MIN_HEIGHT);
constexpr int SMALLEST_HEIGHT = 320;
constexpr int ROOM_FOR_TITLE_BAR = 64;
constexpr int ICON_SIZE = 128;

constexpr int WidthFor(int height) { return height * 9 / 16; }

// Smaller than usual on a low desktop, larger on a dense one.
int FirstHeight() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return USUAL_HEIGHT;
  const int height = std::min({std::max(USUAL_HEIGHT, desktop.h * 3 / 4),
                               desktop.h - ROOM_FOR_TITLE_BAR, desktop.w * 16 / 9});
  return std::max(SMALLEST_HEIGHT, height - height % 16);
}

[[noreturn]] void FailToShow(std::string_view problem) {
  throw LaunchFailure(LaunchFailure::Kind::NoWindow, {}, Cat(problem, ": ", SDL_GetError()));
}

SDL_Window* CreateHiddenWindow(const std::string& title) {
  const int height = FirstHeight();
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToShow("cannot open a window");
  return window;
}

}  // namespace

bool StartVideo() {
  // Left to itself, SDL would settle for a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger arrives as the mouse, and only the mouse is read: one pointer, reported once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The program handles the ending signals itself; SDL would make them a close button's click,
  // which a game may turn down and a box never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

Window::VideoSystem::VideoSystem() {
  if (!StartVideo()) FailToShow("missing display (is DISPLAY set?)");
  SDL_StopTextInput();
}

Window::Window(const std::string& title, const std::string& icon) {
  Open(title);
  SDL_SetWindowMinimumSize(window.get(), WidthFor(SMALLEST_HEIGHT), SMALLEST_HEIGHT);
  SDL_SetWindowIcon(window.get(), RasterisePicture(icon, ICON_SIZE, ICON_SIZE).get());
  SDL_ShowWindow(window.get());
}

void Window::Show(DrawList list) {
  if (!exposed && list == shown) return;
  shown = std::move(list);
  Renderer& drawing = ReadyRenderer();
  const SDL_Rect whole = CurrentViewport().whole;
  const SDL_Rect change = drawing.Compose(shown);
  const SDL_Rect stale = std::exchange(exposed, false) ? whole : change;
  if (SDL_RectEmpty(&stale)) return;

  if (hasGpu) {
    drawing.Paint(whole);  // a GPU does not keep the last picture
    SDL_RenderPresent(target.get());
  } else {
    drawing.Paint(change);
    SDL_UpdateWindowSurfaceRects(window.get(), &stale, 1);
  }
}

void Window::OnResized() {
  renderer.reset();
  if (!hasGpu) target.reset();
  exposed = true;
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vec2 Window::PixelSize() const {
  const SDL_Rect whole = CurrentViewport().whole;
  return {static_cast<float>(whole.w), static_cast<float>(whole.h)};
}

Vec2 Window::ToCanvas(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  const float density = PixelSize().x / static_cast<float>(width);
  return CurrentViewport().ToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

void Window::Open(const std::string& title) {
  if (MayHaveGpu()) {
    window.reset(CreateHiddenWindow(title));
    target = CreateGpuTarget(*window);
    hasGpu = target != nullptr;
    if (hasGpu) return;
  }
  // SDL would otherwise pass the window's surface through OpenGL, as it must on Wayland.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  window.reset(CreateHiddenWindow(title));
}

Viewport Window::CurrentViewport() const {
  SDL_Point size{1, 1};
  SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
  return {size.x, size.y};
}

Renderer& Window::ReadyRenderer() {
  if (!target) {
    SDL_Surface* surface = Require(SDL_GetWindowSurface(window.get()), "cannot draw in the window");
    target.reset(Require(SDL_CreateSoftwareRenderer(surface), "cannot draw in the window"));
  }
  return renderer ? *renderer : renderer.emplace(*target, font, CurrentViewport());
}

}  // namespace kelvantor
