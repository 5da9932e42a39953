/*
 * Groups the hub's widgets by screen, as plain structs of pointers that start out null and own
 * nothing. The hub's code reads them to set texts, fill lists and switch views, so the scene has
 * to fill them in before a screen is shown. Most panels pair a list view with a detail view, of
 * which one is active at a time. The enums here serve as indexes into arrays, which ties the order
 * of their values to the tables built on them.
 */
#pragma once

#include <array>

#include "data/setting.h"

namespace kelvantor {

// Declarations are enough for pointers; a source file that uses a widget includes its header.
class Dropdown;
class Image;
class Text;
class Widget;

// The widgets that the hub's screens drive. The scene fills them in.

// Six buttons, each shown once its story dungeon, 0 to 5, has been cleared.
using StoryGatedButtons = std::array<Widget*, Setting::STORY_DUNGEON_NUM - 1>;

struct DungeonPanel {
  Widget* titleDungeon = nullptr;
  Widget* dungeonSelectView = nullptr;
  StoryGatedButtons laterDungeons{};
  Widget* dungeonDetailView = nullptr;
  Text* dungeonDetailContent = nullptr;
};

struct AltarPanel {
  Widget* titleExDungeon = nullptr;
  Widget* exDungeonSelectView = nullptr;
  // One title for each altar slot, by the slot's index.
  std::array<Text*, Setting::ALTAR_SLOT_NUM> exDungeonTitles{};
  Widget* exDungeonDetailView = nullptr;
  Text* exDungeonDetailContent = nullptr;
  Widget* exDungeonCreateView = nullptr;
  Dropdown* relicRankDropdown = nullptr;
  Dropdown* relicSelectDropdown = nullptr;
  Widget* exDungeonCreateAddRitual = nullptr;
  EnumArray<MONSTER_TYPE, Dropdown*> addRitualDropdowns;
  Widget* addRitualGuide = nullptr;
};

enum class TITLE_TALK { BloodWitch, AssistantDoll, CreateDoll, SneakDoll };
// Counted by hand: a value added to TITLE_TALK has to be added here as well.
template <>
inline constexpr int ENUM_SIZE<TITLE_TALK> = 4;

struct DollHousePanel {
  Widget* titleDollHouse = nullptr;
  Widget* titleDollTalk = nullptr;
  EnumArray<TITLE_TALK, Widget*> partners;  // each one's picture and buttons
  Text* dollTalk = nullptr;
  Widget* dollImgWitch1 = nullptr;  // while her blood can be drawn
  Widget* dollImgWitch2 = nullptr;  // while she recovers
  Widget* dollGetBloodStoneButton = nullptr;
  Text* dollGetBloodStoneDesc = nullptr;
  Widget* dollBloodStoneExchangeButton = nullptr;
  Dropdown* dollCreateTypeDropdown = nullptr;
  Dropdown* dollCreateNumDropdown = nullptr;
};

struct InformationPanel {
  Widget* titleInformation = nullptr;
  Widget* titleStory = nullptr;
  StoryGatedButtons laterChapters{};
  Widget* titleRecord = nullptr;
  Text* recordViewContent = nullptr;
};

// clang-format off
enum class TITLE_DICCTIONARY {
  Potion, Scroll, Wand, Sword, Shield, Ring, Medal, Skill, Arts, Magic, Monster, Elite,
};
// clang-format on
template <>
inline constexpr int ENUM_SIZE<TITLE_DICCTIONARY> = 12;

struct DictionaryPanel {
  Widget* titleDictionarySelect = nullptr;
  Widget* titleDictionary = nullptr;
  Widget* dictionaryView = nullptr;
  Widget* dictionaryContent = nullptr;
  Widget* dictionaryDetailView = nullptr;
  Text* dictionaryDetailName = nullptr;
  Text* dictionaryDetailDesc = nullptr;
  Widget* dictionaryImagePanel = nullptr;
  Image* dictionaryImage = nullptr;
};

// DisplayRanking serves both the rankings and the run log with these widgets. The view and the
// detail view take turns, and rankingEmpty appears when there are no runs to list.
struct RankingPanel {
  Widget* titleRankingSelect = nullptr;
  StoryGatedButtons laterDungeons{};
  Widget* titleRanking = nullptr;
  Text* rankingName = nullptr;
  Widget* rankingView = nullptr;
  Widget* rankingContent = nullptr;
  Widget* rankingEmpty = nullptr;
  Widget* rankingDetailView = nullptr;
  Text* rankingViewContent = nullptr;
};

// The order is shared with HELP_TAB_NAME below and with the table in TabOf, which both go by
// position.
enum class TITLE_HELP { Word, Title, Relic, Ritual, Dungeon, Battle, Badstatus };
template <>
inline constexpr int ENUM_SIZE<TITLE_HELP> = 7;

inline constexpr Setting::Names<TITLE_HELP> HELP_TAB_NAME = {
    "人物と用語",     "館の施設", "遺物と遺体",    "ミズレトの儀式",
    "ダンジョン画面", "戦闘基礎", "状態異常と耐性"};

// The select screen and titleHelp are shown as screens of their own; within the latter, helpView
// and helpDetailView take turns.
struct HelpPanel {
  Widget* titleHelpSelect = nullptr;
  Widget* titleHelp = nullptr;
  Text* helpTabName = nullptr;
  Widget* helpView = nullptr;
  Widget* helpContent = nullptr;
  Widget* helpDetailView = nullptr;
  Text* helpDetailName = nullptr;
  Text* helpDetailDesc = nullptr;
};

}  // namespace kelvantor
