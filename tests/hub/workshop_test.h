#pragma once

#include <string>
#include <vector>

#include "support/game_test.h"

namespace kelvantor {

// Plays the screens that are lists of rows.
class ListScreenTest : public GameTest {
 protected:
  static SystemData& System() { return Game().systemData; }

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

  // Taps a button, which must only buzz and say why not; then dismisses the notice.
  void ExpectRefusal(std::string_view button, std::string_view reason) {
    SCOPED_TRACE(reason);
    const SystemData before = System();
    devices.sounds.clear();
    Tap(button);
    EXPECT_THAT(VisibleText(), testing::HasSubstr(reason));
    EXPECT_THAT(devices.sounds, testing::ElementsAre(ClipOf(SE::Miss)));
    Tap("ConfirmOK");
    EXPECT_TRUE(System() == before);
  }

 private:
  std::vector<Button*> RowButtons() {
    std::vector<Button*> buttons = ReachableButtons();
    std::erase_if(buttons, [](const Button* button) { return !button->name.empty(); });
    return buttons;
  }
};

class WorkshopTest : public ListScreenTest {
 protected:
  // A warrior with no techniques, who can carry 6 + level / 5 items.
  static MemoirData Warrior(int uid, std::string name, int level) {
    MemoirData memoir;
    memoir.uid = uid;
    memoir.job = 1;
    memoir.JobName = "戦士";
    memoir.name = std::move(name);
    memoir.status = {level, 1, 1, 1, 1, 1};
    return memoir;
  }

  // Opens one of the workshop's screens, with the story just far enough for all of them.
  void Open(std::string_view screen, const std::function<void(SystemData&)>& edit = {}) {
    LaunchToMenu([&edit](SystemData& system) {
      system.progressStory = 3;
      if (edit) edit(system);
    });
    Tap("WorkShop");
    Tap(screen);
  }
};

}  // namespace kelvantor
