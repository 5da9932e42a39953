/*
 * Keeps one finished layout of the text and shares it between measuring, overflow checks and
 * painting. Setters that affect the layout drop it, and LayoutFor builds it again when it is next
 * needed for a given room.
 */
#include "platform/ui/text.h"

#include <limits>
#include <utility>

namespace kelvantor {
namespace {

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr float SMALLEST_FONT_SIZE = 10;

bool Fits(const TextLayout& layout, Vec2 room) {
  return layout.size.x <= room.x + 0.5F && layout.size.y <= room.y + 0.5F;
}

}  // namespace

Text::Text(Place place, const TextStyle& style, std::string_view text)
    : Widget(place), color(style.color), style(style), text(text) {}

void Text::SetText(std::string_view newText) {
  if (text == newText) return;
  text = newText;
  layout.reset();
}

void Text::SetFontSize(float size) {
  style.format.size = size;
  layout.reset();
}

void Text::SetAlignment(Align horizontal, Align vertical) {
  style.format.align = horizontal;
  style.verticalAlign = vertical;
  layout.reset();
}

float Text::ContentHeight(float width) { return LayoutFor({width, UNBOUNDED}).size.y; }

bool Text::Overflows() {
  const Vec2 room{Bounds().width, Bounds().height};
  return !Fits(LayoutFor(room), room);
}

void Text::Paint(DrawList& list, const Rect& clip) {
  if (text.empty() || color.a <= 0) return;
  const Rect& area = Bounds();
  const float slack = area.height - LayoutFor({area.width, area.height}).size.y;
  // Start, Center and End count as 0, 1 and 2, so none, half or all of the slack goes above the
  // text.
  const Vec2 origin{area.x, area.y + slack * static_cast<float>(style.verticalAlign) / 2};
  list.push_back({clip, DrawText{layout, origin, color, style.outlined}});
}

const TextLayout& Text::LayoutFor(Vec2 room) {
  if (layout && layoutRoom.x == room.x) {
    // The height matters only to a text that has to shrink for it.
    const bool fitsUnshrunk = layoutRoom.y == UNBOUNDED && layout->size.y <= room.y + 0.5F;
    // A layout made without a height limit is the one that shrinking would arrive at anyway if it
    // fits this room, so measuring and then painting can share it.
    if (!style.shrinksToFit || layoutRoom.y == room.y || fitsUnshrunk) return *layout;
  }
  float size = style.format.size;
  TextLayout fresh = LayOutText(text, style.format, room.x);
  // From size 20 the tries are 19, 18 and so on down to 10, at scales from 0.95 to 0.5. Text that
  // is still too large at 10 keeps that last layout.
  while (style.shrinksToFit && !Fits(fresh, room) && --size >= SMALLEST_FONT_SIZE) {
    fresh = LayOutText(text, style.format, room.x, size / style.format.size);
  }
  layout = std::make_shared<const TextLayout>(std::move(fresh));
  layoutRoom = room;
  return *layout;
}

}  // namespace kelvantor
