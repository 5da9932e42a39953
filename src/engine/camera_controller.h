#pragma once

#include "platform/scene/camera.h"

namespace kelvantor {

// The screen's width for its height: 1 at 9:16, and less on a narrower screen.
float ScreenRatio();

// The camera size that shows as much across this screen as `size` does at 9:16.
float FitToScreen(float size);

// How far, in cells, the board's camera sits below the player on this screen.
float AspectAdjust();

// The board's camera. It follows the player unless the player object has taken it over.
class CameraController : public Camera {
 public:
  CameraController(const SceneObject& player, float size) : player(player), baseSize(size) {}

  void onStart() override;
  void onFrame() override;

 private:
  const SceneObject& player;
  float baseSize;
  Rect fittedScreen;       // the screen that the view and the minimap were last laid out for
  float aspectAdjust = 0;  // how far above the view's centre the player is drawn
};

}  // namespace kelvantor
