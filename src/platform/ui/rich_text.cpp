#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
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
// Brackets that close what they open, by position.
constexpr std::u32string_view OPENING_BRACKETS = U"（［｛〔〈《「『【〖〘〚｟“‘〝｢([{";
constexpr std::u32string_view CLOSING_BRACKETS = U"）］｝〕〉》」』】〗〙〛｠”’〟｣)]}";
constexpr std::size_t LONGEST_KEPT_TERM = 5;  // characters between the brackets
constexpr std::u32string_view SIGNS = U"+-＋－−±";
constexpr std::u32string_view DECIMAL_POINTS = U".．";
// Longer units first, so that the longest one is taken.
constexpr auto UNITS = std::to_array<std::u32string_view>({
    U"ターン", U"マス", U"方向", U"職種", U"種類", U"％", U"%",  U"‰",  U"℃",  U"°",  U"個",
    U"体",     U"回",   U"種",   U"層",   U"冊",   U"点", U"分", U"秒", U"位", U"日", U"倍",
    U"枚",     U"人",   U"年",   U"月",   U"時",   U"度", U"割", U"匹", U"つ", U"行",
});
// Drawn as one long mark: …… and ――.
constexpr std::u32string_view DOUBLED_MARKS = U"…‥―—";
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

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool Fits(float extent, float width) { return extent <= width + 0.01F; }

// A character to show, as the tags left it; a line feed ends a paragraph.
struct Styled {
  char32_t character;
  float size;
  std::optional<Color> color;
};

// Whether a line may end before a character. A break that the rules for line starts and ends
// forbid is the last resort, and a break inside a run read as one is tried before it.
enum class Break : std::uint8_t { Forbidden, InKeptRun, Allowed };

// Where a line may break: before each character, by the rules for pairs of characters and for
// the runs that are read as one. `width` is the line's, which a kept term must fit in.
class BreakRules {
 public:
  BreakRules(std::span<const Styled> text, float width) : text(text), breaks(text.size()) {
    for (std::size_t i = 1; i < text.size(); ++i) {
      const bool mayBreak = MayBreakBetween(text[i - 1].character, text[i].character);
      breaks[i] = mayBreak ? Break::Allowed : Break::Forbidden;
    }
    for (std::size_t i = 0, numberEnd = 0; i < text.size(); ++i) {
      const char32_t c = text[i].character;
      if (IsDigit(c) && i >= numberEnd) numberEnd = KeepNumber(i);
      if (i > 0 && IsIn(DOUBLED_MARKS, c) && text[i - 1].character == c) Join(i - 1, i + 1);
      if (IsIn(OPENING_BRACKETS, c)) KeepShortTerm(i, width);
    }
  }

  Break Before(std::size_t i) const { return breaks[i]; }

 private:
  char32_t At(std::size_t i) const { return i < text.size() ? text[i].character : U'\0'; }

  // A sign, digits with a decimal point among them, and a unit, from the digit at `first`.
  // Returns the end of the run.
  std::size_t KeepNumber(std::size_t first) {
    std::size_t begin = first;
    if (begin > 0 && IsIn(SIGNS, text[begin - 1].character)) --begin;
    std::size_t end = first + 1;
    while (IsDigit(At(end)) || (IsIn(DECIMAL_POINTS, At(end)) && IsDigit(At(end + 1)))) ++end;
    for (std::u32string_view unit : UNITS) {
      if (Matches(end, unit)) {
        end += unit.size();
        break;
      }
    }
    Join(begin, end);
    return end;
  }

  bool Matches(std::size_t at, std::u32string_view word) const {
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (At(at + k) != word[k]) return false;
    }
    return true;
  }

  // A short term moves whole to the next line, with its brackets, when the next line holds it
  // and the marks that may not start a line after it, such as 」。
  void KeepShortTerm(std::size_t opening, float width) {
    const char32_t open = text[opening].character;
    const char32_t close = CLOSING_BRACKETS[OPENING_BRACKETS.find(open)];
    const std::size_t last = std::min(text.size(), opening + LONGEST_KEPT_TERM + 2);
    float termWidth = Advance(open, text[opening].size);
    for (std::size_t i = opening + 1, depth = 0; i < last; ++i) {
      const char32_t c = text[i].character;
      if (c == U'\n') return;
      termWidth += Advance(c, text[i].size);
      if (c == open) ++depth;
      if (c != close) continue;
      if (depth > 0) {
        --depth;
        continue;
      }
      for (std::size_t next = i + 1;
           next < text.size() && !MayBreakBetween(text[next - 1].character, text[next].character);
           ++next) {
        termWidth += Advance(text[next].character, text[next].size);
      }
      if (i > opening + 1 && Fits(termWidth, width)) Join(opening, i + 1);
      return;
    }
  }

  // A break inside [begin, end) is the last but one resort.
  void Join(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin + 1; i < end; ++i) {
      if (breaks[i] == Break::Allowed) breaks[i] = Break::InKeptRun;
    }
  }

  std::span<const Styled> text;
  std::vector<Break> breaks;
};

// Collects glyphs into lines.
class LineBreaker {
 public:
  LineBreaker(const TextFormat& format, float width) : format(format), width(width) {}

  // `before`: whether the line may end before this character, should it not fit.
  void Add(const Styled& styled, Break before) {
    const float advance = Advance(styled.character, styled.size);
    if (format.wraps && !glyphs.empty() && !Fits(penX + advance, width)) {
      if (styled.character == U' ') return;
      EndLine(BreakPoint(before, advance), styled.size);
    }
    glyphs.push_back({styled.character, penX, styled.size, styled.color});
    breaks.push_back(before);
    penX += advance;
  }

  void NewLine(float size) { EndLine(glyphs.size(), size); }

  // A line break at the very end opens no further line.
  TextLayout Finish() {
    if (!glyphs.empty()) NewLine(0);
    return std::move(layout);
  }

 private:
  // How many glyphs stay on the line when the next, `advance` wide, does not fit: the last break
  // after which the rest of the line and the next fit, the allowed ones first, then those inside
  // kept runs. Where none is left, the line breaks before the next rather than overflow: a line
  // is wider than `width` only when a single character is.
  std::size_t BreakPoint(Break next, float advance) const {
    for (Break least : {Break::Allowed, Break::InKeptRun}) {
      if (next >= least) return glyphs.size();
      for (std::size_t count = glyphs.size() - 1;
           count > 0 && Fits(penX - glyphs[count].x + advance, width); --count) {
        if (breaks[count] >= least) return count;
      }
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
    breaks.erase(breaks.begin(), breaks.begin() + static_cast<std::ptrdiff_t>(count));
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
  std::vector<Break> breaks;  // per glyph: whether the line may break before it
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
  std::vector<Styled> shown;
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
    if (character == U'\n' || character >= U' ') {
      shown.push_back({character, tags.CurrentSize() * scale, tags.CurrentColor()});
    }
  }

  const BreakRules rules(shown, width);
  LineBreaker lines(format, width);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].character == U'\n') {
      lines.NewLine(shown[i].size);
    } else {
      lines.Add(shown[i], rules.Before(i));
    }
  }
  return lines.Finish();
}

}  // namespace kelvantor
