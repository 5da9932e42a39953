/*
 * Turns a broken rule of the game into an exception, and the first one found ends the check.
 * CheckState looks at the live records. CheckSaveLoadsBack reads the save through a SaveUtil and
 * records of its own, so that the game in memory stays as it is, and then compares the two. Both
 * leave the run out while the title is displayed.
 */
#include "soak/checks.h"

#include <algorithm>
#include <stdexcept>

#include "enemies/enemy.h"
#include "player/player.h"

namespace kelvantor::soak {
namespace {

void Require(bool holds, const char* failure) {
  if (!holds) throw std::runtime_error(failure);
}

// Needs at least one count, as std::ranges::min has no answer for an empty range.
bool NoneNegative(const auto& counts) { return std::ranges::min(counts) >= 0; }

void CheckProgress(const SystemData& system) {
  Require(system.bloodStone >= 0, "negative blood stones");
  Require(NoneNegative(system.offerings), "negative offerings");
  Require(NoneNegative(system.skillBooks) && NoneNegative(system.artsBooks) &&
              NoneNegative(system.magicBooks),
          "negative blood books");
  for (const RelicData& rank : system.relicList)
    Require(NoneNegative(rank.relics), "negative relics");
}

void CheckCharacters(const PlayerData& hero) {
  // Both ends are allowed: a hero with 0 HP passes, and so does a monster below.
  Require(hero.hp >= 0 && hero.hp <= hero.maxHp, "the player's HP is out of range");
  Require(hero.mp >= 0 && hero.mp <= hero.maxMp, "the player's MP is out of range");
  Require(hero.lp >= 0 && hero.lp <= hero.maxLp, "the player's LP is out of range");
  for (const ItemData& item : hero.itemList) Require(item.num >= 0, "negative uses of an item");
  for (const Enemy* enemy : Game().enemies) {
    const EnemyData& monster = enemy->enemyData;
    Require(monster.hp >= 0 && monster.hp <= monster.maxHp, "a monster's HP is out of range");
  }
}

// Compares the run's records with the live ones. The options in loaded must have been read by the
// caller beforehand.
void CheckRunLoadsBack(SaveUtil& saveUtil, const SavedRecords& loaded) {
  const GameManager& game = Game();
  PlayerData hero;
  Require(saveUtil.LoadGameData(hero), "the saved run does not load");
  Require(hero == game.player->playerData, "the player loads back changed");
  Require(loaded.dungeonData == game.dungeonData, "the dungeon loads back changed");
  Require(loaded.floorData == game.floorData, "the floor loads back changed");
  Require(loaded.configData == game.configData, "the options load back changed");
  // While a reload is pending the monsters are not compared; everything above still is.
  if (game.reloadPending) return;

  // The comparison goes by order too: the save must list the living monsters as the game does,
  // without the dead.
  std::vector<EnemyData> living;
  for (const Enemy* enemy : game.enemies) {
    if (!enemy->IsAlive()) continue;
    // The whereabouts are written into the copy just added, so checking does not change the live
    // monster.
    enemy->RecordWhereabouts(living.emplace_back(enemy->enemyData));
  }
  Require(loaded.enemiesData.enemyDataList == living, "the monsters load back changed");
}

}  // namespace

void CheckState() {
  CheckProgress(Game().systemData);
  // The player's and monsters' values are looked at during a run alone; the progress is checked at
  // any time.
  if (!Game().displayTitle) CheckCharacters(Game().player->playerData);
}

void CheckSaveLoadsBack(GameDriver& game) {
  Preferences store(game.devices.saveFile);
  SavedRecords loaded;
  SaveUtil saveUtil(store, loaded);
  Require(saveUtil.LoadSystemData(), "the saved progress does not load");
  Require(loaded.systemData == Game().systemData, "the progress loads back changed");
  saveUtil.LoadRankingData();
  Require(loaded.allRankingData == Game().allRankingData, "the rankings load back changed");
  // The options are compared in CheckRunLoadsBack, so without a run to continue they are read but
  // not compared.
  saveUtil.LoadConfigData();
  if (!Game().displayTitle && Game().floorData.CanContinue()) CheckRunLoadsBack(saveUtil, loaded);
}

}  // namespace kelvantor::soak
