/*
 * Makes the records of a nearly finished game by filling them directly and by making up the
 * results of runs without playing a floor. FillLateProgress comes first, as it fills the stores,
 * memoirs and altar slots. FillLateResults then reads the altar slots to run the graves, and
 * PlayRun keeps the log and the counters in step with each score. Many numbers are drawn at
 * random, so a new draw shifts those after it.
 */
#include "support/late_save.h"

#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr TribeArray RITUALS = {2, 2, 2, 2, 1, 1};

void FindEverything(SystemData& system) {
  system.medalFound.fill(true);
  system.skillFound.fill(true);
  system.artsFound.fill(true);
  system.magicFound.fill(true);
  system.eliteFound.fill(true);
  system.defeatedEnemies.fill(25);
  system.defeatedElites.fill(2);
}

void FillStores(SystemData& system) {
  system.bloodStone = 128;
  system.offerings.fill(40);
  for (RelicData& rank : system.relicList) {
    for (int& count : rank.relics) count = Random::Range(3, 130);
  }
  for (int& count : system.skillBooks) count = Random::Range(0, 13);
  for (int& count : system.artsBooks) count = Random::Range(0, 13);
  for (int& count : system.magicBooks) count = Random::Range(0, 13);
}

// The last memoir of each job is of the top rank, and comes from the grave in that job's slot.
void CollectMemoirs(SystemData& system) {
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    for (int rank = 0; rank < Setting::RELIC_RANK_NUM; ++rank) {
      MemoirData memoir(job, rank, TribeArray{}, system, {});
      // Job 2 marks its memoir of rank 2, so this loop gives a job at most one favourite.
      memoir.favorite = rank == job;
      memoir.isNew = false;
      system.AddMemoir(memoir);
    }
    const DungeonData grave(job, Setting::RELIC_RANK_NUM - 1, job, RITUALS, system, {});
    // `value` throws if the grave came without a memoir.
    system.AddMemoir(grave.memoir.value());
    system.exdDungeons.at(job) = grave;
  }
}

void WearTheWitch(SystemData& system) {
  MemoirData witch(MemoirData::WITCH);
  witch.exSkillList = {ItemData(Skill::Guard), ItemData(Skill::Stone), ItemData(Skill::Expert)};
  witch.exArtsList = {ItemData(Arts::Three), ItemData(Arts::Dance)};
  for (int id = 0; ItemData & slot : witch.exMagicList) slot = ItemData(ITEM_TYPE::Magic, id++);
  system.selectedMemoirUid = witch.uid;
  system.AddMemoir(witch);
  // Adds wands with rising ids until the box holds as many as the witch allows; a box already full
  // gets none.
  for (int id = 0; std::ssize(system.itemBox) < witch.ItemBoxSize(); ++id) {
    system.itemBox.emplace_back(ITEM_TYPE::Wand, id);
  }
}

// Logs and counts one run that ends on the last floor.
ScoreData PlayRun(SystemData& system, DungeonData dungeon, const PlayerData& player) {
  // The dungeon is a copy, so the caller's count does not change.
  ++dungeon.attackNum;
  ScoreData result(dungeon);
  for (int& turns : result.turn) turns = Random::Range(5, 100);
  FloorData floor;
  floor.floor = dungeon.lastFloor;
  floor.turn = result.turn.back();
  result.FinalizeScore(Random::Chance(50), floor, dungeon, player);
  system.AddDungeonLog(result);

  // Ritual dungeons share one tally; a story dungeon uses its id as the index.
  const int tally = dungeon.isRitualDungeon ? Setting::RITUAL_INDEX : dungeon.id;
  ++system.attackDungeon.at(tally);
  system.clearDungeon.at(tally) += result.isClear ? 1 : 0;
  system.totalFloor.at(tally) += result.floor;
  // Holds the floor of the latest run, while the other tallies add up.
  system.arrivalFloor.at(tally) = result.floor;
  return result;
}

}  // namespace

void FillLateProgress(SystemData& system) {
  system.progressStory = Setting::STORY_DUNGEON_NUM;
  FindEverything(system);
  FillStores(system);
  CollectMemoirs(system);
  WearTheWitch(system);
}

void FillLateResults(SavedRecords& records, int runs) {
  SystemData& system = records.systemData;
  for (int id = 0; id < Setting::STORY_DUNGEON_NUM; ++id) {
    const PlayerData player = SeasonedPlayer(system, DungeonData(id, system));
    for (int run = 0; run < runs; ++run) {
      records.allRankingData.allRanking.at(id).Add(
          PlayRun(system, DungeonData(id, system), player));
    }
  }
  for (const std::optional<DungeonData>& grave : system.exdDungeons) {
    // Empty altar slots are skipped. The score is logged and counted, but not added to a ranking
    // here.
    if (grave) PlayRun(system, *grave, SeasonedPlayer(system, *grave));
  }
}

PlayerData SeasonedPlayer(const SystemData& system, const DungeonData& dungeon) {
  PlayerData player(system, dungeon);
  for (int line = 0; line < Setting::MESSAGE_MAX; ++line) {
    // Rising numbers tell the lines apart: the first says 100, the next 101.
    player.messages.push_back(Cat("スライムに", 100 + line, "のダメージを与えた"));
  }
  return player;
}

}  // namespace kelvantor
