// The rankings, the run log and the report of a run.

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

// Each opening tag needs its end after the section, or the small size would run on into the text
// that follows.
constexpr std::string_view FINE_PRINT = "<size=24>";
constexpr std::string_view FINE_PRINT_END = "</size>";

// Compares addresses, not contents, so an empty log is still told apart from an empty ranking.
bool IsRunLog(const std::vector<ScoreData>* runs) { return runs == &Game().systemData.dungeonLog; }

// Index 0 gives "No.01" and the dungeon's name in the log, where runs of different dungeons mix,
// but "01位" and the score in a ranking, which belongs to one dungeon.
std::string RowText(const ScoreData& run, int index, bool inLog) {
  const std::string end = run.isClear ? " (クリア)" : Cat(" (第", run.floor, "層)");
  if (inLog) return Cat(EntryNumber(index, 2), " ", run.dungeonData.name, end);
  return Cat(ZeroPad(index + 1, 2), "位 ", run.score, "点", end);
}

// The empty line sets the section off from the one before. AddResult, which opens the report,
// writes its heading without it.
void AddHeading(std::string& text, std::string_view heading) {
  AddLine(text);
  AddLine(text, heading);
}

void AddResult(std::string& text, const ScoreData& run, std::optional<int> place) {
  const DungeonData& dungeon = run.dungeonData;
  AddLine(text, "＜挑戦記録＞");
  AddLine(text, " 名称　 : ", dungeon.name);
  // A ritual dungeon has to carry its memoir: value() throws if there is none.
  if (dungeon.isRitualDungeon) AddLine(text, " 遺体　 : ", dungeon.memoir.value().Name());
  AddLine(text, " 階層　 : 第", run.floor, "層", run.isClear ? " (クリア)" : "");
  // Runs in a grave show neither place nor score. Elsewhere the place is left out if the run was
  // opened from the log.
  if (!dungeon.isRitualDungeon) {
    if (place) AddLine(text, " 順位　 : ", *place, "位");
    AddLine(text, " スコア : ", run.score, "点");
  }
  AddLine(text, " ターン : ", GameUtil::Tally(run.turn), "ターン");
  AddLine(text, " 挑戦数 : ", dungeon.attackNum, "回目");
}

void AddStatus(std::string& text, const ScoreData& run) {
  AddHeading(text, "＜ステータス＞");
  AddLine(text, " 遺体 : ", run.memoirsName);
  AddLine(text, " ＬＰ : ", run.lp, " / ", run.maxLp);
  AddLine(text, " ＨＰ : ", run.maxHp);
  AddLine(text, " ＭＰ : ", run.maxMp);
}

void AddEntries(std::string& text, std::string_view heading, const std::vector<ItemData>& entries) {
  AddHeading(text, heading);
  if (entries.empty()) AddLine(text, "  なし");
  // The counter is raised before it is printed, so the first entry is number 1.
  for (int position = 0; const ItemData& entry : entries) {
    AddLine(text, " ", ++position, ".", entry.Name());
  }
}

// Leaves out the number of attempts, which AddResult has already given.
void AddDungeon(std::string& text, const DungeonData& dungeon) {
  AddHeading(text, "＜ダンジョン情報＞");
  AddLine(text, " 名称　　：", dungeon.name);
  AddLine(text, " 階層数　：", dungeon.lastFloor, "層");
  AddLine(text, " 魔物数　：", dungeon.EnemyNum(), "体 / 層");
  for (const std::string& line : GameUtil::RitualEffects(dungeon, "：")) AddLine(text, line);
}

void AddMonsters(std::string& text, const ScoreData& run) {
  AddHeading(text, "＜出現した魔物＞");
  text += FINE_PRINT;
  // The run's floor counts from 1 and is itself included: a run that ended on floor 3 lists floors
  // 0, 1 and 2, printed as 1 to 3.
  for (int floor = 0; floor < run.floor; ++floor) {
    AddLine(text, " [第", floor + 1, "層]");
    AddLine(text, GameUtil::GetArraivalDungeonEnemies(floor, run.dungeonData));
  }
  text += FINE_PRINT_END;
}

void AddMessages(std::string& text, const ScoreData& run) {
  AddLine(text, "＜行動詳細＞");
  text += FINE_PRINT;
  for (const std::string& line : run.lastMessages) AddLine(text, " ", line);
  text += FINE_PRINT_END;
}

// `place` is absent for a run opened from the log.
std::string RunReport(const ScoreData& run, std::optional<int> place) {
  // Each part appends to the same string, so the order of the calls is the order on the page.
  std::string text;
  AddResult(text, run, place);
  AddStatus(text, run);
  AddEntries(text, "＜スキル＞", run.skillList);
  AddEntries(text, "＜武技＞", run.artsList);
  AddEntries(text, "＜魔法＞", run.magicList);
  AddEntries(text, "＜アイテム＞", run.itemList);
  AddDungeon(text, run.dungeonData);
  AddMonsters(text, run);
  AddMessages(text, run);
  return text;
}

}  // namespace

void Title::DisplayRankingSelect() {
  ShowReached(rankingPanel.laterDungeons);
  Show(rankingPanel.titleRankingSelect);
}

// `rankingNum` is either RUN_LOG or an index that serves both the rankings and the dungeon names.
void Title::DisplayRanking(int rankingNum) {
  const bool log = rankingNum == RUN_LOG;
  selected = 0;
  // A pointer into the game's data, not a copy. The detail page, paging and the way back all rely
  // on it, so it has to be set before any of them.
  ranking = log ? &Game().systemData.dungeonLog
                : &Game().allRankingData.allRanking.at(rankingNum).ranking;

  std::vector<std::string> rows;
  // The number of rows so far is the index of the run being added.
  for (const ScoreData& run : *ranking) rows.push_back(RowText(run, Count(rows), log));
  FillList(*rankingPanel.rankingContent, rows, [this](int num) { RankingDetail(num); });
  ScrollBack(*rankingPanel.rankingContent);
  rankingPanel.rankingName->SetText(log ? "冒険の履歴" : Setting::DUNGEON_NAME.at(rankingNum));
  rankingPanel.rankingEmpty->SetActive(rows.empty());
  // Puts the list in front again, in case a report was open when the screen was last left.
  RankingDetailReturn();
  Show(rankingPanel.titleRanking);
}

void Title::RankingReturn() {
  // The log returns to the information screen and a ranking to the choice of rankings; the pointer
  // alone tells which of them is open.
  if (IsRunLog(ranking)) return DisplayInformation();
  DisplayRankingSelect();
}

void Title::RankingDetail(int num) {
  selected = num;
  // Position 0 in a ranking is place 1. A position in the log says nothing about rank, so no place
  // is passed on.
  const std::optional<int> place = IsRunLog(ranking) ? std::nullopt : std::optional(num + 1);
  ShowPage(*rankingPanel.rankingViewContent, RunReport(ranking->at(num), place));
  rankingPanel.rankingView->SetActive(false);
  rankingPanel.rankingDetailView->SetActive(true);
}

// Wraps around: with 5 runs, position 4 leads to 0. The count is a divisor, so the list must hold
// at least one run.
void Title::RankingNext() { RankingDetail(NextOf(selected, Count(*ranking))); }

void Title::RankingPrevious() { RankingDetail(PreviousOf(selected, Count(*ranking))); }

// Leaves `selected` and the rows as they are, so the list comes back where it was scrolled to.
void Title::RankingDetailReturn() {
  rankingPanel.rankingView->SetActive(true);
  rankingPanel.rankingDetailView->SetActive(false);
}

}  // namespace kelvantor
