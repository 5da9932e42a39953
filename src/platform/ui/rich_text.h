#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kelvantor {

struct NamedColor {
  std::string_view name;
  Color color;
};

enum class Align { Start, Center, End };

struct TextFormat {
  float size = 20;
  float lineHeight = 1.3F;  // in multiples of a line's largest size
  Align align = Align::Start;
  bool wraps = true;
  float sizeTagScale = 1;               // applied to the numbers of <size=…> tags
  std::span<const NamedColor> palette;  // the names that <color=…> knows, besides #rrggbb[aa]
};

struct Glyph {
  char32_t character;
  float x;
  float size;
  std::optional<Color> color;  // set by a tag
};

// Its glyphs share one baseline; the em square of the largest is centred in the line's height.
struct TextLine {
  std::vector<Glyph> glyphs;
  float top = 0;
  float height = 0;
  float width = 0;
  float largestSize = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Vec2 size;  // the widest line, and all lines together
};

// The font has a fixed pitch, so text is laid out without it: half an em or a whole one.
float Advance(char32_t character, float size);

// Breaks tagged text into lines within `width`, by the Japanese rules for line starts and ends.
// Knows nested <color=…> and <size=…>; anything else in angle brackets is shown as it stands.
// `scale` multiplies every size.
TextLayout LayOutText(std::string_view text, const TextFormat& format, float width,
                      float scale = 1);

}  // namespace kelvantor
