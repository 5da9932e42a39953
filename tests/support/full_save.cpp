#include "support/full_save.h"

#include "data/save/save_util.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr int MAP_SIDE = 13;
constexpr TribeArray RITUALS = {2, 2, 2, 2, 1, 1};

void FillProgress(SystemData& system) {
  system.progressStory = Setting::STORY_DUNGEON_NUM;
  system.medalFound.fill(true);
  system.eliteFound.fill(true);
  system.defeatedEnemies.fill(25);
  system.offerings.fill(40);
  for (RelicData& rank : system.relicList) rank.relics.fill(12);
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    const DungeonData grave(job, Setting::RELIC_RANK_NUM - 1, job, RITUALS, system);
    system.AddMemoir(grave.memoir.value());
    system.exdDungeons.at(job) = grave;
  }

  MemoirData witch(MemoirData::WITCH);
  witch.exSkillList = {ItemData(Skill::Guard), ItemData(Skill::Stone), ItemData(Skill::Expert)};
  witch.exArtsList = {ItemData(Arts::Three), ItemData(Arts::Dance)};
  for (int id = 0; ItemData & slot : witch.exMagicList) slot = ItemData(ITEM_TYPE::Magic, id++);
  system.selectedMemoirUid = witch.uid;
  system.AddMemoir(witch);
  for (int id = 0; std::ssize(system.itemBox) < witch.ItemBoxSize(); ++id) {
    system.itemBox.emplace_back(ITEM_TYPE::Wand, id);
  }
}

PlayerData SeasonedPlayer(const SystemData& system, const DungeonData& dungeon) {
  PlayerData player(system, dungeon);
  for (int line = 0; line < Setting::MESSAGE_MAX; ++line) {
    player.messages.push_back(Cat("スライムに", 100 + line, "のダメージを与えた"));
  }
  return player;
}

void FillResults(SavedRecords& records) {
  SystemData& system = records.systemData;
  for (int id = 0; id < Setting::STORY_DUNGEON_NUM; ++id) {
    const PlayerData player = SeasonedPlayer(system, DungeonData(id, system));
    for (int run = 0; run < Setting::RANKING_SAVE_NUM; ++run) {
      ++system.attackDungeon.at(id);
      const DungeonData dungeon(id, system);
      ScoreData result(dungeon);
      FloorData floor;
      floor.floor = dungeon.lastFloor;
      floor.turn = Random::Range(5, 100);
      result.FinalizeScore(Random::Chance(50), floor, dungeon, player);
      system.AddDungeonLog(result);
      records.allRankingData.allRanking.at(id).Add(result);
    }
  }
}

void StartFloor(SavedRecords& records) {
  const DungeonData& dungeon = records.dungeonData;
  FloorData& floor = records.floorData;
  floor.newFloor = false;
  floor.mapData = Grid<int>(MAP_SIDE, MAP_SIDE, FloorData::WALL);
  for (int x = 1; x < MAP_SIDE - 1; ++x) {
    for (int y = 1; y < MAP_SIDE - 1; ++y) floor.mapData.at(x, y) = FloorData::FIRST_ROOM;
  }
  for (int slot = 0; slot < dungeon.EnemyNum(); ++slot) {
    EnemyData& enemy = records.enemiesData.enemyDataList.emplace_back(
        dungeon.enemyMap.at(0, slot % dungeon.EnemyKind()), dungeon.eliteMap.at(0, slot));
    enemy.x = 4 + slot % 6;
    enemy.y = 6 + slot / 6;
  }
  records.systemData.curScore = ScoreData(dungeon);
}

}  // namespace

FullSave::FullSave() {
  FillProgress(records.systemData);
  FillResults(records);
  records.dungeonData = DungeonData(Setting::STORY_DUNGEON_NUM - 1, records.systemData);
  StartFloor(records);
  player = SeasonedPlayer(records.systemData, records.dungeonData);
  player.newFloor = false;
  player.x = player.y = 1;
  player.directionY = -1;
}

void FullSave::WriteTo(Preferences& store) {
  SaveUtil save(store, records);
  save.SaveGameData(player, records.enemiesData, true);
  save.SaveRankingData();
}

}  // namespace kelvantor
