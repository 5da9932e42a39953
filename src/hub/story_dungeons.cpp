// The list of story dungeons and the page of each.

#include "engine/game_manager.h"
#include "hub/dungeon_text.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

std::string LineUpText(const FloorLineUp& kinds) {
  std::string text;
  for (Monster kind : kinds) {
    AddLine(text, "  ", EntryNumber(Index(kind)), " ", Setting::enemySettings[kind].name, " × 2");
  }
  return text;
}

std::string StoryDungeonText(const DungeonData& dungeon) {
  std::string text;
  AddLine(text);
  AddLine(text, dungeon.name);
  AddLine(text);
  text += DungeonFacts(dungeon);
  // Ids beyond the settings table have no fixed line-up to list, so they get a single line saying
  // that the dungeon changes at each entry.
  if (dungeon.id < std::ssize(Setting::dungeonSettings)) {
    const DungeonLineUp lineUp = Setting::dungeonSettings.at(dungeon.id);
    // FloorList is given the floor reached and asks back for the monsters of a row through this
    // function.
    text += FloorList(dungeon, dungeon.arraivalFloor,
                      [lineUp](int row) { return LineUpText(lineUp[row]); });
  } else {
    AddLine(text, " 入るたびに変化する");
  }
  return text;
}

}  // namespace

void Title::DisplayDungeon() {
  ShowReached(dungeonPanel.laterDungeons);
  dungeonPanel.dungeonSelectView->SetActive(true);
  dungeonPanel.dungeonDetailView->SetActive(false);
  Show(dungeonPanel.titleDungeon);
}

void Title::DisplayDungeonDetail(int num) {
  // Kept for DungeonStart, and for NewGame, which picks the dungeon to enter by it.
  dungeon = num;
  ShowPage(*dungeonPanel.dungeonDetailContent,
           StoryDungeonText(DungeonData::StoryOutline(num, Game().systemData)));
  dungeonPanel.dungeonSelectView->SetActive(false);
  dungeonPanel.dungeonDetailView->SetActive(true);
}

void Title::DungeonStart() {
  // The outline is made again from the current records. EnterDungeon needs more LP than the
  // decrease: a decrease of 10 asks for at least 11.
  EnterDungeon(true, DungeonData::StoryOutline(dungeon, Game().systemData).LpDecrease());
}

}  // namespace kelvantor
