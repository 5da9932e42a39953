#include <string>

#include "enemies/enemy.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

std::string PageTitle(std::string_view name, int row) {
  return Cat(name, "  (No.", ZeroPad(row + 1, 3), ")");
}

// Each bad status with its number, leaving out the zeros.
std::string ListStatuses(const BadStatusArray& numbers, std::string_view whenNone) {
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (numbers[status] != 0) Append(text, Setting::BADSTATUS_SHORT[status], numbers[status], ' ');
  }
  return text.empty() ? std::string(whenNone) : text;
}

BadStatusArray TurnsLeft(const EnemyData& data) {
  BadStatusArray turns;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (data.Has(status)) turns[status] = data.badstatus[status].turn;
  }
  return turns;
}

std::string ListDefences(const EnemyData& data) {
  std::string text;
  for (ATTR attr : Values<ATTR>()) {
    Append(text, text.empty() ? "" : " ", Setting::ATTR_NAME[attr], data.deffense[attr], '%');
  }
  return text;
}

// Three to a line, the second line indented past the label.
std::string ListResistances(const EnemyData& data) {
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (status == BADSTATUS::Seal) text += "\n　　　";
    text += Setting::BADSTATUS_SHORT[status];
    if (data.maxResist[status] >= Setting::RESIST_MAX) {
      text += "無効 ";
    } else {
      Append(text, ' ', data.resist[status], '/', data.maxResist[status], ' ');
    }
  }
  return text;
}

std::string MonsterPage(const EnemyData& data) {
  std::string text = Cat("状態：", ListStatuses(TurnsLeft(data), "異常なし"), '\n');
  Append(text, "系統：", Setting::MONSTER_TYPE_NAME[data.type], '\n');
  Append(text, "移動：", GameUtil::GetEnemyMoveSpeed(data), '\n');
  Append(text, "性格：", GameUtil::GetEnemyPersonality(data), '\n');
  Append(text, "ＨＰ：", data.hp, " / ", data.maxHp, '\n');
  Append(text, "攻撃：", Setting::ATTR_NAME[data.GetAttackAttr()], data.GetAttackPower(), '\n');
  Append(text, "付加：", ListStatuses(data.offenseStatus, "なし"), '\n');
  Append(text, "防御：", ListDefences(data), '\n');
  Append(text, "耐性：", ListResistances(data), '\n');
  Append(text, "特徴：\n", Setting::enemySettings.at(data.id).desc);
  return text;
}

}  // namespace

void Player::DisplayEnemyDataView(const EnemyData& enemyData) {
  enemyInfo.enemyDataNameText->SetText(PageTitle(enemyData.Name(), enemyData.id));
  enemyInfo.enemyDataDescText->SetText(MonsterPage(enemyData));
  enemyInfo.enemyDataArea->SetActive(true);
  showEliteView = false;
}

void Player::DisplayEliteDataView(const EnemyData& enemyData) {
  const ItemSetting& elite = Setting::eliteSettings.at(enemyData.eliteNum);
  // The row's name is a prefix, which ends in "の".
  std::u32string name = Decode(elite.name);
  name.pop_back();
  enemyInfo.enemyDataNameText->SetText(PageTitle(Encode(name), enemyData.eliteNum));
  enemyInfo.enemyDataDescText->SetText(
      GameUtil::GetItemDetailText(elite, playerData.memoir, playerData.RingedEquipStatus()));
  showEliteView = true;
}

void Player::TurnEnemyDataPage() {
  if (targetEnemy->enemyData.IsElite() && !showEliteView) {
    DisplayEliteDataView(targetEnemy->enemyData);
  } else {
    enemyInfo.enemyDataArea->SetActive(false);
  }
}

}  // namespace kelvantor
