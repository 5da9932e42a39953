/*
 * Small calculations on lists of integers: a weighted draw, extremes, a search and percentage
 * scaling.
 */
#include <algorithm>
#include <numeric>

#include "engine/game_util.h"

namespace kelvantor {

int GameUtil::GetNum(std::span<const int> per) {
  int draw = Random::Range(0, Total(per));
  for (int index = 0; index < std::ssize(per); ++index) {
    // Each weight is taken off until the draw falls below zero. With weights 20, 50 and 30, a draw
    // of 35 becomes 15, then -35, and index 1 is chosen.
    draw -= per[index];
    if (draw < 0) return index;
  }
  return 0;
}

int GameUtil::Min(std::span<const int> nums) {
  return std::accumulate(nums.begin(), nums.end(), 0, std::ranges::min);
}

int GameUtil::Max(std::span<const int> nums) {
  return std::accumulate(nums.begin(), nums.end(), 0, std::ranges::max);
}

int GameUtil::GetNotZeroNum(std::span<const int> nums) {
  const auto found = std::ranges::find_if(nums, [](int num) { return num != 0; });
  // Returns a position, not a value; 0 means either the first entry or that none was found.
  return found == nums.end() ? 0 : static_cast<int>(found - nums.begin());
}

std::vector<int> GameUtil::ListPower(std::span<const int> list, int power) {
  std::vector<int> scaled(list.begin(), list.end());
  // Multiplying before dividing keeps the precision: 150 percent of 5 is 750 / 100 = 7, with the
  // fraction dropped.
  for (int& value : scaled) value = power * value / 100;
  return scaled;
}

}  // namespace kelvantor
