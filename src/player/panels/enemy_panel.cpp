/*
 * Shows the data of a touched enemy, on one page or two. The first page describes the monster, and
 * an elite has a second for what makes it one. showEliteView tells TurnEnemyDataPage which of them
 * is open.
 */
#include <string>

#include "enemies/enemy.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// Rows count from 0 and pages from 1, so row 0 reads "No.001".
std::string PageTitle(std::string_view name, int row) {
  return Cat(name, "  (No.", ZeroPad(row + 1, 3), ")");
}

BadStatusArray TurnsLeft(const EnemyData& data) {
  BadStatusArray turns;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (data.Has(status)) turns[status] = data.badstatus[status].turn;
  }
  return turns;
}

std::string MonsterPage(const EnemyData& data) {
  return Cat("状態：", GameUtil::ListStatuses(TurnsLeft(data), "異常なし"), '\n',
             GameUtil::DescribeMonster(data, true, "\n"));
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
  // Works on whole characters, since "の" takes three bytes in UTF-8 and dropping a single byte
  // would leave broken text.
  name.pop_back();
  enemyInfo.enemyDataNameText->SetText(PageTitle(Encode(name), enemyData.eliteNum));
  enemyInfo.enemyDataDescText->SetText(
      GameUtil::GetItemDetailText(elite, playerData.memoir, playerData.RingedEquipStatus()));
  showEliteView = true;
}

// An elite goes from monster page to elite page to closed, any other enemy straight to closed.
// targetEnemy must be set, as PressBoard does before it opens the panel.
void Player::TurnEnemyDataPage() {
  if (targetEnemy->enemyData.IsElite() && !showEliteView) {
    DisplayEliteDataView(targetEnemy->enemyData);
  } else {
    enemyInfo.enemyDataArea->SetActive(false);
  }
}

}  // namespace kelvantor
