#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "support/game_driver.h"

namespace kelvantor::soak {

// Plays one game from a seed, only through taps, and throws as soon as something is wrong.
class SoakPlayer {
 public:
  explicit SoakPlayer(std::uint32_t seed);

  void Play();
  // Plays a little from a save that may hold any nonsense; only errors and stalls count then.
  void PlayFrom(PreferenceFile::Entries save);
  int TurnsPlayed() const { return turnsPlayed; }

 private:
  void Begin();
  void DrawProgress(SystemData& system);

  // hub.cpp
  void BrowseHub(int taps);
  void TapSomethingInHub();
  void ReturnToMainMenu();
  void EnterDungeon();

  // dungeon.cpp
  void PlayRun();
  void AnswerOrMove();
  void UseSomething();
  void FiddleWith(std::string_view panelButton);
  void TapAnywhere();

  // soak_player.cpp
  void AfterFrame();
  void PauseAndResume();
  void QuitAndLaunchAgain();

  // The player's own whims, apart from the game's generator.
  int Draw(std::size_t count) { return static_cast<int>(whim() % count); }
  bool OneIn(int count) { return Draw(count) == 0; }

  std::mt19937 whim;
  GameDriver game;
  std::map<std::string, int> timesTapped;
  bool strict = true;
  int movesPerRun = 1500;
  int turnsPlayed = 0;
  int lastTurn = 0;
};

}  // namespace kelvantor::soak
