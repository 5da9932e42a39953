#pragma once

// Help entries are written as rows and split into Setting's parallel tables at compile time.
// Include this header only from the help tables.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#define EM(words) "<color=orange>" words "</color>"

namespace kelvantor {

struct HelpEntry {
  std::string_view name;
  int show = 0;
  std::string_view desc;
};

template <typename Field, std::size_t N>
constexpr std::array<Field, N> Column(const HelpEntry (&entries)[N], Field HelpEntry::*field) {
  std::array<Field, N> column{};
  std::ranges::transform(entries, column.begin(), field);
  return column;
}

}  // namespace kelvantor
