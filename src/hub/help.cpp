// The help: seven tabs of entries, some of which open with the story.

#include <span>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

// One tab's entries, and the flags in the lasting progress that say which have been read.
struct HelpTab {
  bool IsLocked(int entry) const {
    // The table of conditions may be shorter than the list of names; entries past its end are open
    // from the start.
    if (entry >= std::ssize(show)) return false;
    const SystemData& system = Game().systemData;
    // A value below HELP_SHOW_LEGEND is the story progress that opens the entry. From there on,
    // the excess is an index into exMemoirsGet, and the entry opens once the count there is above
    // 0.
    if (show[entry] < Setting::HELP_SHOW_LEGEND) return system.progressStory < show[entry];
    return system.exMemoirsGet.at(show[entry] - Setting::HELP_SHOW_LEGEND) <= 0;
  }

  std::string RowName(int entry) const {
    if (IsLocked(entry)) return UNKNOWN_ENTRY;
    // Yellow marks an entry that is open but has not been read yet.
    return read[entry] ? std::string(names[entry]) : Colored("yellow", names[entry]);
  }

  std::span<const int> show;
  Setting::TextList names;
  Setting::TextList texts;
  std::span<bool> read;
};

// The spans in a HelpTab point at the arrays in systemData, so a flag set through `read` changes
// the lasting progress even though the tab itself is a copy. The rows below are matched to
// TITLE_HELP by position alone and have to keep its order.
HelpTab TabOf(TITLE_HELP tab) {
  using S = Setting;
  SystemData& system = Game().systemData;
  const EnumArray<TITLE_HELP, HelpTab> tabs = {{{
      {S::HELP_SHOW_WORD, S::HELP_NAME_WORD, S::HELP_DESC_WORD, system.helpWordRead},
      {S::HELP_SHOW_TITLE, S::HELP_NAME_TITLE, S::HELP_DESC_TITLE, system.helpTitleRead},
      {S::HELP_SHOW_RELIC, S::HELP_NAME_RELIC, S::HELP_DESC_RELIC, system.helpRelicRead},
      {S::HELP_SHOW_RITUAL, S::HELP_NAME_RITUAL, S::HELP_DESC_RITUAL, system.helpRitualRead},
      {S::HELP_SHOW_DUNGEON, S::HELP_NAME_DUNGEON, S::HELP_DESC_DUNGEON, system.helpDungeonRead},
      {S::HELP_SHOW_BATTLE, S::HELP_NAME_BATTLE, S::HELP_DESC_BATTLE, system.helpBattleRead},
      {S::HELP_SHOW_BADSTATUS, S::HELP_NAME_BADSTATUS, S::HELP_DESC_BADSTATUS,
       system.helpBadstatusRead},
  }}};
  return tabs[tab];
}

}  // namespace

void Title::DisplayHelpSelect() { Show(helpPanel.titleHelpSelect); }

void Title::DisplayHelp(TITLE_HELP tab) {
  helpMode = tab;
  selected = 0;
  const HelpTab help = TabOf(tab);
  std::vector<std::string> rows;
  rows.reserve(help.names.size());
  for (int entry = 0; entry < std::ssize(help.names); ++entry) {
    rows.push_back(Cat(EntryNumber(entry), "  ", help.RowName(entry)));
  }
  // The row texts are fixed here, so an entry read from this list stays yellow until DisplayHelp
  // runs again.
  FillList(*helpPanel.helpContent, rows, [this](int num) { HelpDetail(num); });
  ScrollBack(*helpPanel.helpContent);
  helpPanel.helpTabName->SetText(HELP_TAB_NAME[tab]);
  helpPanel.helpView->SetActive(true);
  helpPanel.helpDetailView->SetActive(false);
  Show(helpPanel.titleHelp);
}

void Title::HelpDetail(int num) {
  selected = num;
  const HelpTab help = TabOf(helpMode);
  const bool locked = help.IsLocked(num);
  // Paging also reaches locked entries. These stay unread, so that they turn up in yellow once
  // they unlock.
  if (!locked) help.read[num] = true;
  helpPanel.helpDetailName->SetText(locked ? UNKNOWN_NAME : help.names[num]);
  ShowPage(*helpPanel.helpDetailDesc, locked ? "この項目はまだ参照できません" : help.texts[num]);
  helpPanel.helpView->SetActive(false);
  helpPanel.helpDetailView->SetActive(true);
}

// The count comes from the texts while the list's rows come from the names, so both tables need
// the same length.
void Title::HelpNext() { HelpDetail(NextOf(selected, Count(TabOf(helpMode).texts))); }

void Title::HelpPrevious() { HelpDetail(PreviousOf(selected, Count(TabOf(helpMode).texts))); }

}  // namespace kelvantor
