// The choice of a help tab, and a tab's entries.

#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// Matched to the tabs by position alone, so the icons must keep the order of TITLE_HELP.
constexpr Setting::Names<TITLE_HELP> TAB_ICON = {"story",   "menu",   "relic", "altar",
                                                 "dungeon", "attack", "status"};

// Makes one button for each tab, whose name doubles as its caption.
void BuildTabMenu(Widget& parent, Title& title) {
  const Screen screen = AddScreen(parent, title, "library", "ヘルプ");
  title.helpPanel.titleHelpSelect = &screen.root;
  std::vector<ButtonOptions> tabs;
  for (TITLE_HELP tab : Values<TITLE_HELP>()) {
    tabs.push_back(Entry(HELP_TAB_NAME[tab], HELP_TAB_NAME[tab], TAB_ICON[tab],
                         Call(title, &Title::DisplayHelp, tab)));
  }
  AddMenu(AddView(screen.root, Call(title, &Title::DisplayMain)).body, tabs);
}

// One screen serves every tab, so its heading is kept for the tab's name to be written there. The
// list and the detail page are two views of it.
void BuildEntries(Widget& parent, Title& title) {
  HelpPanel& panel = title.helpPanel;
  const Screen screen = AddScreen(parent, title, "library", "");
  panel.titleHelp = &screen.root;
  panel.helpTabName = &screen.heading;

  const View list = AddView(screen.root, Call(title, &Title::DisplayHelpSelect));
  panel.helpView = &list.root;
  panel.helpContent = &AddList(list.body);

  // Going back from an entry has its own handler, HelpReturn, whereas the list goes back to the
  // choice of tabs.
  const View page = AddView(screen.root, Call(title, &Title::HelpReturn));
  const Detail detail = AddDetail(page.body);
  panel.helpDetailView = &page.root;
  panel.helpDetailName = &detail.name;
  panel.helpDetailDesc = &detail.desc;
  // Paging steps between entries without a return to the list.
  AddPaging(page.footer, Call(title, &Title::HelpPrevious), Call(title, &Title::HelpNext));
}

}  // namespace

// Both screens record their widgets in the title's helpPanel.
void BuildHelpScreens(Widget& parent, Title& title) {
  BuildTabMenu(parent, title);
  BuildEntries(parent, title);
}

}  // namespace kelvantor
