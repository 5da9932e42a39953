/*
 * Runs the widget tree: each pass starts at one widget and works down through its children. Layout
 * turns places into screen bounds, which drawing and hit testing then read, so a changed place
 * shows only after the next layout. Column and Row replace the placing of children with their own,
 * while the other passes stay the same.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <stdexcept>

#include "platform/strings.h"

namespace kelvantor {
namespace {

struct Span {
  float start;
  float length;
};

// Works along one axis. In a parent from 0 to 100 with edges 10 and 20, no length gives 10 to 80,
// and a length of 30 is centred between the edges, from 30 to 60. With only the far edge of 20,
// that length runs from 50 to 80.
Span Resolve(Span parent, std::optional<float> before, std::optional<float> after,
             std::optional<float> length) {
  const float room = parent.length - before.value_or(0) - after.value_or(0);
  const float start = parent.start + before.value_or(0);
  if (!length) return {start, room};
  if (before.has_value() == after.has_value()) return {start + (room - *length) / 2, *length};
  return {before ? start : start + room - *length, *length};
}

}  // namespace

Rect Place::Within(const Rect& parent) const {
  const Span across = Resolve({parent.x, parent.width}, left, right, width);
  const Span down = Resolve({parent.y, parent.height}, top, bottom, height);
  return {across.start, down.start, across.length, down.length};
}

// Ownership moves to the root, whose FreeRemoved ends their lives, so a child whose own code led
// here stays valid until then.
void Widget::RemoveChildren() {
  Widget* root = this;
  while (root->parent) root = root->parent;
  for (auto& child : children) {
    child->active = false;
    root->removed.push_back(std::move(child));
  }
  children.clear();
}

// Needs a width and a height, since value() throws without them. With `right` or `bottom` also
// set, Resolve would centre between the edges instead.
void Widget::CenterOn(Vec2 screenPoint) {
  place.left = screenPoint.x - place.width.value() / 2;
  place.top = screenPoint.y - place.height.value() / 2;
}

float Widget::ContentHeight(float width) {
  float tallest = 0;
  for (const auto& child : children) {
    if (!child->active) continue;
    const Place& at = child->place;
    const float height = child->HeightAt(at.Within({0, 0, width, 0}).width);
    tallest = std::max(tallest, at.top.value_or(0) + height + at.bottom.value_or(0));
  }
  return tallest;
}

void Widget::LayOut(const Rect& newBounds) {
  bounds = newBounds;
  LayOutChildren();
}

void Widget::LayOutChildren() {
  for (const auto& child : children) {
    if (!child->active) continue;
    Rect area = child->place.Within(bounds);
    if (child->fitsContent) {
      Place fitted = child->place;
      fitted.height = std::min(area.height, child->ContentHeight(area.width));
      // Resolving again with the fitted height keeps the widget at its edge: content 40 high with
      // only `bottom` at 10 in a parent of 100 lies from 50 to 90.
      area = fitted.Within(bounds);
    }
    child->LayOut(area);
  }
}

void Widget::Draw(DrawList& list, const Rect& clip) {
  if (!active) return;
  const bool visible = bounds.Overlaps(clip);
  if (visible) Paint(list, clip);
  const Rect inner = clipsChildren ? clip.Intersect(bounds) : clip;
  // Children are drawn even when this widget is out of view, as they may reach beyond its bounds.
  for (const auto& child : children) child->Draw(list, inner);
  if (visible) PaintOverChildren(list, clip);
}

Widget* Widget::HitTest(Vec2 point) {
  const bool inside = bounds.Contains(point);
  if (!active || (clipsChildren && !inside)) return nullptr;
  // Goes from last to first, because later children are drawn on top.
  for (std::size_t i = children.size(); i-- > 0;) {
    if (Widget* hit = children[i]->HitTest(point)) return hit;
  }
  return inside && blocksInput ? this : nullptr;
}

void Widget::UpdateAll() {
  if (!active) return;
  Update();
  // An update may add or remove widgets, which an iterator would not survive.
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateAll();
}

void Widget::Adopt(std::unique_ptr<Widget> child) {
  child->parent = this;
  children.push_back(std::move(child));
}

Widget* Widget::FindByName(std::string_view wanted) {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Widget* found = child->FindByName(wanted)) return found;
  }
  return nullptr;
}

Widget& Widget::FindOrThrow(std::string_view wanted) {
  if (Widget* found = FindByName(wanted)) return *found;
  throw std::out_of_range(Cat("no widget ", wanted));
}

// Tells `visit` where each active child goes, and returns the height of them all.
template <class Visit>
float Column::Stack(const Rect& area, Visit visit) {
  float y = area.y;
  float gap = 0;
  for (const auto& child : Children()) {
    if (!child->IsActive()) continue;
    Rect slot = child->place.Within(area);
    // The gap is 0 before the first child and `spacing` afterwards, so heights 20 and 30 with
    // spacing 8 start at 0 and 28 and total 58.
    slot.y = y + std::exchange(gap, spacing) + child->place.top.value_or(0);
    slot.height = child->HeightAt(slot.width);
    visit(*child, slot);
    y = slot.Bottom() + child->place.bottom.value_or(0);
  }
  return y - area.y;
}

float Column::ContentHeight(float width) {
  return Stack({0, 0, width, 0}, [](Widget&, const Rect&) {});
}

void Column::LayOutChildren() {
  Stack(Bounds(), [](Widget& child, const Rect& slot) { child.LayOut(slot); });
}

void Row::LayOutChildren() {
  // Every child takes off one spacing, the first included, so one is added beforehand. With width
  // 300, spacing 10, one child of 100 and two sharers, 180 is left, or 90 each.
  float free = Bounds().width + spacing;
  float sharers = 0;
  for (const auto& child : Children()) {
    if (!child->IsActive()) continue;
    free -= spacing + child->place.width.value_or(0);
    if (!child->place.width) ++sharers;
  }
  float x = Bounds().x + (sharers == 0 && !packsLeft ? free / 2 : 0);
  for (const auto& child : Children()) {
    if (!child->IsActive()) continue;
    Rect slot = child->place.Within(Bounds());
    slot.x = x;
    // The fallback is computed for fixed widths too, so the divisor is kept from being zero.
    slot.width = child->place.width.value_or(free / std::max(sharers, 1.0F));
    child->LayOut(slot);
    x = slot.Right() + spacing;
  }
}

}  // namespace kelvantor
