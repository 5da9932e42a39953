#pragma once

#include "platform/ui/widget.h"

namespace kelvantor {

struct SliderStyle {
  BoxStyle track;
  BoxStyle fill;
  BoxStyle handle;
  float trackHeight = 0;  // 0 takes the widget's height
  float handleSize = 0;   // 0 makes it a bar that only shows its value
};

class Slider : public Widget {
 public:
  Slider(Place place, const SliderStyle& style);

  bool TakesPresses() const override { return style.handleSize > 0; }
  bool KeepsDrags() const override { return true; }
  void OnPress(Vec2 point) override;
  void OnHold(Vec2 point) override { OnPress(point); }
  void OnRelease(Vec2 point) override { OnPress(point); }

  SliderStyle style;
  float value = 0;  // from 0 to 1

 protected:
  void Paint(DrawList& list, const Rect& clip) override;

 private:
  Rect Track() const;
};

}  // namespace kelvantor
