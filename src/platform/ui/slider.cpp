#include "platform/ui/slider.h"

#include <algorithm>

namespace kelvantor {

Slider::Slider(Place place, const SliderStyle& style) : Widget(place), style(style) {
  blocksInput = style.handleSize > 0;
}

void Slider::OnPress(Vec2 point) {
  const Rect track = Track();
  // A handle as wide as the slider leaves no track to slide along: either half picks an end.
  if (track.width <= 0) {
    value = point.x < track.x ? 0 : 1;
    return;
  }
  value = std::clamp((point.x - track.x) / track.width, 0.0F, 1.0F);
}

void Slider::Paint(DrawList& list, const Rect& clip) {
  const Rect track = Track();
  list.push_back({clip, DrawBox{track, style.track}});

  // The fill is the whole bar cut short, so that its ends keep their shape.
  const Rect bar = track.Inset(style.track.borderWidth);
  Rect filled = bar;
  filled.width *= std::clamp(value, 0.0F, 1.0F);
  if (filled.Overlaps(clip)) list.push_back({clip.Intersect(filled), DrawBox{bar, style.fill}});

  if (style.handleSize > 0) {
    const Vec2 center{filled.Right(), track.Center().y};
    list.push_back(
        {clip, DrawBox{Rect::Around(center, {style.handleSize, style.handleSize}), style.handle}});
  }
}

Rect Slider::Track() const {
  const float height = style.trackHeight > 0 ? style.trackHeight : Bounds().height;
  return Rect::Around(Bounds().Center(),
                      {std::max(0.0F, Bounds().width - style.handleSize), height});
}

}  // namespace kelvantor
