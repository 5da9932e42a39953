/*
 * Settles a finished run, won or lost. ProcessDungeonEnd finalizes the score, hands it to
 * EndStoryRun or EndRitualRun, pays the spoils they return into the lasting progress, then resets
 * the run's records and saves. Both helpers update the system data directly and use Outcome to
 * carry back what is still to be paid or shown. The score must be final before the reset, because
 * it is worked out from the floor and player records.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// The two story dungeons that pay in offerings.
constexpr int SINGULARITY_DUNGEON = 5;
constexpr int WITCH_DUNGEON = 6;
constexpr int WITCH_OFFERINGS = 5;  // of every kind

// What the result screen tells, besides the score.
struct Outcome {
  std::optional<int> place;  // in a story dungeon's ranking
  std::string memoirName;    // of the memoir won, if any
  Spoils spoils;
};

std::string ArrivalText(const DungeonData& dungeon) {
  const bool isSingularity = !dungeon.isRitualDungeon && dungeon.id == SINGULARITY_DUNGEON;
  return Cat(dungeon.name, isSingularity ? "の特異点に到達した" : "、最奥に到達した");
}

Spoils OneRelic(int rank, int job) {
  // A rank past the last tier counts as the last, and job numbers wrap: a job equal to JOB_NUM
  // pays the relic of job 0.
  Spoils spoils{.relicRank = std::min(rank, Setting::RELIC_RANK_NUM - 1)};
  spoils.relics.at(job % Setting::JOB_NUM) = 1;
  return spoils;
}

// Dungeons below 5 pay relics, of the rank equal to their id. From 5 on there are only offerings:
// 1 of each kind for dungeon 5, and 5 for dungeon 6.
Spoils StorySpoils(const DungeonData& dungeon, const SystemData& system) {
  Spoils spoils;
  if (dungeon.id >= SINGULARITY_DUNGEON) {
    spoils.offerings.fill(dungeon.id == WITCH_DUNGEON ? WITCH_OFFERINGS : 1);
    return spoils;
  }
  spoils = OneRelic(dungeon.id, system.attackDungeon.at(dungeon.id));
  // Until the dungeon is marked as cleared, a win pays one relic of every job instead of a single
  // one; the rank stays the same.
  if (!dungeon.isClear) spoils.relics.fill(1);
  return spoils;
}

Outcome EndStoryRun(const ScoreData& score) {
  SystemData& system = Game().systemData;
  const DungeonData& dungeon = Game().dungeonData;
  Outcome outcome{.place = Game().allRankingData.allRanking.at(dungeon.id).Add(score)};
  int& deepest = system.arrivalFloor.at(dungeon.id);
  deepest = std::max(deepest, score.floor);
  // A lost run still keeps its ranking place and its depth, both recorded above, but earns nothing
  // more.
  if (!score.isClear) return outcome;

  GameUtil::AddMedal(Offset(Medal::Dungeon0, dungeon.id));
  // Replaying an early dungeon does not lower the progress: clearing dungeon 2 with progress at 5
  // gives max(5, 3) = 5.
  system.progressStory = std::max(system.progressStory, dungeon.id + 1);
  if (dungeon.id == WITCH_DUNGEON) {
    const MemoirData witch(MemoirData::WITCH);
    if (!GameUtil::UniqueAlreadyGet(MemoirData::WITCH)) system.AddMemoir(witch);
    if (!dungeon.isClear) outcome.memoirName = witch.Name();
  }
  outcome.spoils = StorySpoils(dungeon, system);
  return outcome;
}

// While the run was suspended its grave may have been robbed, removed or replaced. The run's own
// copy knows whether the memoir has been taken.
Outcome EndRitualRun(const ScoreData& score) {
  SystemData& system = Game().systemData;
  DungeonData& dungeon = Game().dungeonData;
  DungeonData* const grave = system.FindGrave(dungeon);
  // With the grave gone, the depth is kept on the run's own copy.
  int& deepest = (grave ? *grave : dungeon).arraivalFloor;
  deepest = std::max(deepest, score.floor);
  if (!score.isClear) return {};

  const MemoirData& memoir = dungeon.memoir.value();
  // The exchange runs first, so the run's copy ends up marked as cleared either way; the memoir is
  // looked up only if the mark was not there before.
  const bool wasTaken = std::exchange(dungeon.isClear, true) || system.FindMemoir(memoir.uid);
  if (grave) grave->isClear = true;
  if (wasTaken) return {.spoils = OneRelic(dungeon.rank, memoir.job)};

  GameUtil::WinMemoir(memoir);
  return {.memoirName = memoir.Name()};
}

// The floor comes from the score, since floorData is already back at floor 1 when this runs.
std::string ResultText(const ScoreData& score, const Outcome& outcome) {
  const DungeonData& dungeon = score.dungeonData;
  std::string text = "＜冒険の結果＞\n";
  if (score.isClear) {
    Append(text, ArrivalText(dungeon), '\n');
  } else {
    Append(text, dungeon.name, "、第", score.floor, "層で倒れた\n");
  }
  if (!dungeon.isRitualDungeon) {
    const std::string place = outcome.place ? Cat(*outcome.place, "位") : "ランク外";
    Append(text, "スコア：", score.score, "点 (", place, ")\n");
  }
  if (!outcome.memoirName.empty()) Append(text, "\n＜獲得した遺体＞\n", outcome.memoirName, '\n');
  text += '\n';
  if (!outcome.spoils.IsEmpty()) text += outcome.spoils.Listing();
  return text;
}

}  // namespace

// The only way by which a run's result enters the lasting progress.
std::string Player::ProcessDungeonEnd(bool dungeonClear) {
  GameManager& game = Game();
  SystemData& system = game.systemData;
  const DungeonData& dungeon = game.dungeonData;
  if (dungeonClear) {
    game.Message(Cat(playerData.Name(), "は", ArrivalText(dungeon)));
    Sound().ChangeBGM(BGM::Gameclear);
  }

  ScoreData& score = system.RunningScore(dungeon);
  score.FinalizeScore(dungeonClear, game.floorData, dungeon, playerData);
  system.AddDungeonLog(score);
  Raise(system.totalFloor.at(dungeon.TallyIndex()), score.floor);
  if (dungeonClear) Raise(system.clearDungeon.at(dungeon.TallyIndex()));

  const Outcome outcome = dungeon.isRitualDungeon ? EndRitualRun(score) : EndStoryRun(score);
  outcome.spoils.AddTo(system);
  GetMedal();

  game.floorData.floor = 1;
  game.floorData.newFloor = true;
  // Built once the spoils and any memoir are in `system`. Saving before this reset would store the
  // finished run's floor and player.
  playerData = PlayerData(system, dungeon);
  game.SaveGameData(true);
  game.saveUtil.SaveRankingData();
  game.saveUtil.SaveToPhysicalMemory();
  return ResultText(score, outcome);
}

}  // namespace kelvantor
