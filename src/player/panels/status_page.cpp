/*
 * Builds the menu's status page as one long text. Each section function turns its share of the
 * game's data into lines, and DisplayStatusDetailView joins them in order and scrolls to the top.
 * The page is a snapshot, so it has to be built again to show later changes.
 */
#include <string>
#include <vector>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

std::string DungeonSection(const DungeonData& dungeon, const FloorData& floor) {
  std::string text = "＜ダンジョン情報＞\n";
  Append(text, " 名称　　：", dungeon.name, '\n');
  // The stored count is of turns gone by, so a count of 0 reads as turn 1.
  Append(text, " ターン　：", SaturatingAdd(floor.turn, 1), "ターン目\n");
  Append(text, " 階層数　：", floor.floor, " / ", dungeon.lastFloor, "層\n");
  Append(text, " 魔物数　：", dungeon.EnemyNum(), "体 / 層\n");
  for (const std::string& line : GameUtil::RitualEffects(dungeon, "：")) Append(text, line, '\n');
  return text;
}

// A floor keeps its secret until it has been reached, and for good where every run draws anew.
std::string MonsterSection(const DungeonData& dungeon, int floor) {
  // Ids from the size of the settings list upwards have no entry there. Ritual dungeons are exempt
  // from this test.
  const bool isDrawnAnew =
      !dungeon.isRitualDungeon && dungeon.id >= std::ssize(Setting::dungeonSettings);
  // With floor 3 as the furthest reached, floor 3 is listed and floor 4 is hidden.
  const bool isUnknown = dungeon.arraivalFloor < floor || isDrawnAnew;
  // Floors count from 1 here and from 0 in the call, hence the 1 taken off.
  return "＜出現する魔物＞\n" +
         (isUnknown ? " ？？？？\n" : GameUtil::GetArraivalDungeonEnemies(floor - 1, dungeon));
}

std::string CharacterSection(const PlayerData& data) {
  std::string text = Cat("＜ステータス＞\n 遺体　：", data.memoir.Name(), "\n 能力　：");
  for (STATUS status : Values<STATUS>()) {
    Append(text, Setting::STATUS_SHORT[status], data.memoir.status[status], "  ");
  }
  Append(text, "\n ＬＰ　：", data.lp, " / ", data.maxLp, '\n');
  Append(text, " ＨＰ　：", data.hp, " / ", data.maxHp, '\n');
  Append(text, " ＭＰ　：", data.mp, " / ", data.maxMp, '\n');
  Append(text, " 所持数：", data.itemList.size(), " / ", data.memoir.ItemBoxSize(), '\n');
  Append(text, " 回復量：", data.HpHealing(), '\n');
  return text;
}

std::string BadStatusSection(const PlayerData& data) {
  // This line appears only when there is no affliction, so the loop below adds nothing to it.
  std::string afflictions = data.IsNormal() ? " 状態異常：なし\n" : "";
  std::string resistances;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    const std::string_view name = Setting::BADSTATUS_NAME[status];
    if (data.Has(status)) {
      Append(afflictions, " 状態異常：", name, "（残り", data.badstatus[status].turn, "ターン）\n");
    }
    // Added for afflicted statuses too, whereas the status line shows either the turns or the
    // resistance. Two strings are filled side by side so that the afflictions come out ahead of
    // the resistances.
    Append(resistances, ' ', name, "耐性：", data.resist[status], " / ", data.maxResist[status],
           '\n');
  }
  return afflictions + resistances;
}

// An empty list says so, as the mansion's pages do.
std::string NumberedSection(std::string_view heading, const std::vector<ItemData>& entries) {
  std::string text = Cat(heading, '\n');
  if (entries.empty()) Append(text, " なし\n");
  int number = 0;
  for (const ItemData& entry : entries) {
    // An empty or placeholder entry still takes a number, so the numbers match the places in the
    // list: with the second of three empty, the third is still 3.
    const bool isFilled = GameUtil::ItemValid(entry) && !entry.IsPlaceholder();
    Append(text, ' ', ++number, '.', isFilled ? entry.Name() : "なし", '\n');
  }
  return text;
}

}  // namespace

void Player::DisplayStatusDetailView() {
  const DungeonData& dungeon = Game().dungeonData;
  const FloorData& floor = Game().floorData;
  std::string page;
  for (const std::string& section : {
           DungeonSection(dungeon, floor),
           MonsterSection(dungeon, floor.floor),
           CharacterSection(playerData),
           BadStatusSection(playerData),
           NumberedSection("＜スキル＞", playerData.skillList),
           NumberedSection("＜アイテム＞", playerData.itemList),
       }) {
    // The sections end in a line break of their own, so this one leaves a blank line between them.
    Append(page, section, '\n');
  }
  menu.statusDetailText->SetText(page);
  menu.statusDetailView->ScrollToTop();
}

}  // namespace kelvantor
