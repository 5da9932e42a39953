/*
 * Leads one seeded game from its launch through several rounds of hub and dungeon. Play starts
 * from drawn progress or a fresh game; PlayFrom takes a given save and plays more briefly, without
 * the strict checks. The loops for hub and dungeon call AfterFrame after each step, which counts
 * turns, ends videos and, if strict, checks the state and throws in pauses and quits. Those two
 * save the game and compare the save with memory.
 */
#include "soak/soak_player.h"

#include <stdexcept>
#include <utility>

#include "platform/random.h"
#include "player/player.h"
#include "soak/checks.h"
#include "support/late_save.h"

namespace kelvantor::soak {
namespace {

constexpr int RUNS_PER_SEED = 4;
constexpr int FIRST_HUB_TAPS = 400;
constexpr int LATER_HUB_TAPS = 60;
// One pause in this many calls of AfterFrame on average, in the dungeon; in the hub the number is
// divided by 20.
constexpr int FRAMES_PER_PAUSE = 6000;
constexpr int FRAMES_PER_QUIT = 6000;

// The price serves as the progress an item needs: at progress 3, rows priced 3 or less go into the
// stock.
void AddUnlocked(std::vector<ItemData>& stock, const auto& table, int progress) {
  for (const ItemSetting& row : table) {
    if (row.price <= progress) stock.emplace_back(row.type, row.id);
  }
}

std::vector<ItemData> UnlockedItems(int progress) {
  std::vector<ItemData> stock;
  AddUnlocked(stock, Setting::potionSettings, progress);
  AddUnlocked(stock, Setting::scrollSettings, progress);
  AddUnlocked(stock, Setting::wandSettings, progress);
  AddUnlocked(stock, Setting::swordSettings, progress);
  AddUnlocked(stock, Setting::shieldSettings, progress);
  AddUnlocked(stock, Setting::ringSettings, progress);
  return stock;
}

}  // namespace

// The seed sets the player's choices, the game's clock and Random, so a seed that failed can be
// played again. It is widened to 64 bits before the multiplication, as the product soon outgrows
// 32.
SoakPlayer::SoakPlayer(std::uint32_t seed) : whim(seed) {
  // The game seeds itself from the clock.
  game.devices.now.milliseconds += std::int64_t{seed} * 7'654'321;
  Random::Seed(seed);
}

// BrowseHub and PlayRun both end in the hub, which is where EnterDungeon has to start.
void SoakPlayer::Play() {
  Begin();
  for (int run = 0; run < RUNS_PER_SEED; ++run) {
    BrowseHub(run == 0 ? FIRST_HUB_TAPS : LATER_HUB_TAPS);
    EnterDungeon();
    PlayRun();
  }
  // Ends with one more save and comparison, whatever chance did before.
  PauseAndResume();
}

void SoakPlayer::PlayFrom(PreferenceFile::Entries save) {
  constexpr int BRIEFLY = 25;
  // AfterFrame still stops on a trapped error, but leaves out the state checks, pauses and quits.
  strict = false;
  movesPerRun = BRIEFLY;
  // The entries must be in place before Launch, so that the game starts with them.
  game.devices.saveFile.entries = std::move(save);
  game.Launch();
  if (!Game().dataCheck) return;
  ReturnToMainMenu();
  game.Tap("Continue");
  BrowseHub(2 * BRIEFLY);
  EnterDungeon();
  PlayRun();
}

void SoakPlayer::Begin() {
  // One seed in twelve, on average, starts without any drawn progress.
  if (OneIn(12)) return game.Launch();
  game.LaunchToMenu([this](SystemData& system) { DrawProgress(system); });
}

// Fills in late progress first and then overwrites parts of it by chance, so the order matters.
// The result lies anywhere between the early and the late game.
void SoakPlayer::DrawProgress(SystemData& system) {
  FillLateProgress(system);
  system.progressStory = 1 + Draw(Setting::STORY_DUNGEON_NUM);
  for (const Medal medal : Values<Medal>()) {
    const bool ofTheStory = medal <= Medal::Dungeon6;
    // Medals of the story follow the progress: at 3, those with index 0 to 3 are found. The others
    // are found half the time.
    system.medalFound[medal] = ofTheStory ? Index(medal) <= system.progressStory : OneIn(2);
  }
  system.bloodStone = Draw(12);
  for (auto& grave : system.exdDungeons) {
    if (OneIn(2)) grave.reset();
  }

  // The memoir is chosen before the box is filled, because it decides how many items the box
  // holds.
  const MemoirData& worn = system.memoirs.at(Draw(system.memoirs.size()));
  system.selectedMemoirUid = worn.uid;
  const std::vector<ItemData> stock = UnlockedItems(system.progressStory);
  system.itemBox.clear();
  while (std::ssize(system.itemBox) < worn.ItemBoxSize()) {
    system.itemBox.push_back(stock.at(Draw(stock.size())));
  }
  // Comes last, since worn refers to an element of the list. The choice itself is kept by uid, not
  // by position.
  system.SortMemoir();
}

void SoakPlayer::AfterFrame() {
  if (Game().player->errorHappen) throw std::runtime_error("the game trapped an error");
  // Counts a step of exactly one, so a jump, such as from turn 42 back to 1 in a new run, is not
  // taken for a turn played.
  if (game.Turn() == lastTurn + 1) ++turnsPlayed;
  lastTurn = game.Turn();
  game.devices.sounds.clear();
  // A video is left running for some frames, then ends with one of three results, drawn as 0 to 2.
  if (game.devices.playingVideo && OneIn(3))
    game.devices.EndVideo(static_cast<ShowResult>(Draw(3)));

  if (!strict) return;
  CheckState();
  // The hub gets one call for each tap, far fewer than the dungeon with its frames. Dividing by 20
  // makes a pause or quit come once in 300 calls there.
  const int hurry = Game().displayTitle ? 20 : 1;
  if (OneIn(FRAMES_PER_PAUSE / hurry)) PauseAndResume();
  // A quit that the game itself has begun is carried through as well, so play goes on after it.
  if (OneIn(FRAMES_PER_QUIT / hurry) || game.app->IsQuitting()) QuitAndLaunchAgain();
}

void SoakPlayer::PauseAndResume() {
  game.app->Pause(true);
  // Must directly follow the pause, which writes the save: any step in between could change the
  // records in memory.
  CheckSaveLoadsBack(game);
  game.devices.now = game.devices.now.AddMinutes(Draw(30));
  game.app->Pause(false);
}

void SoakPlayer::QuitAndLaunchAgain() {
  // Noted before the quit, as the launch below replaces the state it is read from.
  const bool inRun =
      !Game().displayTitle && (Game().floorData.CanContinue() || Game().reloadPending);
  const int floor = Game().floorData.floor;
  game.app->Quit();
  if (!game.app->Leave()) throw std::runtime_error("the game stayed open after its quit save");
  CheckSaveLoadsBack(game);
  // Up to 1439 minutes go by, so the launch may fall on the next day.
  game.devices.now = game.devices.now.AddMinutes(Draw(24 * 60));
  game.Launch();
  if (!inRun) return;

  ReturnToMainMenu();
  game.Tap("Continue");
  // The run has to come back on the floor it was left on, not just start.
  if (Game().displayTitle || Game().floorData.floor != floor) {
    throw std::runtime_error("a run that was closed properly cannot be continued");
  }
  // Takes over the turn of the resumed run, so that AfterFrame counts just the turns played from
  // here on.
  lastTurn = game.Turn();
}

}  // namespace kelvantor::soak
