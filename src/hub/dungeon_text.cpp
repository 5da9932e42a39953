#include "hub/dungeon_text.h"

#include "hub/lists.h"

namespace kelvantor {

std::string DungeonFacts(const DungeonData& dungeon) {
  std::string text;
  AddLine(text, "＜ダンジョン情報＞");
  AddLine(text, " 挑戦数　 : ", dungeon.attackNum, "回");
  AddLine(text, " 階層数　 : ", dungeon.lastFloor, "層");
  AddLine(text, " 魔物数　 : ", dungeon.EnemyNum(), "体 / 層");
  const auto addEffect = [&text](std::string_view label, int amount, std::string_view unit) {
    if (amount > 0) AddLine(text, label, amount, unit);
  };
  addEffect(" 異名持ち : <color=blue>_</color>", dungeon.EliteNum(), "体");
  addEffect(" 上位魔物 : <color=blue>_</color>", dungeon.EnemyUpgrade(), "種");
  addEffect(" 最大ＬＰ : －", dungeon.LpDecrease(), "");
  addEffect(" 最大ＨＰ : －", dungeon.MaxHpDecrease(), "%");
  addEffect(" 魔物ＨＰ : ＋", dungeon.EnemyHpIncrease(), "%");
  AddLine(text);
  AddLine(text, "＜出現する魔物＞");
  return text;
}

std::string FloorList(const DungeonData& dungeon, int deepestKnown,
                      const std::function<std::string(int)>& monstersOf) {
  std::string text;
  for (int floor = 1; floor <= dungeon.lastFloor; ++floor) {
    AddLine(text, " [第", floor, "層]");
    if (floor <= deepestKnown) {
      text += monstersOf(floor - 1);
    } else {
      AddLine(text, "  ？？？？");
    }
    AddLine(text);
  }
  return text;
}

}  // namespace kelvantor
