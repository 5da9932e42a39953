#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

namespace kelvantor {

// What a camera looks at, and where on the screen it draws.
struct CameraView {
  Vec2 position;
  float orthographicSize = 0;
  std::optional<Rect> viewport;
};

// Looks straight at the world from `position`. Enabled cameras draw in the order of their creation.
class Camera : public SceneObject {
 public:
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;
  float ScreenUnitsPerWorldUnit() const;
  Rect Viewport() const;
  CameraView View() const { return {position, orthographicSize, viewport}; }
  void SetView(const CameraView& view);

  float orthographicSize = 5;    // half of the view's height, in world units
  std::optional<Rect> viewport;  // the whole screen by default; it may reach beyond the screen
  Color background = BLACK;
  bool clearsBackground = true;  // otherwise it draws over the cameras before it
};

}  // namespace kelvantor
