#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace kelvantor {

struct ButtonStyle {
  BoxStyle normal;
  BoxStyle pressed;
  BoxStyle veil;  // drawn over a button that is not interactable
  TextStyle label;
  Place labelPlace;
};

class Button : public Widget {
 public:
  Button(Place place, const ButtonStyle& style, std::string_view caption = {});

  bool TakesPresses() const override { return true; }
  void OnPress(Vec2 point) override;
  void OnHold(Vec2 point) override;
  void OnRelease(Vec2 point) override;
  void OnCancel() override { pressed = false; }

  ButtonStyle style;
  Text& label;
  std::function<void()> onClick;  // the pointer went down and came up on it
  std::function<void()> onPress;  // the pointer went down on it
  bool repeats = false;           // after a moment's hold, onPress comes every step
  bool interactable = true;

 protected:
  void Paint(DrawList& list, const Rect& clip) override;
  void PaintOverChildren(DrawList& list, const Rect& clip) override;
  virtual void Click();

 private:
  bool pressed = false;
  int stepsHeld = 0;
};

// A button that switches on and off; `mark` is shown while it is on.
class Toggle : public Button {
 public:
  Toggle(Place place, const ButtonStyle& style, std::string_view caption = {})
      : Button(place, style, caption), mark(Add()) {}

  bool isOn = false;
  Widget& mark;

 protected:
  void Click() override;
  void LayOutChildren() override;
};

}  // namespace kelvantor
