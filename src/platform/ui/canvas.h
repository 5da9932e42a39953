#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/ui/widget.h"

namespace kelvantor {

class ScrollView;

struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel };

  Kind kind;
  Vec2 position;
  float notches = 0;  // of the wheel, positive away from the player
};

// The one pointer, finger or mouse, as this step sees it.
struct Pointer {
  Vec2 position;
  bool wentDown = false;
  bool held = false;
  bool wentUp = false;
  bool onWidget = false;               // this press began on a widget that blocks input
  bool scrolled = false;               // this press has dragged a scroll view
  const Widget* releasedOn = nullptr;  // what took this step's release: to compare, as it may go
};

// The screen's widgets and the routing of the pointer to them. The screen is always 540 units wide,
// with y downwards; its height follows the window's shape from 9:16 to 9:20.
class Canvas {
 public:
  static constexpr float WIDTH = 540;
  static constexpr float MIN_HEIGHT = 960;
  static constexpr float MAX_HEIGHT = 1200;

  // Adds a ready-dressed widget to a parent.
  using Template = std::function<Widget&(Widget& parent)>;

  Canvas() = default;

  // The screen's height in a window of that shape.
  static float HeightFor(float windowWidth, float windowHeight);

  const Rect& Bounds() const { return screen; }
  const Pointer& GetPointer() const { return pointer; }

  // The scene's widgets, and above them those that outlast it.
  Widget& Content() { return content; }
  Widget& Overlay() { return overlay; }

  template <class Found = Widget>
  Found& Find(std::string_view name) {
    return root.Find<Found>(name);
  }

  void AddTemplate(const std::string& name, Template make) { templates[name] = std::move(make); }
  template <class Made = Widget>
  Made& Instantiate(const std::string& name, Widget& parent) {
    return dynamic_cast<Made&>(templates.at(name)(parent));
  }

  // An empty layer above the scene's widgets; it closes when its owner is hidden.
  Widget& OpenPopup(const Widget& owner);
  void ClosePopup();

  // Brings every shown widget's bounds up to date.
  void LayOut() { root.LayOut(screen); }
  Widget& Root() { return root; }

  // For the owner of the devices.
  void FitShape(float windowWidth, float windowHeight);
  void Push(const PointerEvent& event) { events.push_back(event); }

  // For the application.
  void HandleInput();
  void CancelPointer();
  void EndStep();
  void Draw(DrawList& list);
  void Clear();

 private:
  void TakeEvents();
  void BeginPress();
  void ContinuePress();
  void DropHiddenTargets();

  Rect screen{0, 0, WIDTH, MIN_HEIGHT};
  Widget root;
  Widget& content = root.Add();
  Widget& popup = root.Add();
  Widget& overlay = root.Add();
  const Widget* popupOwner = nullptr;
  std::map<std::string, Template> templates;

  std::deque<PointerEvent> events;
  Pointer pointer;
  Vec2 pressPosition;
  Widget* target = nullptr;        // gets the rest of this press
  ScrollView* scroller = nullptr;  // takes the press over if it becomes a drag
};

}  // namespace kelvantor
