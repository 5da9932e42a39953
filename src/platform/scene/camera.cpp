/*
 * Maps points between world and screen about the viewport's centre, negating y because the two
 * axes point opposite ways.
 */
#include "platform/scene/camera.h"

#include "platform/application.h"

namespace kelvantor {

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Vec2 offset = (point - position) * ScreenUnitsPerWorldUnit();
  return Viewport().Center() + Vec2{offset.x, -offset.y};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  const Vec2 offset = (point - Viewport().Center()) * (1 / ScreenUnitsPerWorldUnit());
  return position + Vec2{offset.x, -offset.y};
}

// Height alone sets the scale: 1000 screen units at a size of 5 give 100 per world unit. The size
// must not be zero.
float Camera::ScreenUnitsPerWorldUnit() const { return Viewport().height / (2 * orthographicSize); }

Rect Camera::Viewport() const { return viewport.value_or(App().canvas.Bounds()); }

void Camera::SetView(const CameraView& view) {
  position = view.position;
  orthographicSize = view.orthographicSize;
  viewport = view.viewport;
}

}  // namespace kelvantor
