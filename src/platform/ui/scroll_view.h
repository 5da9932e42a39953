#pragma once

#include "platform/ui/widget.h"

namespace kelvantor {

// A window onto a column that is as tall as what it holds. It scrolls by drag, with inertia, and
// by the wheel.
class ScrollView : public Widget {
 public:
  ScrollView(Place place, const BoxStyle& thumb);

  // Each holds for the content as it is at the next layout.
  void ScrollToTop() { ScrollTo(0); }
  void ScrollToBottom();
  void ScrollTo(float distanceFromTop);

  void ScrollBy(float distance) { ScrollTo(offset + distance); }
  float Offset() const { return offset; }
  bool CanScroll() const { return range > 0; }
  bool IsGliding() const { return !dragging && speed != 0; }

  float ContentHeight(float width) override;

  // The canvas calls these once a press has become a drag.
  void OnPress(Vec2 point) override;
  void OnHold(Vec2 point) override;
  void OnRelease(Vec2 /*point*/) override { dragging = false; }
  void OnCancel() override;

  Column& content;  // `left` and `right` of its place are margins
  BoxStyle thumb;
  // With a step, the far end lies a whole number of steps from the top, so that lines of text
  // scrolled to their end begin with a whole line, and what is over is left empty at the foot.
  float step = 0;

 protected:
  void LayOutChildren() override;
  void PaintOverChildren(DrawList& list, const Rect& clip) override;
  void Update() override;

 private:
  float offset = 0;
  float range = 0;
  float speed = 0;  // screen units a step
  float lastPointerY = 0;
  bool dragging = false;
};

}  // namespace kelvantor
