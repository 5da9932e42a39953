#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kelvantor {

struct TextLayout;

struct BoxStyle {
  Color fill = CLEAR;
  std::optional<Color> fillBottom;  // makes the fill a vertical gradient
  Color border = CLEAR;
  float borderWidth = 0;
  float radius = 0;

  bool operator==(const BoxStyle&) const = default;
};

// How a picture takes a rectangle of another shape.
enum class Fit { Stretch, Contain, Cover };

struct DrawBox {
  Rect rect;
  BoxStyle style;

  bool operator==(const DrawBox&) const = default;
};

struct DrawPicture {
  // A file under assets/art without its ending, then optional variant tags: "player/up#a,sword".
  std::string picture;
  Rect rect;
  Fit fit = Fit::Stretch;
  Color tint = WHITE;
  bool mirrored = false;
  float rotation = 0;               // degrees, anticlockwise about the centre
  float scale = 1;                  // about the centre; unlike a change of `rect`, cheap to animate
  std::optional<Vec2> worldOrigin;  // a sprite's: where its camera puts the world's (0, 0)

  bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
  std::shared_ptr<const TextLayout> layout;
  Vec2 origin;          // the layout's upper left corner
  Color color = WHITE;  // of untagged characters; its alpha applies to all
  bool outlined = false;

  bool operator==(const DrawText&) const = default;
};

struct DrawCommand {
  Rect clip;
  std::variant<DrawBox, DrawPicture, DrawText> shape;

  bool operator==(const DrawCommand&) const = default;
};

// One picture of the screen, back to front, in screen units. Equal lists look the same, which is
// how the window knows that it need not draw.
using DrawList = std::vector<DrawCommand>;

}  // namespace kelvantor
