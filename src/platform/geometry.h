/*
 * Supplies vector arithmetic and axis-aligned rectangles as plain values. A rectangle keeps one
 * corner and a size, and works out its far edges when asked. A size of zero or less means empty,
 * which lets an intersection report that nothing is shared without a separate result.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace kelvantor {

// A point or a size: in world units with y upwards, or in screen units with y downwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  float Length() const { return std::hypot(x, y); }
  bool operator==(const Vec2&) const = default;
};

// Goes at most `reach` towards `target`, and lands on it exactly in spite of rounding.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float reach) {
  const float distance = (target - from).Length();
  // From (0, 0) towards (3, 4) with a reach of 2, the factor is 2 / 5 and the result (1.2, 1.6).
  // With a reach of zero, the tolerance also keeps a zero distance out of the division.
  return distance <= reach + 1e-4F ? target : from + (target - from) * (reach / distance);
}

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 point) const {
    // The right and bottom edges are outside, so a point on the line between two adjoining
    // rectangles belongs to just one.
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  constexpr Rect Inset(float margin) const {
    return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
  }
  constexpr Rect Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Spans 0 to 10 and 15 to 20 give a width of 10 - 15 = -5, which Empty catches; rectangles
    // that merely touch give 0 and do not overlap.
    return {left, top, std::min(Right(), other.Right()) - left,
            std::min(Bottom(), other.Bottom()) - top};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersect(other).Empty(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace kelvantor
