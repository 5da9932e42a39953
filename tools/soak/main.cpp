// Plays the real game on the headless devices, one game for each seed, and reports what goes wrong.

#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

#include "soak/soak_player.h"
#include "usage.h"

namespace {

constexpr std::string_view USAGE =
    "usage: kelvantor_soak FIRST_SEED LAST_SEED\n"
    "Plays a random game for each seed from FIRST_SEED to LAST_SEED, and checks it all the way.";

// Takes the text only if all of it is a number that fits 32 bits. "12x", "-1", an empty text and
// "4294967296" all give nullopt.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  return error == std::errc{} && end == text.end() ? std::optional(seed) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = kelvantor::tools::AnswerOptions(argc, argv, USAGE)) return *code;
  // With a wrong number of arguments both seeds stay empty, so the one test below covers every
  // wrong call.
  const auto first = argc == 3 ? ParseSeed(argv[1]) : std::nullopt;
  const auto last = argc == 3 ? ParseSeed(argv[2]) : std::nullopt;
  if (!first || !last || *first > *last) {
    std::cerr << USAGE << '\n';
    return 2;
  }

  std::int64_t turns = 0;
  int failures = 0;
  // Counts in 64 bits so that a LAST_SEED of 4294967295 can be passed. A 32-bit seed would wrap to
  // 0 there and the loop would not end.
  for (std::uint64_t seed = *first; seed <= *last; ++seed) {
    // Each seed gets a player and game of its own, and a failure ends that seed alone.
    kelvantor::soak::SoakPlayer player(static_cast<std::uint32_t>(seed));
    try {
      player.Play();
    } catch (const std::exception& error) {
      ++failures;
      // Flushed at once, so the report is out even if a later seed brings the whole process down.
      std::cout << "seed " << seed << " failed: " << error.what() << '\n' << std::flush;
    }
    // A failed seed still adds the turns it played before failing.
    turns += player.TurnsPlayed();
  }
  std::cout << turns << " turns played, " << failures << " failures\n";
  return failures == 0 ? 0 : 1;
}
