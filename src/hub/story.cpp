// The information menu, the story reader and the daily bonus that it gives.

#include <string>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

// The opening and the six chapters that follow the dungeons.
bool IsStoryProper(int chapter) { return chapter < std::ssize(Setting::STORY_IMG_MAP); }

void ChangeStoryImg(const HubWidgets& hub, int chapter, int page) {
  STORY_IMG picture = chapter == Title::BONUS_CHAPTER ? STORY_IMG::Doll : STORY_IMG::None;
  if (IsStoryProper(chapter)) picture = Setting::STORY_IMG_MAP.at(chapter)[page];
  hub.storyImgDoll->SetActive(picture == STORY_IMG::Doll);
  hub.storyImgEnding->SetActive(picture == STORY_IMG::Ending);
}

// Nothing where the music goes on as it is.
std::optional<BGM> MusicOf(int chapter, int page) {
  if (chapter == Title::BONUS_CHAPTER) return BGM::Story;
  if (!IsStoryProper(chapter)) return std::nullopt;
  const std::span<const BGM> music = Setting::STORY_BGM_MAP.at(chapter);
  if (page > 0 && music[page] == music[page - 1]) return std::nullopt;
  return music[page];
}

// A later day has a larger number.
int GetBonusDate() { return std::stoi(DateTime::Now().Format("yyyyMMdd")) * 10; }

}  // namespace

void Title::DisplayInformation() { Show(informationPanel.titleInformation); }

void Title::DisplayStory() {
  ShowReached(informationPanel.laterChapters);
  Show(informationPanel.titleStory);
}

void Title::DisplayStoryDetail(int story) const {
  Game().storyChapter = story;
  Game().storyPage = 0;
  ShowStoryPage();
  hub.titleStoryDetail->SetActive(true);
}

void Title::ShowStoryPage() const {
  const int chapter = Game().storyChapter;
  const int page = Game().storyPage;
  hub.storyText->SetText(Setting::STORY_TEXT.at(chapter)[page]);
  ChangeStoryImg(hub, chapter, page);
  if (const std::optional<BGM> music = MusicOf(chapter, page)) Sound().ChangeBGM(*music);
}

void Title::StoryDetailNext() {
  const int chapter = Game().storyChapter;
  if (Game().storyPage + 1 < std::ssize(Setting::STORY_TEXT.at(chapter))) {
    ++Game().storyPage;
    return ShowStoryPage();
  }

  // Each chapter belongs to the medal of the same number; a run's end has queued the later ones.
  if (chapter == 0) {
    AwardMedal(Medal::Start);
  } else if (IsStoryProper(chapter) && !Game().systemData.medalFound.at(chapter)) {
    GetMedals();
  }
  if (IsStoryProper(chapter) || chapter == BONUS_CHAPTER) Sound().ChangeBGM(BGM::Title);
  if (chapter == BONUS_CHAPTER && IsBonusDue()) GiveDailyBonus();
  hub.titleStoryDetail->SetActive(false);
}

bool Title::IsBonusDue() {
  return IsOpen(Unlock::BloodStones) && GetBonusDate() > Game().systemData.bonusDate;
}

void Title::GiveDailyBonus() {
  Game().systemData.bonusDate = GetBonusDate();
  Raise(Game().systemData.bloodStone);
  hub.UpdateBloodStones();
  Sound().PlaySingle(SE::Found);
  OpenDialog(TITLE_CONFIRM::BonusStone, "血石を1つ手に入れた");
}

}  // namespace kelvantor
