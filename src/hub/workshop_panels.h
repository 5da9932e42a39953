#pragma once

#include <array>

#include "data/setting.h"

namespace kelvantor {

class Dropdown;
class Text;
class Widget;

// The widgets of the workshop's screens. Where a screen has several groups of buttons, one of them
// is shown at a time.

struct MemoirsPanel {
  Widget* titleMemoirs = nullptr;
  Widget* memoirsView = nullptr;
  Widget* memoirsContent = nullptr;
  Widget* memoirsDetailView = nullptr;
  Text* memoirsDetailContent = nullptr;
  Text* memoirsFavorite = nullptr;
  Widget* memoirsNormalButton = nullptr;
  Widget* memoirsToBookSubmitButton = nullptr;
  Dropdown* toBookSubmitDropdown = nullptr;
};

enum class TITLE_BLOOD_BOOK { Skill, Arts, Magic };
template <>
inline constexpr int ENUM_SIZE<TITLE_BLOOD_BOOK> = 3;

struct BloodBookPanel {
  Widget* titleBloodBoook = nullptr;
  Text* heading = nullptr;
  Text* bloodBookText = nullptr;
  Widget* bloodBookContent = nullptr;
  Text* bloodBookDetailDesc = nullptr;
  Widget* bloodBookButton = nullptr;
  Widget* bloodBookReadButton = nullptr;
  Dropdown* bloodBookReadDropdown = nullptr;
  Widget* bloodBookToBookButton = nullptr;
  Dropdown* bloodBookToBookDropdown = nullptr;
};

// The values of both dropdowns start with a heading that chooses nothing.
struct RelicPanel {
  static constexpr int NO_CHOICE = 0;
  static constexpr int EVERY_JOB = 1;
  static constexpr int FIRST_JOB = 2;

  Widget* titleRelic = nullptr;
  Dropdown* relicCompositeRank = nullptr;  // the rank to make
  Dropdown* relicCompositeJob = nullptr;
  std::array<Text*, Setting::RELIC_RANK_NUM> relicsNum{};
};

// The box and the catalogue share one list and one description.
struct ItemBoxPanel {
  Widget* titleItemBox = nullptr;
  Text* itemBoxNum = nullptr;
  Widget* itemBoxContent = nullptr;
  Text* itemBoxDetailDesc = nullptr;
  Widget* itemBoxButton = nullptr;
  Widget* itemBoxExchangeButton = nullptr;
  Dropdown* itemExchangeDropdown = nullptr;  // the item types from Potion to Ring
};

}  // namespace kelvantor
