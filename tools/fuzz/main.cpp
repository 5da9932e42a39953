// Feeds the game damaged records, signed so that they get past the hashes, and plays whatever it
// accepts; or feeds the text layout wild tags. A case follows from its number alone.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "fuzz/mutations.h"
#include "platform/random.h"
#include "scenes/theme.h"
#include "soak/soak_player.h"
#include "support/fighter.h"
#include "support/late_save.h"
#include "usage.h"

namespace kelvantor::fuzz {
namespace {

using Save = PreferenceFile::Entries;

constexpr std::string_view USAGE =
    "usage: kelvantor_fuzz RECORD_KEY|RichText SECONDS [FIRST_CASE]\n"
    "Loads and plays damaged copies of one record of a save, or lays out wild text, for SECONDS.";

// Late in the game, with a few results, and closed in the middle of a fight.
Save MakeSoundSave() {
  // Seeds the game's random numbers before the driver starts, so that each run of the tool damages
  // the same save and a case number keeps its meaning.
  Random::Seed(1);
  GameDriver game;
  game.LaunchToMenu(FillLateProgress);
  FillLateResults(Game(), 1);
  Game().saveUtil.SaveRankingData();
  for (const char* button : {"Dungeon", "Dungeon5Button", "DungeonStart"}) game.Tap(button);
  game.Settle();
  FightOneMove(game);
  game.Settle();
  game.CloseWindow();
  return game.devices.saveFile.entries;
}

Save Signed(Save save) {
  MemoryFile file;
  file.entries = std::move(save);
  Preferences store(file);
  SavedRecords records;
  const SaveUtil saveUtil(store, records);
  file.entries["Hash1"] = saveUtil.GetSystemDataHash();
  file.entries["Hash2"] = saveUtil.GetDungeonDataHash();
  // A plain return does not move a member out of a local, so without std::move the whole save
  // would be copied.
  return std::move(file.entries);
}

// Works on its own copy of the save, so that no case builds on the damage of the one before.
// Signing has to follow the damage, or the hashes would belong to the old text. The key must be in
// the save, since at() throws otherwise; Run checks that first.
void TryRecord(Save save, const std::string& key, std::uint32_t number) {
  std::mt19937 chance(number);
  save.at(key) = DamageJson(save.at(key), chance);
  soak::SoakPlayer(number).PlayFrom(Signed(std::move(save)));
}

void TryRichText(std::uint32_t number) {
  std::mt19937 chance(number);
  TextFormat format = theme::Body().format;
  format.wraps = chance() % 4 != 0;
  format.align = static_cast<Align>(chance() % 3);
  // The width runs from -20 to 579, so zero and negative ones occur too. The cast comes before the
  // subtraction because chance() is unsigned: 5 - 20 would wrap round to a huge number instead of
  // giving -15.
  LayOutText(WildRichText(chance), format, static_cast<float>(chance() % 600) - 20);
}

// Returns 0 if no case threw and 1 if some did. An unknown target throws out of here, which main
// turns into 2.
int Run(const std::string& target, std::chrono::seconds length, std::uint32_t first) {
  const Save save = MakeSoundSave();
  if (target != "RichText" && !save.contains(target)) throw std::runtime_error("no such target");
  const auto end = std::chrono::steady_clock::now() + length;
  std::uint32_t number = first;
  int failures = 0;
  // The clock is read after the case, so at least one runs: with 0 seconds and a first case of
  // 1234, case 1234 is replayed alone.
  do {
    try {
      target == "RichText" ? TryRichText(number) : TryRecord(save, target, number);
    } catch (const std::exception& error) {
      ++failures;
      // Flushed at once, so that the line is kept should a later case end the process.
      std::cout << "case " << number << " failed: " << error.what() << '\n' << std::flush;
    }
    ++number;
  } while (std::chrono::steady_clock::now() < end);
  std::cout << target << ": " << number - first << " cases, " << failures << " failures\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kelvantor::fuzz

int main(int argc, char** argv) {
  using kelvantor::fuzz::USAGE;
  if (const auto code = kelvantor::tools::AnswerOptions(argc, argv, USAGE)) return *code;
  try {
    if (argc < 3 || argc > 4) throw std::runtime_error("wrong number of arguments");
    // Text that is no number makes stoi or stoul throw, which ends in the usage and a 2, as a
    // wrong count of arguments does.
    return kelvantor::fuzz::Run(argv[1], std::chrono::seconds(std::stoi(argv[2])),
                                argc > 3 ? std::stoul(argv[3]) : 0);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n' << USAGE << '\n';
    return 2;
  }
}
