// The record page: the lasting statistics as one text.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"

namespace kelvantor {
namespace {

// Adds up the weights of the medals held, each looked up by the medal's price, so a medal's share
// of the percentage depends on its price and not on its number.
int Completion(const SystemData& system) {
  int percent = 0;
  for (Medal medal : Values<Medal>()) {
    if (system.medalFound[medal]) {
      percent += Setting::MEDAL_WEIGHT.at(Setting::medalSettings[medal].price);
    }
  }
  // The weights may add up to more than a full score: 60 and 50 would give 110, shown as 100.
  return std::min(percent, 100);
}

// To one decimal place, which is left out when it is zero.
std::string Average(int total, int count) {
  // The casts keep the fraction that integer division would drop. `count` must not be zero;
  // RecordText sees to that by skipping dungeons never entered.
  const double average = static_cast<float>(total) / static_cast<float>(count);
  // Works in whole tenths, so rounding happens once: 45 over 13 is 3.46, becomes 35 and prints as
  // 3.5, while 2.96 becomes 30 and prints as plain 3.
  const auto tenths = std::lround(average * 10);
  return tenths % 10 == 0 ? Cat(tenths / 10) : Cat(tenths / 10, ".", tenths % 10);
}

void AddRunCounts(std::string& text, std::int64_t started, std::int64_t cleared) {
  AddLine(text, " ダンジョン挑戦：", started);
  AddLine(text, " ダンジョン制覇：", cleared);
}

void AddOverall(std::string& text, const SystemData& system) {
  AddLine(text, "＜総合記録＞");
  AddLine(text, " ゲーム達成率　：", Completion(system), "%");
  AddRunCounts(text, GameUtil::Tally(system.attackDungeon), GameUtil::Tally(system.clearDungeon));
  AddLine(text, " 累計踏破階層　：", GameUtil::Tally(system.totalFloor));
}

void AddDictionaries(std::string& text, const SystemData& system) {
  // Counts the entries that are not zero against the size of the whole record, so the total
  // follows the data.
  const auto addShare = [&text](std::string_view label, const auto& found) {
    AddLine(text, label, GameUtil::CountNotZero(found), " / ", found.size());
  };
  AddLine(text, "＜図鑑登録状況＞");
  addShare(" スキル図鑑：", system.skillFound);
  addShare(" 武技図鑑　：", system.artsFound);
  addShare(" 魔法図鑑　：", system.magicFound);
  // This record holds a count for each kind, not a mere mark. Counts of 3, 0 and 5 show here as 2
  // / 3, and as 8 kills in the combat section.
  addShare(" 魔物図鑑　：", system.defeatedEnemies);
  addShare(" 異名図鑑　：", system.eliteFound);
  addShare(" 称号図鑑　：", system.medalFound);
}

void AddHubDeeds(std::string& text, const SystemData& system) {
  AddLine(text, "＜工房・人形館記録＞");
  AddLine(text, " 開いた墓の数　：", system.dungeonCreate);
  AddLine(text, " 入手した遺体　：", system.memoirsGet);
  AddLine(text, " 忍奪で得た遺体：", system.sneakGet);
  AddLine(text, " 血書化した遺体：", system.toBloodBook);
  AddLine(text, " 使用した血書　：", system.useBloodBook);
  AddLine(text, " 血を抜いた回数：", system.witchUse);
  AddLine(text, " 血石＞錬金人形：", system.createDollGive);
  AddLine(text, " 血石＞忍び人形：", system.sneakDollGive);
}

void AddCombat(std::string& text, const SystemData& system) {
  AddLine(text, "＜戦闘記録＞");
  AddLine(text, " 最高ダメージ　：", system.maxDamage);
  AddLine(text, " モンスター撃破：", GameUtil::Tally(system.defeatedEnemies));
  AddLine(text, " 異名持ち撃破　：", GameUtil::Tally(system.defeatedElites));
  AddLine(text, " 同士討ち数　　：", system.defeatedByNP);
  for (BADSTATUS status : Values<BADSTATUS>()) {
    AddLine(text, " ", Setting::BADSTATUS_NAME[status], "にした数　：",
            system.badStatusCount[status]);
  }
}

void AddDungeon(std::string& text, const SystemData& system, int index) {
  const int started = system.attackDungeon.at(index);
  // The ritual slot stands for all graves together, so it has no name or floor lines of its own,
  // only the number opened and the run counts.
  if (index == Setting::RITUAL_INDEX) {
    AddLine(text, "＜儀式祭壇で開いた墓＞");
    AddLine(text, " 開いた墓の数　：", system.dungeonCreate);
    AddRunCounts(text, started, system.clearDungeon.at(index));
  } else {
    AddLine(text, "＜", Setting::DUNGEON_NAME.at(index), "＞");
    AddRunCounts(text, started, system.clearDungeon.at(index));
    AddLine(text, " 最高到達フロア：", system.arrivalFloor.at(index));
    AddLine(text, " 平均到達フロア：", Average(system.totalFloor.at(index), started));
  }
}

std::string RecordText(const SystemData& system) {
  std::string text;
  for (const auto addSection : {AddOverall, AddDictionaries, AddHubDeeds, AddCombat}) {
    addSection(text, system);
    AddLine(text);
  }
  // The bound is inclusive because the ritual slot is the last index shown, after the story
  // dungeons.
  for (int index = 0; index <= Setting::RITUAL_INDEX; ++index) {
    // Besides hiding dungeons not yet tried, this keeps a zero count from reaching the division in
    // Average.
    if (system.attackDungeon.at(index) <= 0) continue;
    AddDungeon(text, system, index);
    AddLine(text);
  }
  return text;
}

}  // namespace

void Title::DisplayRecord() {
  // The text is built anew at each opening, so it shows the counts as they stand now.
  ShowPage(*informationPanel.recordViewContent, RecordText(Game().systemData));
  Show(informationPanel.titleRecord);
}

}  // namespace kelvantor
