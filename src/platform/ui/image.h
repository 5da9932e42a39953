/*
 * Two widgets that add a box or a picture to the draw list, and skip it when it would be
 * invisible.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/widget.h"

namespace kelvantor {

// A filled, bordered box that blocks what lies under it.
class Panel : public Widget {
 public:
  Panel(Place place, const BoxStyle& style) : Widget(place), style(style) { blocksInput = true; }

  BoxStyle style;

 protected:
  void Paint(DrawList& list, const Rect& clip) override {
    // A second fill colour or a border is reason enough to draw, even when the main fill is
    // transparent.
    if (style.fill.a > 0 || style.fillBottom || style.border.a > 0) {
      list.push_back({clip, DrawBox{Bounds(), style}});
    }
  }
};

class Image : public Widget {
 public:
  Image(Place place, std::string_view picture, Fit fit = Fit::Contain)
      : Widget(place), picture(picture), fit(fit) {}

  std::string picture;  // named as in DrawPicture
  Fit fit;
  Color color = WHITE;
  bool mirrored = false;
  float rotation = 0;

 protected:
  void Paint(DrawList& list, const Rect& clip) override {
    if (picture.empty() || color.a <= 0) return;
    // A covering picture may be larger than its bounds, so it is clipped to them; other fits keep
    // the clip they were given.
    list.push_back({fit == Fit::Cover ? clip.Intersect(Bounds()) : clip,
                    DrawPicture{picture, Bounds(), fit, color, mirrored, rotation}});
  }
};

}  // namespace kelvantor
