#pragma once

#include <algorithm>
#include <initializer_list>

#include "hub/title.h"
#include "support/game_test.h"

namespace kelvantor {

// A test that taps its way through the hub.
class HubTest : public GameTest {
 protected:
  static Title& Hub() { return App().scene.Find<Title>("Title"); }

  // Launches with that many story dungeons cleared, and their medals taken.
  void LaunchAt(int progress, const std::function<void(SystemData&)>& edit = {}) {
    LaunchToMenu([&](SystemData& system) {
      system.progressStory = progress;
      for (int cleared = 0; cleared < progress; ++cleared) {
        system.medalFound[Offset(Medal::Dungeon0, cleared)] = true;
      }
      if (edit) edit(system);
    });
  }

  void TapEach(std::initializer_list<std::string_view> buttons) {
    for (std::string_view button : buttons) Tap(button);
  }

  // The labels of the list on screen, scrolled out of sight or not.
  std::vector<std::string> Rows() {
    std::vector<std::string> labels;
    for (const Button* row : RowButtons()) labels.push_back(row->label.GetText());
    return labels;
  }
  void TapRow(int index) { Tap(*RowButtons().at(index)); }

  std::vector<std::string> OptionsOf(std::string_view dropdown) {
    return dynamic_cast<Dropdown&>(*FindButton(dropdown)).Options();
  }

  // The dialog's text; empty while it is closed.
  static std::string Dialog() {
    const HubWidgets& hub = Game().player->hub;
    return hub.titleConfrim->IsShown() ? hub.confirmMessage->GetText() : "";
  }

  // Whether the button is dimmed under the lock of what is not open yet.
  bool LooksLocked(std::string_view button) {
    app->canvas.LayOut();
    return std::ranges::any_of(FindButton(button)->Children(), [](const auto& part) {
      return part->name == "Lock" && part->IsShown();
    });
  }

  // Taps a button that must be refused with nothing changed, and dismisses the refusal. A refusal
  // that waits for an answer from outside the game comes that many steps after the tap.
  void ExpectRefused(std::string_view button, std::string_view message, int stepsToAnswer = 0) {
    const SystemData before = System();
    devices.sounds.clear();
    Tap(button);
    Step(stepsToAnswer);
    EXPECT_EQ(Dialog(), message);
    EXPECT_TRUE(Heard(SE::Miss)) << message;
    EXPECT_TRUE(System() == before) << message;
    Tap("ConfirmOK");
  }

  // The progress as it is on the disk.
  SystemData Stored() {
    Preferences store(devices.saveFile);
    SavedRecords records;
    SaveUtil(store, records).LoadSystemData();
    return records.systemData;
  }

  // Leaves the run through the dungeon's menu.
  void SuspendRun() {
    Settle();
    Press("Menu");
    Press("Exit");
  }

 private:
  // Only the rows of a list have no name.
  std::vector<Button*> RowButtons() {
    std::vector<Button*> buttons = ReachableButtons();
    std::erase_if(buttons, [](const Button* button) { return !button->name.empty(); });
    return buttons;
  }
};

}  // namespace kelvantor
