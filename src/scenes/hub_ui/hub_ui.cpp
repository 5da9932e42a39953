/*
 * Assembles the hub under one parent, ordinary screens first and covering layers after them,
 * because the order of building decides what lies on top; the same title goes through each step to
 * be given its widgets and to receive their clicks.
 */
#include "scenes/hub_ui/hub_ui.h"

#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

void BuildHubUi(Widget& parent, Title& title) {
  using namespace hub_ui;
  AddListRowTemplate();

  BuildMainMenu(parent, title);
  BuildDungeonScreen(parent, title);
  BuildAltarScreen(parent, title);
  BuildWorkshopScreens(parent, title);
  BuildDollHouseScreens(parent, title);
  BuildInformationScreens(parent, title);
  BuildDictionaryScreens(parent, title);
  BuildRankingScreens(parent, title);
  BuildHelpScreens(parent, title);

  // Each of these lies over all before it.
  BuildBloodStoneCounter(parent, title);
  BuildStoryReader(parent, title);
  BuildLaunchCover(parent, title);
  BuildDialog(parent, title);
}

}  // namespace kelvantor
