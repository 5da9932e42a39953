#include "engine/camera_controller.h"

#include <cmath>

#include "engine/game_manager.h"
#include "platform/application.h"
#include "player/player.h"

namespace kelvantor {

float ScreenRatio() {
  const Rect& screen = App().canvas.Bounds();
  const float ratio = screen.width / screen.height / 0.5625F;
  return ratio < 0.99F ? ratio : 1;
}

float FitToScreen(float size) {
  const float ratio = ScreenRatio();
  return ratio < 1 ? std::nearbyint(size / ratio) : size;
}

float AspectAdjust() { return (1 - ScreenRatio()) * -9 + 2.4F; }

void CameraController::onStart() {
  fittedScreen = App().canvas.Bounds();
  aspectAdjust = AspectAdjust();
  orthographicSize = FitToScreen(baseSize);
}

void CameraController::onFrame() {
  // A window can change its shape, and the board's frame with it, even where the view keeps its
  // size.
  if (fittedScreen != App().canvas.Bounds()) {
    onStart();
    Game().player->PlaceMinimap();
  }
  if (!Game().player->isCameraNoChase) position = player.position - Vec2{0, aspectAdjust};
}

}  // namespace kelvantor
