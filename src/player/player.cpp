#include "player/player.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr float SETUP_WAIT = 4 * GameManager::turnDelay;
constexpr float FADE_PER_FRAME = 0.005F;

void DarkenResultCard() {
  Panel& card = *Game().levelImage;
  if (!card.IsActive()) return;
  card.style.fill = BLACK.WithAlpha(std::min(card.style.fill.a + FADE_PER_FRAME, 1.0F));
}

}  // namespace

void Player::onStart() {
  MovingObject::onStart();
  Game().player = this;
  playerData = Game().saveUtil.LoadPlayerData();
  characterData = &playerData;

  directionArrow->SetActive(false);
  for (Widget* panel : {menu.menuArea, exchange.exchangeArea, confirm.confirmArea, use.dropdownArea,
                        enemyInfo.enemyDataArea}) {
    panel->SetActive(false);
  }
  minimapCamera = &App().scene.Find<Camera>("Minimap Camera");
  minimapCamera->enabled = Game().configData.minimap;

  // On a new floor it is the floor's start that places the player.
  if (!playerData.newFloor) {
    SnapTo({playerData.x, playerData.y});
    SetDirection({playerData.directionX, playerData.directionY});
  }
  UpdateEquipAnimater();
}

void Player::onFrame() {
  try {
    RunFrame();
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

void Player::ReportError(const std::exception& error) {
  std::cerr << "kelvantor: " << error.what() << '\n';
  errorHappen = true;
}

void Player::Restart() { App().ReloadScene(); }

void Player::ScheduleRestart() {
  Game().reloadPending = true;
  Invoke(Restart, restartLevelDelay);
  enabled = false;
}

void Player::ReloadWithNewFloor() {
  Game().floorData.newFloor = true;
  playerData.newFloor = true;
  Game().SaveGameData(false);
  ScheduleRestart();
}

bool Player::IsMessageViewCovered() const {
  return confirm.confirmArea->IsActive() || use.dropdownArea->IsActive() ||
         exchange.exchangeArea->IsActive();
}

bool Player::IsWaitingForTap() const {
  if (!enabled) return false;
  return isResultDisplay ||
         (isGameOver && !isWait && !isItemUsing && !confirm.confirmArea->IsActive());
}

// Each frame does the first thing that is due, and nothing more.
void Player::RunFrame() {
  if (IsHeldUp() || IsFinishingAction()) return;

  GameManager& game = Game();
  if (confirm.confirmArea->IsActive()) {
    HandleConfirm();
  } else if (playerData.hp < 1 && game.playersTurn) {
    HandleDefeat();
  } else if (game.enemies.empty()) {
    SettleView();
    const bool isLast = game.floorData.floor == game.dungeonData.lastFloor;
    DisplayConfirm(isLast ? CONFIRM::LastFloor : CONFIRM::NextFloor);
  } else if (!myTurn) {
    SettleView();
    myTurn = true;
    game.playersTurn = false;
  } else if (game.playersTurn) {
    TakeTurn();
  }
}

// Runs whatever stops the game itself: an error, the floor card, the result, a monster's page or a
// pause.
bool Player::IsHeldUp() {
  if (errorHappen) {
    ShutDownOnError();
    return true;
  }
  if (Game().DoingSetup()) {
    if (!isWait) Wait(SETUP_WAIT);
    return true;
  }
  if (isResultDisplay) {
    HandleResult();
    return true;
  }

  if (std::exchange(reset, false)) {
    SetDirection(direction);
    ClearDamageFlash();
  }
  AdvanceDamageFlash();
  if (!isChangeDirction) directionArrow->SetActive(false);

  if (enemyInfo.enemyDataArea->IsActive()) {
    if (App().canvas.GetPointer().wentDown) TurnEnemyDataPage();
    return true;
  }
  if (isWait) DarkenResultCard();
  return isWait;
}

// Only a finger that comes down on the result counts: a walking arrow held since the fade presses
// again every step, and would leave the result before anyone had read it.
void Player::HandleResult() {
  confirm.confirmArea->SetActive(false);
  const Pointer& pointer = App().canvas.GetPointer();
  const bool pressed = GameUtil::ControllAreaButtonDown();
  if (!pointer.wentDown) return;
  if (pressed || Game().levelImage->Bounds().Contains(pointer.position)) ToTitle();
}

// Plays out what is left of the last action: a slide, a lunge or an effect.
bool Player::IsFinishingAction() {
  if (IsSliding()) return true;
  if (adjustPosition != Vec2{}) {
    if (ReturnFromLunge()) myTurn = false;
    return true;
  }
  if (isItemUsing) {
    if (!UseItemAfter()) return true;
    isItemUsing = false;
  }
  return std::exchange(isMoving, false);
}

void Player::SettleView() {
  UpdateStatus();
  isChangeDirction = false;
  isCameraNoChase = false;
  isScroll = false;
  Game().boardScript.UpdateFov();
}

void Player::TakeTurn() {
  const Input input = playerData.Confusion() ? ActConfused() : ReadInput();

  if (input.directionButton) ToggleTurnAround();
  if (input.exchangeButton) DisplayExchange();
  if (exchange.exchangeArea->IsActive()) HandleExchange(input);
  if (input.itemButton) OfferUse(DROPDOWN::UseItem);
  if (input.artsButton) OfferUse(DROPDOWN::UseArts);
  if (input.magicButton) OfferUse(DROPDOWN::UseMagic);
  if (use.dropdownArea->IsActive()) HandleDropdown(input);
  if (input.menuButton) OpenMenu();
  if (menu.menuArea->IsActive()) HandleMenu(input);

  if (input.attackButton) {
    Attack();
  } else if (input.step != Cell{}) {
    Step(input.step);
  }
}

// The hub's dialog quits the game when it is answered. Nothing is saved here.
void Player::ShutDownOnError() {
  App().MarkFailure();
  Game().displayTitle = true;
  App().timeScale = 0;
  hub.titleMain->SetActive(true);
  hub.UpdateBloodStones();
  Sound().ChangeBGM(BGM::Silent);
  hub.confirmMessage->SetText("予期しないエラーが発生したためゲームを終了します。");
  hub.titleConfrim->SetActive(true);
  enabled = false;
}

}  // namespace kelvantor
