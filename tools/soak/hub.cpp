/*
 * Finds the way through the screens outside the dungeon. BrowseHub wanders, and TapSomethingInHub
 * spreads its taps by the counts in timesTapped. ReturnToMainMenu and EnterDungeon head for a goal
 * instead, and throw if they don't reach it within a fixed number of tries. A tap while browsing
 * can start or resume a run, so BrowseHub plays such a run to its end, while EnterDungeon leaves
 * the run it started to its caller.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/strings.h"
#include "soak/soak_player.h"

namespace kelvantor::soak {
namespace {

constexpr int MOST_TAPS_TO_FIND_THE_WAY = 400;

}  // namespace

void SoakPlayer::BrowseHub(int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    if (!Game().displayTitle) PlayRun();
    TapSomethingInHub();
    AfterFrame();
  }
  // The last tap may have entered a dungeon too. This keeps the promise that BrowseHub ends in the
  // hub.
  if (!Game().displayTitle) PlayRun();
}

// Prefers what it has tapped least on this screen, and so finds its way into every screen. All rows
// of a list count as one button.
void SoakPlayer::TapSomethingInHub() {
  if (OneIn(25)) return TapAnywhere();
  std::vector<Button*> buttons = game.ReachableButtons();
  if (buttons.empty()) throw std::runtime_error(Cat("no way on from:\n", game.VisibleText()));
  // Quit is not chosen on purpose, but TapAnywhere can still hit it; AfterFrame then launches the
  // game again.
  std::erase_if(buttons, [](const Button* button) { return button->name == "Quit"; });

  // A screen is known by the names of its reachable buttons joined together. This must happen
  // before the rotation below, or the same screen would get a different key each time.
  std::string screen;
  for (const Button* button : buttons) screen += button->name;
  // std::ranges::min returns the first of equal buttons, so a random starting point decides
  // between those tapped equally often.
  std::rotate(buttons.begin(), buttons.begin() + Draw(buttons.size()), buttons.end());
  // A button not seen before is entered with 0 taps and so comes first.
  Button* const chosen = std::ranges::min(
      buttons, {}, [&](const Button* button) { return timesTapped[screen + '/' + button->name]; });
  // Leaving counts for more, so that a screen is mostly gone through before it is left.
  timesTapped[screen + '/' + chosen->name] += chosen->name == "Back" ? 1 + Draw(3) : 1;
  game.Tap(*chosen);
}

// Taps its way back until a Continue button is reachable, which marks the main menu.
void SoakPlayer::ReturnToMainMenu() {
  for (int tap = 0; tap < MOST_TAPS_TO_FIND_THE_WAY; ++tap) {
    // AfterFrame, which ends videos while browsing, is not called in this loop.
    if (game.devices.playingVideo) game.devices.EndVideo(ShowResult::Finished);
    const std::vector<Button*> buttons = game.ReachableButtons();
    const auto named = [&](std::string_view name) {
      const auto found = std::ranges::find(buttons, name, &Button::name);
      return found == buttons.end() ? nullptr : *found;
    };
    if (named("Continue")) return;
    Button* way = buttons.empty() ? nullptr : buttons.back();  // a row of an open dropdown
    // A later name wins over an earlier one: with Back and ConfirmCancel both reachable,
    // ConfirmCancel is tapped. Any of them wins over the last button in the list.
    for (const std::string_view name : {"Back", "StoryNext", "ConfirmOK", "ConfirmCancel"}) {
      if (Button* button = named(name)) way = button;
    }
    // With nothing to tap, a frame passes and the search goes on.
    way ? game.Tap(*way) : game.Step();
  }
  throw std::runtime_error(Cat("no way back to the main menu from:\n", game.VisibleText()));
}

void SoakPlayer::EnterDungeon() {
  for (int attempt = 0; attempt < MOST_TAPS_TO_FIND_THE_WAY && Game().displayTitle; ++attempt) {
    ReturnToMainMenu();
    if (Game().floorData.CanContinue() && OneIn(2)) {
      // The loop's condition finds out whether this led into the dungeon; if not, the next attempt
      // starts over.
      game.Tap("Continue");
      continue;
    }
    // The button is looked for first, so the choice is open only once the game offers ExDungeon.
    const bool ritual = game.FindButton("ExDungeon") && OneIn(2);
    game.Tap(ritual ? "ExDungeon" : "Dungeon");
    // Draw(7) gives 0 to 6, so for instance "Dungeon3Button". If that one is not there, no tap is
    // made for it and a later attempt draws again.
    const std::string entry = Cat(ritual ? "ExDungeon" : "Dungeon", Draw(7), "Button");
    const std::string_view start = ritual ? "ExDungeonStart" : "DungeonStart";
    // Each button is looked up after the tap before it, because that tap may be what brings it up.
    for (const std::string_view name : {std::string_view(entry), start, {"ConfirmOK"}}) {
      if (Button* button = game.FindButton(name)) game.Tap(*button);
    }
  }
  if (Game().displayTitle) throw std::runtime_error("no dungeon can be entered");
}

}  // namespace kelvantor::soak
