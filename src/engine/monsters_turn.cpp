// The passes count rather than iterate: a summons or a split grows the list during their waits.

#include <exception>

#include "data/counts.h"
#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float POLL = 0.02F;
// At 0.02 seconds a poll, the wait for one attack is given up after about two seconds.
constexpr int MOST_ATTACK_POLLS = 100;

Routine WaitForArrival(const Enemy* enemy) {
  while (enemy->IsAlive() && enemy->IsSliding()) co_await Seconds(POLL);
}

}  // namespace

// `enemiesMoving` keeps later frames from starting a second turn while the first is still waiting.
void GameManager::onFrame() {
  if (!playersTurn && !enemiesMoving && !doingSetup) StartRoutine(EnemiesAction());
}

// Runs the phases of the monsters' turn in a fixed order. The two flags are set after the try
// block, so control goes back to the player even when a phase throws and the error is reported.
Routine GameManager::EnemiesAction() {
  enemiesMoving = true;
  try {
    StartEnemyTurns();
    co_await MoveThoseOutOfReach();
    co_await AttackInOrder();
    co_await TakeSecondSteps();
    EndTurn();
  } catch (const std::exception& error) {
    player->ReportError(error);
  }
  playersTurn = true;
  enemiesMoving = false;
}

// After an erase the index stays put, because the next monster slides into the freed place.
void GameManager::StartEnemyTurns() {
  for (std::size_t i = 0; i < enemies.size() && !player->errorHappen;) {
    if (enemies[i]->IsAlive()) {
      enemies[i++]->TurnStart();
    } else {
      enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Those who cannot attack set off together and one wait covers all their slides, so the attacks
// begin once they have arrived.
Routine GameManager::MoveThoseOutOfReach() {
  for (std::size_t i = 0; i < enemies.size() && TurnMayGoOn(); ++i) {
    if (enemies[i]->IsAlive() && !enemies[i]->CanAttack()) enemies[i]->MoveEnemy();
  }
  co_await WaitForMoves();
  boardScript.UpdateFov();
}

Routine GameManager::AttackInOrder() {
  bool firstAttack = true;
  for (std::size_t i = 0; i < enemies.size() && TurnMayGoOn(); ++i) {
    // Held by pointer, since the list may grow during the waits below.
    Enemy* const enemy = enemies[i];
    if (!enemy->IsAlive() || !enemy->CanAttack()) continue;
    attakingEnemy = enemy;
    // Until one attack succeeds, each attacker gets this delay first; after that `FinishAttack`
    // does the pacing.
    if (firstAttack) co_await Seconds(turnDelay);
    if (!enemy->Attack()) continue;
    firstAttack = false;
    co_await FinishAttack(enemy);
  }
}

Routine GameManager::FinishAttack(Enemy* enemy) {
  co_await NextFrame();
  enemy->specialAttackDelay = false;
  co_await Seconds(3 * turnDelay);
  // An attacker that has died and left the board will never report the end of its attack.
  for (int polls = 0; enemy->isAttacking && !enemy->IsDestroyed(); ++polls) {
    if (polls == MOST_ATTACK_POLLS) {
      // This makes `TurnMayGoOn` false, so the remaining passes stop as well.
      player->errorHappen = true;
      break;
    }
    co_await Seconds(POLL);
  }
  player->UpdateStatus();
  if (!enemy->IsAlive()) co_return;
  UpdateEnemiesStatus();
  if (enemy->MoveEnemyExtra()) co_await WaitForArrival(enemy);
}

// Every living monster is offered a move here, even one that moved in the first pass; `MoveEnemy`
// decides whether it takes it.
Routine GameManager::TakeSecondSteps() {
  bool anyMoved = false;
  for (std::size_t i = 0; i < enemies.size() && TurnMayGoOn(); ++i) {
    if (enemies[i]->IsAlive() && enemies[i]->MoveEnemy()) anyMoved = true;
  }
  if (!anyMoved) co_return;
  boardScript.UpdateFov();
  co_await WaitForMoves();
}

Routine GameManager::WaitForMoves() {
  for (std::size_t i = 0; i < enemies.size() && TurnMayGoOn(); ++i) {
    co_await WaitForArrival(enemies[i]);
  }
}

void GameManager::RunTurnEndRules() {
  player->TurnEnd();
  EnemiesStop();
  EnemiesTurnEnd();
  boardScript.UpdateFov();
  player->UpdateStatus();
  UpdateEnemiesStatus();
}

void GameManager::EndTurn() {
  RunTurnEndRules();
  Raise(floorData.turn);
  if (player->playerData.hp > 0 && !enemies.empty()) {
    Message("　");
    LogTurnNumber();
  }
}

void GameManager::LogTurnNumber() {
  // The number is one ahead of the count: with `turn` at 4 it announces turn 5.
  Message(Cat(" ─ ", SaturatingAdd(floorData.turn, 1), "ターン目 ─"));
}

bool GameManager::TurnMayGoOn() const { return !player->errorHappen && player->playerData.hp > 0; }

// Decided afresh each time. While the player's `stop` lasts, monsters out of the player's reach of
// 1 are held and lose their turn, and one that is within it is let go.
void GameManager::EnemiesStop() {
  for (Enemy* enemy : enemies) {
    const bool held = player->playerData.stop > 0 && !GameUtil::IsAround(*enemy, *player, 1);
    enemy->enemyData.stop = held;
    if (held) enemy->turnEnd = true;
  }
}

void GameManager::EnemiesTurnEnd() {
  for (std::size_t i = 0; i < enemies.size() && TurnMayGoOn();) {
    if (enemies[i]->IsAlive()) enemies[i]->TurnEnd();
    // Asked again so that a monster that dies in its own `TurnEnd` leaves the list at once.
    if (enemies[i]->IsAlive()) {
      ++i;
    } else {
      enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void GameManager::UpdateEnemiesStatus() {
  for (Enemy* enemy : enemies) enemy->UpdateStatus();
}

}  // namespace kelvantor
