/*
 * Puts monsters and dungeons into words: a monster's description, the list of enemies on a floor,
 * and the effects of a ritual. DescribeMonster builds labelled lines from the smaller helpers here
 * and ends with the text from enemySettings. The caller supplies the line break, or the colon for
 * rituals, so the same wording fits different displays. In battle, current HP and resistances are
 * shown before their maximums.
 */
#include <map>
#include <string>

#include "data/records/dungeon_data.h"
#include "data/setting.h"
#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

std::string ListDefences(const EnemyData& monster) {
  std::string text;
  for (ATTR attr : Values<ATTR>()) {
    Append(text, text.empty() ? "" : " ", Setting::ATTR_NAME[attr], monster.deffense[attr], '%');
  }
  return text;
}

// Three to a line, the second line indented past the label.
std::string ListResistances(const EnemyData& monster, bool inBattle, std::string_view newLine) {
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    // Seal opens the second line, so this break depends on its place in BADSTATUS.
    if (status == BADSTATUS::Seal) Append(text, newLine, "　　　");
    text += Setting::BADSTATUS_SHORT[status];
    // At the cap or above the monster is immune, and the word replaces both numbers.
    if (monster.maxResist[status] >= Setting::RESIST_MAX) {
      text += "無効 ";
      continue;
    }
    // In battle this gives "12/30 "; elsewhere just "30 ".
    if (inBattle) Append(text, ' ', monster.resist[status], '/');
    Append(text, monster.maxResist[status], ' ');
  }
  return text;
}

}  // namespace

std::string_view GameUtil::GetEnemyMoveSpeed(const EnemyData& enemyData) {
  if (enemyData.speed == 0) return "移動なし";
  if (enemyData.speed == 2) return "倍速移動";
  // An exact comparison works because 0.5 has an exact float form. Any speed other than 0, 2 and
  // 0.5 counts as normal.
  if (enemyData.speed == 0.5F) return "鈍足移動";
  return "通常移動";
}

std::string_view GameUtil::GetEnemyPersonality(const EnemyData& enemyData) {
  // Sight decides first; canNormalAttack matters only for a monster whose fov is 0.
  if (enemyData.fov != 0) return "好戦的";
  return enemyData.canNormalAttack ? "狡猾" : "臆病";
}

std::string GameUtil::ListStatuses(const BadStatusArray& numbers, std::string_view whenNone) {
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (numbers[status] != 0) Append(text, Setting::BADSTATUS_SHORT[status], numbers[status], ' ');
  }
  // The fallback is copied into a string, so the result does not depend on the caller's view.
  return text.empty() ? std::string(whenNone) : text;
}

std::string GameUtil::DescribeMonster(const EnemyData& monster, bool inBattle,
                                      std::string_view newLine) {
  std::string text;
  const auto addLine = [&](const auto&... parts) { Append(text, parts..., newLine); };
  addLine("系統：", Setting::MONSTER_TYPE_NAME[monster.type]);
  addLine("移動：", GetEnemyMoveSpeed(monster));
  addLine("性格：", GetEnemyPersonality(monster));
  addLine("ＨＰ：", inBattle ? Cat(monster.hp, " / ") : "", monster.maxHp);
  addLine("攻撃：", Setting::ATTR_NAME[monster.GetAttackAttr()], monster.GetAttackPower());
  addLine("付加：", ListStatuses(monster.offenseStatus, "なし"));
  addLine("防御：", ListDefences(monster));
  addLine("耐性：", ListResistances(monster, inBattle, newLine));
  // The label stands alone on its line, and the description follows beneath it.
  addLine("特徴：");
  return Cat(text, Setting::enemySettings.at(monster.id).desc);
}

std::string GameUtil::GetArraivalDungeonEnemies(int floor, const DungeonData& dungeonData) {
  const int kinds = dungeonData.enemyMap.Height();
  std::string text;
  for (int kind = 0; kind < kinds; ++kind) {
    std::map<int, int> countByElite;  // NO_ELITE is the lowest, so the plain ones come first
    // Slots repeat the kinds in order, so stepping by `kinds` visits every slot of one kind. With
    // 4 kinds and 12 slots, kind 1 reads slots 1, 5 and 9; if two are plain and one is elite, it
    // gets one line with × 2 and another with × 1.
    for (int slot = kind; slot < dungeonData.eliteMap.Height(); slot += kinds) {
      ++countByElite[dungeonData.eliteMap.at(floor, slot)];
    }
    const int id = dungeonData.enemyMap.at(floor, kind);
    for (const auto& [elite, count] : countByElite) {
      const std::string_view title = elite == NO_ELITE ? "" : Setting::eliteSettings.at(elite).name;
      // Ids count from 0 but are shown from 1, so id 6 appears as No.007.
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
    // Effects that are zero or less are left out, so the list can be empty.
    if (amount > 0) lines.push_back(Cat(" ", label, colon, sign, amount, unit));
  };
  // Counts carry no sign, so a blue underscore takes its place.
  add("異名持ち", Colored("blue", "_"), dungeon.EliteNum(), "体");
  add("上位魔物", Colored("blue", "_"), dungeon.EnemyUpgrade(), "種");
  add("最大ＬＰ", "－", dungeon.LpDecrease(), "");
  add("最大ＨＰ", "－", dungeon.MaxHpDecrease(), "%");
  add("魔物ＨＰ", "＋", dungeon.EnemyHpIncrease(), "%");
  return lines;
}

}  // namespace kelvantor
