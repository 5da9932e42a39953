#include "engine/game_manager.h"

#include <utility>

#include "enemies/enemy.h"
#include "engine/sound_manager.h"
#include "platform/application.h"
#include "platform/report.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {

GameManager::GameManager(BoardTemplates board)
    : saveUtil(App().preferences, *this), boardScript(std::move(board)) {}

GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

void GameManager::CallbackInitialization() { App().onSceneLoaded = OnSceneLoaded; }

void GameManager::OnSceneLoaded() {
  if (instance && !instance->displayTitle) instance->InitGame();
}

void GameManager::onCreate() {
  if (instance) return Destroy();
  instance = this;
  keptAcrossLoads = true;

  if (!saveUtil.LoadSystemData()) RefuseDamagedProgress();
  saveUtil.LoadConfigData();
  saveUtil.LoadRankingData();
  saveUtil.LoadDungeonData();
  saveUtil.LoadFloorData();
  saveUtil.LoadEnemiesData();
  Sound().SetVolume();
  Sound().seOn = true;
}

// Told at once, and not only when the hub's dialog comes up: the player may leave before it does.
void GameManager::RefuseDamagedProgress() {
  App().MarkFailure();
  const std::string save = App().devices.SaveFile().Location();
  Report(Cat("the saved progress in ", save.empty() ? "the save" : save,
             " fails its check (changed outside the game, or damaged), so the game cannot start;"
             " the file is left as it is"));
}

void GameManager::onPause(bool /*paused*/) { SaveOnLeaving(); }

void GameManager::onQuit() { SaveOnLeaving(); }

void GameManager::SaveGameData(bool hashSave) {
  player->RecordWhereabouts(player->playerData);
  EnemiesData onBoard;
  for (const Enemy* enemy : enemies) {
    enemy->RecordWhereabouts(onBoard.enemyDataList.emplace_back(enemy->enemyData));
  }
  saveUtil.SaveGameData(player->playerData, std::move(onBoard), hashSave);
}

void GameManager::SaveOnLeaving() {
  if (!dataCheck) return;
  // A run that an error broke off mid-step is kept no more than after the player's own errors:
  // signing it would let it be continued half changed.
  if (displayTitle || App().StepBroken()) {
    saveUtil.SaveSystemData();
  } else if (reloadPending) {
    // The board still shows the floor that is being left, and a first floor that is yet to be built
    // reads as no run at all. So the coming floor is settled now, and the reload restores it.
    if (floorData.newFloor) boardScript.PlanNewFloor();
    saveUtil.SaveGameData(player->playerData, enemiesData, true);
  } else {
    // A monster summoned in the last step is not listed until it has started.
    App().scene.StartNewObjects();
    SaveGameData(true);
  }
  saveUtil.SaveToPhysicalMemory();
}

}  // namespace kelvantor
