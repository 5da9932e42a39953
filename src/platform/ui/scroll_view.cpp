/*
 * Shows a tall column through a smaller window by shifting the column up by `offset`. Drags,
 * glides and scroll calls change only `offset` and `speed`; the next layout works out `range`,
 * brings `offset` back within it and places the column. The thumb is drawn from the same `offset`
 * and `range`, so it relies on that layout.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kelvantor {
namespace {

constexpr float GLIDE_KEPT_PER_STEP = 0.92F;
constexpr float SLOWEST_GLIDE = 1;
constexpr float THUMB_WIDTH = 4;
constexpr float SHORTEST_THUMB = 28;

}  // namespace

ScrollView::ScrollView(Place place, const BoxStyle& thumb)
    : Widget(place), content(Add<Column>()), thumb(thumb) {
  blocksInput = true;
  clipsChildren = true;
}

void ScrollView::ScrollToBottom() { ScrollTo(std::numeric_limits<float>::max()); }

void ScrollView::ScrollTo(float distanceFromTop) {
  offset = distanceFromTop;
  speed = 0;
}

float ScrollView::ContentHeight(float width) {
  return content.ContentHeight(content.place.Within({0, 0, width, 0}).width);
}

void ScrollView::OnPress(Vec2 point) {
  dragging = true;
  lastPointerY = point.y;
  speed = 0;
}

void ScrollView::OnHold(Vec2 point) {
  const float moved = std::exchange(lastPointerY, point.y) - point.y;
  offset += moved;
  // A pointer held still halves the speed at each call, so a pause before letting go leaves little
  // glide.
  speed = (speed + moved) / 2;
}

void ScrollView::OnCancel() {
  dragging = false;
  speed = 0;
}

void ScrollView::LayOutChildren() {
  Rect area = content.place.Within(Bounds());
  area.height = content.ContentHeight(area.width);
  range = area.height > Bounds().height + 0.5F ? area.height - Bounds().height : 0;
  // A range of 95 with a step of 26 is 3.65 steps, which becomes 4 and a range of 104. Taking off
  // 0.01 keeps a rounding error just above a whole number from adding a step.
  if (step > 0) range = std::ceil(range / step - 0.01F) * step;
  // ScrollTo also clears the speed, which ends a glide at either end.
  if (offset < 0 || offset > range) ScrollTo(std::clamp(offset, 0.0F, range));
  area.y = Bounds().y - offset;
  content.LayOut(area);
}

void ScrollView::PaintOverChildren(DrawList& list, const Rect& clip) {
  if (!CanScroll() || thumb.fill.a <= 0) return;
  const Rect& view = Bounds();
  const float length = std::max(SHORTEST_THUMB, view.height * view.height / (view.height + range));
  const float y = view.y + (view.height - length) * offset / range;
  list.push_back({clip, DrawBox{{view.Right() - THUMB_WIDTH, y, THUMB_WIDTH, length}, thumb}});
}

void ScrollView::Update() {
  if (dragging) return;
  if (std::abs(speed) < SLOWEST_GLIDE) speed = 0;
  offset += speed;
  speed *= GLIDE_KEPT_PER_STEP;
}

}  // namespace kelvantor
