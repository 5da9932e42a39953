#pragma once

#include <cstdint>
#include <iterator>

// The game's one generator. The same seed gives the same draws on every machine.
namespace kelvantor::Random {

void Seed(std::uint32_t seed);

// From `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);

// Leaves the generator as `draws` calls of Range over ranges that are not empty would.
void Skip(std::uint64_t draws);

// True `percent` times in a hundred. Always draws, even for a sure outcome.
inline bool Chance(int percent) { return Range(0, 100) < percent; }

// One entry of a list; throws when the list is empty.
template <class List>
const auto& Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace kelvantor::Random
