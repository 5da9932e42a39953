/*
 * Pads numbers, converts between UTF-8 and UTF-32 and percent-encodes text; the functions build
 * new strings and share no state.
 */
#include "platform/strings.h"

#include <cctype>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace kelvantor {

std::string ZeroPad(int number, int digits) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // A minus sign is not counted as a digit: for -7 and 3, missing is 3 + 1 - 2 = 2, and the zeros
  // go in after the sign, giving "-007".
  const int missing = digits + sign - static_cast<int>(text.size());
  if (missing > 0) text.insert(sign, missing, '0');
  return text;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (true) {
    const auto* const end = text.data() + text.size();
    const auto* const broken = utf8::find_invalid(text.data(), end);
    utf8::unchecked::utf8to32(text.data(), broken, std::back_inserter(characters));
    if (broken == end) return characters;
    characters += U'\uFFFD';
    // Skips one byte, not the whole broken sequence, so valid text right after it survives and the
    // loop always moves on.
    text = {broken + 1, end};
  }
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view HEX = "0123456789ABCDEF";
  constexpr std::string_view MARKS = "-._~";
  std::string escaped;
  for (const char c : text) {
    // isalnum is undefined for negative values other than EOF, and HEX needs indexes from 0 to 15.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 128 && (std::isalnum(byte) || MARKS.find(c) != std::string_view::npos)) {
      escaped += c;
    } else {
      Append(escaped, '%', HEX[byte >> 4], HEX[byte & 15]);
    }
  }
  return escaped;
}

}  // namespace kelvantor
