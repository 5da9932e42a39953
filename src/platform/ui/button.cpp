/*
 * Turns the pointer's press, hold and release into onPress, its repeats and a click, which needs
 * the release to land inside the bounds. The pressed flag set on the way also picks the box that
 * is painted.
 */
#include "platform/ui/button.h"

#include <utility>

namespace kelvantor {
namespace {

// Long enough that an unhurried tap is one press.
constexpr int STEPS_BEFORE_REPEAT = 10;

}  // namespace

Button::Button(Place place, const ButtonStyle& style, std::string_view caption)
    : Widget(place), style(style), label(Add<Text>(style.labelPlace, style.label, caption)) {
  blocksInput = true;
}

void Button::OnPress(Vec2 /*point*/) {
  pressed = interactable;
  stepsHeld = 0;
  if (pressed && onPress) onPress();
}

void Button::OnHold(Vec2 point) {
  pressed = interactable && Bounds().Contains(point);
  // Steps spent off the button are not counted but do not reset the count either; the tenth
  // counted step repeats onPress, and so does each one after it.
  if (pressed && repeats && onPress && ++stepsHeld >= STEPS_BEFORE_REPEAT) onPress();
}

void Button::OnRelease(Vec2 point) {
  pressed = false;
  if (interactable && Bounds().Contains(point)) Click();
}

void Button::Paint(DrawList& list, const Rect& clip) {
  const BoxStyle& box = pressed ? style.pressed : style.normal;
  if (box != BoxStyle{}) list.push_back({clip, DrawBox{Bounds(), box}});
}

void Button::PaintOverChildren(DrawList& list, const Rect& clip) {
  if (!interactable) list.push_back({clip, DrawBox{Bounds(), style.veil}});
}

void Button::Click() {
  // A copy, since the action may give the button another.
  if (const std::function<void()> action = onClick) action();
}

void Toggle::Click() {
  // Flipped first, so that onClick already reads the new state.
  isOn = !isOn;
  Button::Click();
}

void Toggle::LayOutChildren() {
  // Follows isOn at each layout, so code may set isOn directly.
  mark.SetActive(isOn);
  Button::LayOutChildren();
}

}  // namespace kelvantor
