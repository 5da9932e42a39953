#include "engine/game_manager.h"

#include <utility>

#include "enemies/enemy.h"
#include "engine/sound_manager.h"
#include "platform/application.h"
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

  saveUtil.LoadSystemData();
  saveUtil.LoadConfigData();
  saveUtil.LoadRankingData();
  saveUtil.LoadDungeonData();
  saveUtil.LoadFloorData();
  saveUtil.LoadEnemiesData();
  Sound().SetVolume();
  Sound().seOn = true;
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
