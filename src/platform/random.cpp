#include "platform/random.h"

#include <random>

namespace kelvantor::Random {
namespace {

std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

void Skip(std::uint64_t draws) { generator.discard(draws); }

int Range(int low, int high) {
  if (high <= low) return low;
  // The standard distributions differ between libraries; scaling a draw does not.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>((generator() * span) >> 32));
}

}  // namespace kelvantor::Random
