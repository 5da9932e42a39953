#include "platform/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．・：；？！ー〜～…‥々ゝゞヽヾ゛゜）］｝〕〉》」』】〗〙〛｠＞％”’〟"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ,.:;?!)]}%";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（［｛〔〈《「『【〖〘〚｟＜“‘〝｢([{";
constexpr std::size_t LONGEST_TAG = 32;
constexpr int LARGEST_SIZE = 200;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return number;
}

// The colours and sizes opened so far.
class TagStack {
 public:
  explicit TagStack(const TextFormat& format) : format(format) {}

  // Takes what stands between the angle brackets; false when it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with("color=")) {
      colors.push_back(ParseColor(Value(tag)));
      return true;
    }
    if (!tag.starts_with("size=")) return false;
    const auto size = ParseNumber<int>(Value(tag), 10);
    if (!size) return false;
    sizes.push_back(static_cast<float>(std::clamp(*size, 1, LARGEST_SIZE)) * format.sizeTagScale);
    return true;
  }

  std::optional<Color> CurrentColor() const {
    return colors.empty() ? std::nullopt : colors.back();
  }
  float CurrentSize() const { return sizes.empty() ? format.size : sizes.back(); }

 private:
  static bool Close(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  static std::string_view Value(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  // #rrggbb, #rrggbbaa or a name from the palette. Anything else leaves the colour as it is.
  std::optional<Color> ParseColor(std::string_view name) const {
    if (name.starts_with('#')) {
      const auto hex = ParseNumber<std::uint32_t>(name.substr(1), 16);
      if (hex && name.size() == 7) return Color::Hex(*hex);
      if (hex && name.size() == 9)
        return Color::Hex(*hex >> 8, static_cast<float>(*hex & 255) / 255);
    }
    const auto found = std::ranges::find(format.palette, name, &NamedColor::name);
    return found == format.palette.end() ? CurrentColor() : found->color;
  }

  const TextFormat& format;
  std::vector<std::optional<Color>> colors;
  std::vector<float> sizes;
};

bool IsWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= U'Ａ' && c <= U'Ｚ');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  return NEVER_STARTS_LINE.find(after) == std::u32string_view::npos &&
         NEVER_ENDS_LINE.find(before) == std::u32string_view::npos &&
         !(IsWordCharacter(before) && IsWordCharacter(after));
}

// Collects glyphs into lines.
class LineBreaker {
 public:
  LineBreaker(const TextFormat& format, float width) : format(format), width(width) {}

  void Add(char32_t character, float size, std::optional<Color> color) {
    const float advance = Advance(character, size);
    if (format.wraps && !glyphs.empty() && penX + advance > width + 0.01F) {
      if (character == U' ') return;
      EndLine(BreakPoint(character), size);
    }
    glyphs.push_back({character, penX, size, color});
    penX += advance;
  }

  void NewLine(float size) { EndLine(glyphs.size(), size); }

  // A line break at the very end opens no further line.
  TextLayout Finish() {
    if (!glyphs.empty()) NewLine(0);
    return std::move(layout);
  }

 private:
  // How many glyphs stay on the line when `next` does not fit.
  std::size_t BreakPoint(char32_t next) const {
    for (std::size_t count = glyphs.size(); count > 0; --count) {
      if (MayBreakBetween(glyphs[count - 1].character, next)) return count;
      next = glyphs[count - 1].character;
    }
    return glyphs.size();
  }

  void EndLine(std::size_t count, float sizeIfEmpty) {
    const auto end = glyphs.begin() + static_cast<std::ptrdiff_t>(count);
    TextLine line{.glyphs = {glyphs.begin(), end},
                  .top = layout.size.y,
                  .width = end == glyphs.end() ? penX : end->x,
                  .largestSize = count == 0 ? sizeIfEmpty : 0};
    glyphs.erase(glyphs.begin(), end);
    for (Glyph& carried : glyphs) carried.x -= line.width;
    penX -= line.width;

    const float indent = (width - line.width) * static_cast<float>(format.align) / 2;
    for (Glyph& glyph : line.glyphs) {
      glyph.x += indent;
      line.largestSize = std::max(line.largestSize, glyph.size);
    }
    line.height = line.largestSize * format.lineHeight;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + line.height};
    layout.lines.push_back(std::move(line));
  }

  const TextFormat& format;
  float width;
  TextLayout layout;
  std::vector<Glyph> glyphs;
  float penX = 0;
};

}  // namespace

float Advance(char32_t character, float size) {
  const bool halfWidth = character < 0x80 || (character >= 0xFF61 && character <= 0xFF9F);
  return halfWidth ? size / 2 : size;
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, float width, float scale) {
  const std::u32string decoded = Decode(text);
  const std::u32string_view characters = decoded;
  TagStack tags(format);
  LineBreaker lines(format, width);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t character = characters[i];
    if (character == U'<') {
      const std::size_t length = characters.substr(i + 1, LONGEST_TAG).find(U'>');
      if (length != std::u32string_view::npos &&
          tags.Apply(Encode(characters.substr(i + 1, length)))) {
        i += length + 1;
        continue;
      }
    }
    const float size = tags.CurrentSize() * scale;
    if (character == U'\n') {
      lines.NewLine(size);
    } else if (character >= U' ') {
      lines.Add(character, size, tags.CurrentColor());
    }
  }
  return lines.Finish();
}

}  // namespace kelvantor
