#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/geometry.h"

namespace kelvantor {

// Where a widget lies in its parent: distances from the parent's edges, and a size. With no size
// it stretches between the edges (a missing one is 0); with a size and no edge it is centred.
struct Place {
  std::optional<float> left;
  std::optional<float> top;
  std::optional<float> right;
  std::optional<float> bottom;
  std::optional<float> width;
  std::optional<float> height;

  Rect Within(const Rect& parent) const;
};

// A rectangle of the interface. Children are drawn over their parent, later ones over earlier.
class Widget {
 public:
  explicit Widget(Place place = {}) : place(place) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  template <class Child = Widget, class... Arguments>
  Child& Add(Place childPlace = {}, Arguments&&... arguments) {
    auto child = std::make_unique<Child>(childPlace, std::forward<Arguments>(arguments)...);
    Child& added = *child;
    Adopt(std::move(child));
    return added;
  }

  // The children are gone at once but freed after the step, so a button may remove its own row.
  void RemoveChildren();

  const std::vector<std::unique_ptr<Widget>>& Children() const { return children; }
  Widget* Parent() const { return parent; }

  // The first descendant of that name, shown or not; throws when there is none.
  template <class Found = Widget>
  Found& Find(std::string_view wanted) {
    return dynamic_cast<Found&>(FindOrThrow(wanted));
  }

  // An inactive widget and all that it holds are neither drawn nor touched.
  void SetActive(bool value) { active = value; }
  bool IsActive() const { return active; }
  bool IsShown() const { return active && (!parent || parent->IsShown()); }

  // On the screen, as of the last layout.
  const Rect& Bounds() const { return bounds; }

  // Moves a widget of fixed size whose parent covers the screen.
  void CenterOn(Vec2 screenPoint);

  // The height that the content asks for at a width.
  virtual float ContentHeight(float width);

  // For the canvas and for containers.
  float HeightAt(float width) { return place.height ? *place.height : ContentHeight(width); }
  void LayOut(const Rect& newBounds);
  void Draw(DrawList& list, const Rect& clip);
  Widget* HitTest(Vec2 point);
  void UpdateAll();
  void FreeRemoved() { removed.clear(); }

  // The pointer goes to the nearest widget around the touched one that takes presses.
  virtual bool TakesPresses() const { return false; }
  virtual bool KeepsDrags() const { return false; }  // otherwise a scroll view may take over
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnHold(Vec2 /*point*/) {}  // every further step
  virtual void OnRelease(Vec2 /*point*/) {}
  virtual void OnCancel() {}

  std::string name;
  Place place;
  bool blocksInput = false;  // the pointer does not reach what lies under it
  bool fitsContent = false;  // takes ContentHeight as its height, as far as its place allows
  bool clipsChildren = false;

 protected:
  virtual void LayOutChildren();
  virtual void Paint(DrawList& /*list*/, const Rect& /*clip*/) {}
  virtual void PaintOverChildren(DrawList& /*list*/, const Rect& /*clip*/) {}
  virtual void Update() {}  // every step while shown, whatever the time scale

 private:
  void Adopt(std::unique_ptr<Widget> child);
  Widget* FindByName(std::string_view wanted);
  Widget& FindOrThrow(std::string_view wanted);

  Widget* parent = nullptr;
  std::vector<std::unique_ptr<Widget>> children;
  std::vector<std::unique_ptr<Widget>> removed;  // only the root's is used
  Rect bounds;
  bool active = true;
};

// Stacks its active children downwards, each at its own or its content's height. `top` and
// `bottom` of a child's place are margins.
class Column : public Widget {
 public:
  explicit Column(Place place = {}, float spacing = 0) : Widget(place), spacing(spacing) {}
  float ContentHeight(float width) override;

  float spacing;

 protected:
  void LayOutChildren() override;

 private:
  template <class Visit>
  float Stack(const Rect& area, Visit visit);
};

// Sets its active children side by side; those with no width share what is left.
class Row : public Widget {
 public:
  explicit Row(Place place = {}, float spacing = 0) : Widget(place), spacing(spacing) {}

  float spacing;
  bool packsLeft = false;  // otherwise a row of fixed widths is centred

 protected:
  void LayOutChildren() override;
};

}  // namespace kelvantor
