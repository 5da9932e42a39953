/*
 * Queues pointer events and turns them, step by step, into calls on widgets. HandleInput takes
 * events up to the next press or release; BeginPress then picks the widget that gets the press and
 * the scroll view that may take it over, and ContinuePress delivers holds, the takeover and the
 * release. EndStep afterwards lets go of what has been hidden.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/scroll_view.h"

namespace kelvantor {
namespace {

constexpr float DRAG_THRESHOLD = 10;
constexpr float WHEEL_STEP = 64;

Widget* PressTakerAround(Widget* widget) {
  while (widget && !widget->TakesPresses()) widget = widget->Parent();
  return widget;
}

ScrollView* ScrollViewAround(Widget* widget) {
  // A view that cannot scroll is passed over, so that one further out can take the wheel or the
  // drag.
  for (; widget; widget = widget->Parent()) {
    auto* view = dynamic_cast<ScrollView*>(widget);
    if (view && view->CanScroll()) return view;
  }
  return nullptr;
}

}  // namespace

float Canvas::HeightFor(float windowWidth, float windowHeight) {
  if (windowWidth <= 0) return MIN_HEIGHT;
  // A 1080 by 1920 window gives 540 * 1920 / 1080 = 960; at 1080 by 2400 the result reaches 1200,
  // and taller windows stay there.
  return std::clamp(std::round(WIDTH * windowHeight / windowWidth), MIN_HEIGHT, MAX_HEIGHT);
}

Widget& Canvas::OpenPopup(const Widget& owner) {
  ClosePopup();
  popupOwner = &owner;
  return popup;
}

void Canvas::ClosePopup() {
  popup.RemoveChildren();
  popupOwner = nullptr;
}

void Canvas::FitShape(float windowWidth, float windowHeight) {
  screen.height = HeightFor(windowWidth, windowHeight);
}

void Canvas::HandleInput() {
  pointer.wentDown = pointer.wentUp = false;
  pointer.releasedOn = nullptr;
  // Hit tests go by the widgets' bounds, which must be current before an event is routed.
  if (!events.empty()) LayOut();
  TakeEvents();
  if (pointer.wentDown) {
    BeginPress();
  } else if (pointer.held || pointer.wentUp) {
    ContinuePress();
  }
  root.UpdateAll();
}

void Canvas::CancelPointer() {
  if (target) target->OnCancel();
  target = nullptr;
  scroller = nullptr;
  // This clears held too, so the Up of the cancelled press is ignored when it arrives.
  pointer = {};
  events.clear();
}

void Canvas::EndStep() {
  if (popupOwner && !popupOwner->IsShown()) ClosePopup();
  // Target and scroller are tested while their widgets still exist, hence before FreeRemoved.
  DropHiddenTargets();
  root.FreeRemoved();
}

void Canvas::Draw(DrawList& list) {
  LayOut();
  root.Draw(list, screen);
}

void Canvas::Clear() {
  content.RemoveChildren();
  templates.clear();
  EndStep();
}

// Stops after a press or a release, so that even the quickest tap is seen as both.
void Canvas::TakeEvents() {
  using enum PointerEvent::Kind;
  while (!events.empty() && !pointer.wentDown && !pointer.wentUp) {
    const PointerEvent event = events.front();
    events.pop_front();
    if (event.kind == Wheel) {
      if (ScrollView* view = ScrollViewAround(root.HitTest(event.position))) {
        view->ScrollBy(-event.notches * WHEEL_STEP);
      }
      continue;
    }
    pointer.position = event.position;
    // A second Down during a press, or an Up without one, sets neither flag.
    pointer.wentDown = event.kind == Down && !pointer.held;
    pointer.wentUp = event.kind == Up && pointer.held;
    if (event.kind != Move) pointer.held = event.kind == Down;
  }
}

void Canvas::BeginPress() {
  Widget* const hit = root.HitTest(pointer.position);
  pressPosition = pointer.position;
  pointer.onWidget = hit || !screen.Contains(pointer.position);
  pointer.scrolled = false;
  target = PressTakerAround(hit);
  scroller = target && target->KeepsDrags() ? nullptr : ScrollViewAround(hit);
  // A finger that catches a gliding list stops it and clicks nothing.
  if (scroller && scroller->IsGliding()) {
    target = std::exchange(scroller, nullptr);
    pointer.scrolled = true;
  }
  if (target) target->OnPress(pointer.position);
}

void Canvas::ContinuePress() {
  if (scroller && std::abs(pointer.position.y - pressPosition.y) > DRAG_THRESHOLD) {
    // Cancelled rather than released, so that a drag that began on a button does not click it.
    if (target) target->OnCancel();
    target = std::exchange(scroller, nullptr);
    pointer.scrolled = true;
    // The view is pressed where the finger first went down, so the distance moved before the
    // takeover counts as part of the drag.
    target->OnPress(pressPosition);
    // After a release in this same step the hold below is not reached, and the view would miss the
    // movement.
    if (pointer.wentUp) target->OnHold(pointer.position);
  }
  if (pointer.held) {
    if (target) target->OnHold(pointer.position);
    return;
  }
  scroller = nullptr;
  pointer.releasedOn = target;
  // Cleared before the call, so that an action which calls CancelPointer does not also cancel this
  // widget.
  if (target) std::exchange(target, nullptr)->OnRelease(pointer.position);
}

void Canvas::DropHiddenTargets() {
  if (target && !target->IsShown()) std::exchange(target, nullptr)->OnCancel();
  if (scroller && !scroller->IsShown()) scroller = nullptr;
}

}  // namespace kelvantor
