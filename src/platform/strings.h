#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace kelvantor {

// Adds texts and decimal numbers to the end of `text`.
template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
  const auto add = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  };
  (add(pieces), ...);
}

// Joins texts and decimal numbers: Cat("Lv.", 3).
template <class... Pieces>
std::string Cat(const Pieces&... pieces) {
  std::string text;
  Append(text, pieces...);
  return text;
}

// ZeroPad(7, 3) is "007".
std::string ZeroPad(int number, int digits);

// The characters of a UTF-8 text; a broken byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace kelvantor
