#include "scenes/hub_ui/help_screens.h"

#include "scenes/hub_ui/screen_parts.h"

namespace kelvantor {

using namespace hub_ui;
using namespace theme;

namespace {

constexpr Setting::Names<TITLE_HELP> TAB_ICON = {"story",   "menu",   "relic", "altar",
                                                 "dungeon", "attack", "status"};

void BuildTabMenu(Widget& parent, Title& title) {
  const Screen screen = AddScreen(parent, title, "library", "ヘルプ");
  title.helpPanel.titleHelpSelect = &screen.root;
  std::vector<ButtonOptions> tabs;
  for (TITLE_HELP tab : Values<TITLE_HELP>()) {
    tabs.push_back({.name = HELP_TAB_NAME[tab],
                    .caption = HELP_TAB_NAME[tab],
                    .icon = TAB_ICON[tab],
                    .onClick = [&title, tab] { title.DisplayHelp(tab); }});
  }
  AddMenu(AddView(screen.root, [&title] { title.DisplayMain(); }).body, tabs);
}

void BuildEntries(Widget& parent, Title& title) {
  HelpPanel& panel = title.helpPanel;
  const Screen screen = AddScreen(parent, title, "library", "");
  panel.titleHelp = &screen.root;
  panel.helpTabName = &screen.heading;

  const View list = AddView(screen.root, [&title] { title.DisplayHelpSelect(); });
  panel.helpView = &list.root;
  panel.helpContent = &AddList(list.body);

  const View page = AddView(screen.root, [&title] { title.HelpReturn(); });
  const Detail detail = AddDetail(page.body);
  panel.helpDetailView = &page.root;
  panel.helpDetailName = &detail.name;
  panel.helpDetailDesc = &detail.desc;
  AddPaging(
      page.footer, [&title] { title.HelpPrevious(); }, [&title] { title.HelpNext(); });
}

}  // namespace

void BuildHelpScreens(Widget& parent, Title& title) {
  BuildTabMenu(parent, title);
  BuildEntries(parent, title);
}

}  // namespace kelvantor
