#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_manager.h"
#include "engine/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "support/headless_devices.h"

namespace kelvantor {

struct MonsterSetup {
  Monster kind{};
  Cell cell;
  std::optional<Elite> elite;
  int hp = 0;                            // also its maximum; 0 keeps the table's
  std::function<void(EnemyData&)> edit;  // any further change
};

// A floor laid out by hand. The room's cells run from (1, 1) to (13, 13).
struct FloorSetup {
  Cell player{7, 7};
  Cell facing{1, 0};
  std::vector<MonsterSetup> monsters;
  std::optional<StatusArray> status;  // of the worn memoir, which has no abilities but those below
  std::vector<ItemData> items;        // swords and shields with `equip` set are worn
  std::vector<Skill> skills;
  std::vector<Arts> arts;
  std::vector<Magic> magic;
  int dungeon = 0;
  std::optional<DungeonData> grave;  // a ritual dungeon in place of the story one
  int floor = 1;
  int turn = 0;
  std::function<void(PlayerData&)> edit;  // any further change
};

// Plays the whole game on the headless devices. Whatever cannot be done throws, saying why.
class GameDriver {
 public:
  GameDriver();
  ~GameDriver();

  // The process. Launch runs up to the end of the launch sequence; the save file stays throughout.
  void Launch();
  // Launches a save whose opening and daily bonus have been read, after `edit` has changed it.
  void LaunchToMenu(const std::function<void(SystemData&)>& edit = {});
  // Asks to leave as the window's close button does, and tells whether the game has ended.
  bool CloseWindow();
  void Kill();

  // Time.
  void Step(int steps = 1);
  void RunFor(float seconds);
  void RunUntil(const std::function<bool()>& done, float timeLimit = 30);

  // The screen. A button is meant by its name or by part of its caption; it must be shown, and it
  // is scrolled into view and touched as a finger would, so nothing may cover it.
  void Tap(std::string_view button);
  void Tap(Widget& widget);
  void TapAt(Vec2 point);
  void TapCell(Cell cell);
  void Drag(Vec2 from, Vec2 to);
  void Choose(std::string_view dropdown, int option);
  Button* FindButton(std::string_view button);  // null unless a finger could reach it
  std::vector<Button*> ReachableButtons();
  std::vector<Text*> VisibleTexts();  // those that no panel covers
  std::string VisibleText();
  bool Shows(std::string_view text);

  // The dungeon. StartFloor launches if need be, and returns on the player's turn.
  void StartFloor(const FloorSetup& setup);
  // Presses a virtual button for one step, and lets all that follows play out.
  void Press(std::string_view button);
  // Uses a carried item, art or spell through its button and the dropdown.
  void Use(ITEM_TYPE type, int id);
  template <ItemId E>
  void Use(E row) {
    Use(ITEM_TYPE_OF<E>, Index(row));
  }
  // The same, but returns as soon as the choice is made, so that the use can be cut short.
  void BeginToUse(ITEM_TYPE type, int id);
  template <ItemId E>
  void BeginToUse(E row) {
    BeginToUse(ITEM_TYPE_OF<E>, Index(row));
  }
  // Runs until the game waits for the player.
  void Settle();
  bool IsSettled() const;
  // Closes the window, starts the game again and takes the run up.
  void CloseAndContinue();
  // Starts the game again and takes the run up, after the game has ended.
  void LaunchAndContinue();

  PlayerData& Hero();
  Cell HeroCell() const;
  Cell HeroFacing() const;
  int Turn() const { return Game().floorData.turn; }
  Enemy& Foe(int index = 0);           // as set up by StartFloor, dead or alive
  bool Logged(std::string_view text);  // since StartFloor or Forget, wherever the lines were cut
  bool Heard(SE se) const;
  void Forget();  // the log and the sounds so far

  HeadlessDevices devices;
  std::unique_ptr<Application> app;

 private:
  std::vector<Enemy*> foes;
};

}  // namespace kelvantor
