#include <algorithm>
#include <optional>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float RESULT_DELAY = 2 * GameManager::floorStartDelay;
constexpr float RESULT_FONT_SIZE = 24;
constexpr int ENDING_CHAPTER = 6;

// A story dungeon's first clear opens a chapter, which is due until its medal has been announced.
std::optional<int> DueChapter(const SystemData& system) {
  for (int chapter = 1; chapter <= ENDING_CHAPTER; ++chapter) {
    const Medal medal = Offset(Medal::Dungeon0, chapter - 1);
    if (std::ranges::count(system.medalList, medal) > 0 && !system.medalFound[medal]) {
      return chapter;
    }
  }
  return std::nullopt;
}

// The story reader announces the waiting medals after the last page.
void OpenChapter(const HubWidgets& hub, int chapter) {
  Game().storyChapter = chapter;
  Game().storyPage = 0;
  hub.storyText->SetText(Setting::STORY_TEXT.at(chapter).front());
  hub.storyImgDoll->SetActive(chapter != ENDING_CHAPTER);
  hub.storyImgEnding->SetActive(chapter == ENDING_CHAPTER);
  hub.titleStoryDetail->SetActive(true);
  Sound().ChangeBGM(BGM::Story);
}

}  // namespace

void Player::GoToNextFloor() {
  GameManager& game = Game();
  AddRelicsAndOfferings();
  Sound().PlaySingle(SE::Staires);
  game.systemData.RunningScore(game.dungeonData).SetFloorData(game.floorData);
  ++game.floorData.floor;
  ReloadWithNewFloor();
}

void Player::Suspend() {
  WaitForever();
  GetMedal();
  Game().SaveGameData(true);
  Game().saveUtil.SaveToPhysicalMemory();
  ToTitle();
}

// The run ends at once; the card darkens for a while before it tells the result.
void Player::DisplayGameover(bool dungeonClear) {
  const std::string result = ProcessDungeonEnd(dungeonClear);
  WaitForever();
  confirm.confirmArea->SetActive(false);
  Game().ShowMessageView();

  Panel& card = *Game().levelImage;
  Text& text = *Game().levelText;
  text.SetText("");
  text.SetFontSize(RESULT_FONT_SIZE);
  text.SetAlignment(Align::Start, Align::Start);
  card.style.fill = CLEAR;
  card.SetActive(true);

  const auto showResult = [this, &card, &text, result] {
    card.style.fill = BLACK;
    text.SetText(result);
    isResultDisplay = true;
  };
  Invoke(showResult, RESULT_DELAY);
}

// The dungeon stays loaded behind the hub, frozen, until the next run reloads the scene.
void Player::ToTitle() {
  Game().displayTitle = true;
  App().timeScale = 0;
  if (const std::optional<int> chapter = DueChapter(Game().systemData)) {
    OpenChapter(hub, *chapter);
  } else {
    GameUtil::GetMedals(*hub.titleConfrim, *hub.confirmMessage);
    Sound().ChangeBGM(BGM::Title);
  }
  hub.UpdateContinueButton();
  hub.titleMain->SetActive(true);
  hub.UpdateBloodStones();
  enabled = false;
}

}  // namespace kelvantor
