#pragma once

namespace kelvantor {

class Title;
class Widget;

// Each adds its panels to `parent`, hidden, and hands `title` their widgets.

// main_menu.cpp
void BuildMainMenu(Widget& parent, Title& title);
void BuildLaunchCover(Widget& parent, Title& title);
void BuildBloodStoneCounter(Widget& parent, Title& title);

// dialog_panel.cpp
void BuildDialog(Widget& parent, Title& title);

// dungeon_screens.cpp
void BuildDungeonScreen(Widget& parent, Title& title);
void BuildAltarScreen(Widget& parent, Title& title);

// talk_screens.cpp
void BuildDollHouseScreens(Widget& parent, Title& title);
void BuildStoryReader(Widget& parent, Title& title);

// library_screens.cpp
void BuildInformationScreens(Widget& parent, Title& title);
void BuildDictionaryScreens(Widget& parent, Title& title);

// workshop_screens.cpp
void BuildWorkshopScreens(Widget& parent, Title& title);

// ranking_screens.cpp
void BuildRankingScreens(Widget& parent, Title& title);

// help_screens.cpp
void BuildHelpScreens(Widget& parent, Title& title);

}  // namespace kelvantor
