#include <map>
#include <string>

#include "data/records/dungeon_data.h"
#include "data/setting.h"
#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {

std::string_view GameUtil::GetEnemyMoveSpeed(const EnemyData& enemyData) {
  if (enemyData.speed == 0) return "移動なし";
  if (enemyData.speed == 2) return "倍速移動";
  if (enemyData.speed == 0.5F) return "鈍足移動";
  return "通常移動";
}

std::string_view GameUtil::GetEnemyPersonality(const EnemyData& enemyData) {
  if (enemyData.fov != 0) return "好戦的";
  return enemyData.canNormalAttack ? "狡猾" : "臆病";
}

std::string GameUtil::GetArraivalDungeonEnemies(int floor, const DungeonData& dungeonData) {
  const int kinds = dungeonData.enemyMap.Height();
  std::string text;
  for (int kind = 0; kind < kinds; ++kind) {
    std::map<int, int> countByElite;  // NO_ELITE is the lowest, so the plain ones come first
    for (int slot = kind; slot < dungeonData.eliteMap.Height(); slot += kinds) {
      ++countByElite[dungeonData.eliteMap.at(floor, slot)];
    }
    const int id = dungeonData.enemyMap.at(floor, kind);
    for (const auto& [elite, count] : countByElite) {
      const std::string_view title = elite == NO_ELITE ? "" : Setting::eliteSettings.at(elite).name;
      Append(text, "  No.", ZeroPad(id + 1, 3), ' ', title, Setting::enemySettings.at(id).name,
             " × ", count, '\n');
    }
  }
  return text;
}

std::vector<std::string> GameUtil::RitualEffects(const DungeonData& dungeon,
                                                 std::string_view colon) {
  std::vector<std::string> lines;
  const auto add = [&](std::string_view label, std::string_view sign, int amount,
                       std::string_view unit) {
    if (amount > 0) lines.push_back(Cat(" ", label, colon, sign, amount, unit));
  };
  add("異名持ち", Colored("blue", "_"), dungeon.EliteNum(), "体");
  add("上位魔物", Colored("blue", "_"), dungeon.EnemyUpgrade(), "種");
  add("最大ＬＰ", "－", dungeon.LpDecrease(), "");
  add("最大ＨＰ", "－", dungeon.MaxHpDecrease(), "%");
  add("魔物ＨＰ", "＋", dungeon.EnemyHpIncrease(), "%");
  return lines;
}

}  // namespace kelvantor
