#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/rich_text.h"
#include "platform/ui/widget.h"

namespace kelvantor {

struct TextStyle {
  TextFormat format;
  Color color = WHITE;
  Align verticalAlign = Align::Start;
  bool shrinksToFit = false;
  bool outlined = false;
};

// Rich text. It is laid out only when it has changed and is about to be measured or drawn.
class Text : public Widget {
 public:
  Text(Place place, const TextStyle& style, std::string_view text = {});

  void SetText(std::string_view newText);
  const std::string& GetText() const { return text; }

  void SetFontSize(float size);
  void SetAlignment(Align horizontal, Align vertical);

  float ContentHeight(float width) override;

  // Whether, as last laid out, some of it lies outside its bounds.
  bool Overflows();

  Color color;

 protected:
  void Paint(DrawList& list, const Rect& clip) override;

 private:
  const TextLayout& LayoutFor(Vec2 room);

  TextStyle style;
  std::string text;
  std::shared_ptr<const TextLayout> layout;
  Vec2 layoutRoom;
};

}  // namespace kelvantor
