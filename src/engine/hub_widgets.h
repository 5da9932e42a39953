#pragma once

namespace kelvantor {

class Button;
class Text;
class Widget;

// What OK does in the hub's dialog. Those up to ExchangeStone are questions, the rest notices.
enum class TITLE_CONFIRM {
  Dungeon,
  ExDungeon,
  ExDungeonSneak,
  ExDungeonRemove,
  MemoirToBook,
  BloodBookCreate,
  BloodBookToBook,
  GetStone,
  ExchangeStone,
  Attention,
  BonusStone,
  Medal,
};

constexpr bool IsQuestion(TITLE_CONFIRM mode) { return mode <= TITLE_CONFIRM::ExchangeStone; }

// The widgets of the hub that the player object drives too, on its way back from a run.
struct HubWidgets {
  // Enables Continue exactly when a suspended run exists.
  void UpdateContinueButton() const;
  // Writes the count, and shows the counter once the story has brought blood stones in.
  void UpdateBloodStones() const;

  Widget* titleMain = nullptr;
  Button* continueButton = nullptr;
  Widget* bloodStoneView = nullptr;
  Text* bloodStoneText = nullptr;
  Widget* titleConfrim = nullptr;
  Text* confirmMessage = nullptr;
  Widget* titleStoryDetail = nullptr;
  Text* storyText = nullptr;
  Widget* storyImgDoll = nullptr;
  Widget* storyImgEnding = nullptr;
};

}  // namespace kelvantor
