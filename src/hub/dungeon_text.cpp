/*
 * Builds blocks of text about a dungeon by appending lines to one string, which the caller can set
 * between lines of its own.
 */
#include "hub/dungeon_text.h"

#include "engine/game_util.h"
#include "hub/lists.h"

namespace kelvantor {

std::string DungeonFacts(const DungeonData& dungeon) {
  std::string text;
  AddLine(text, "＜ダンジョン情報＞");
  AddLine(text, " 挑戦数　 : ", dungeon.attackNum, "回");
  AddLine(text, " 階層数　 : ", dungeon.lastFloor, "層");
  AddLine(text, " 魔物数　 : ", dungeon.EnemyNum(), "体 / 層");
  for (const std::string& line : GameUtil::RitualEffects(dungeon, " : ")) AddLine(text, line);
  AddLine(text);
  AddLine(text, "＜出現する魔物＞");
  return text;
}

std::string FloorList(const DungeonData& dungeon, int deepestKnown,
                      const std::function<std::string(int)>& monstersOf) {
  std::string text;
  for (int floor = 1; floor <= dungeon.lastFloor; ++floor) {
    AddLine(text, " [第", floor, "層]");
    // Floors count from 1 here but from 0 for the callback. With lastFloor 3 and deepestKnown 2,
    // it runs for 0 and 1, and floor 3 gets the placeholder.
    if (floor <= deepestKnown) {
      text += monstersOf(floor - 1);
    } else {
      AddLine(text, "  ", UNKNOWN_NAME);
    }
    AddLine(text);
  }
  return text;
}

}  // namespace kelvantor
