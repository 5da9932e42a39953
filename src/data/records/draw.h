#pragma once

#include <iterator>
#include <vector>

#include "platform/random.h"

namespace kelvantor {

// Removes and returns `count` random candidates, or all of them when there are fewer.
inline std::vector<int> DrawFrom(std::vector<int>& candidates, int count) {
  std::vector<int> drawn;
  while (std::ssize(drawn) < count && !candidates.empty()) {
    const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(*pick);
    candidates.erase(pick);
  }
  return drawn;
}

}  // namespace kelvantor
