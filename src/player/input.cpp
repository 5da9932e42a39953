/*
 * Turns presses and touches into one Input per call. While a panel is open, its own buttons alone
 * are read, so nothing reaches the player behind it. Otherwise the pad and the action buttons come
 * first, and touches are looked at when no action button was pressed. A press on the board either
 * picks an enemy or starts a camera drag, which lives on between calls in isScroll,
 * lastTouchPosition and lastCameraPosition.
 */
#include <algorithm>

#include "enemies/enemy.h"
#include "engine/facing.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// A drag of 40 units moves the camera by 1.
constexpr float CELLS_PER_DRAGGED_UNIT = 0.025F;

// The camera sits below what it shows in the middle of the board area, and so do its limits.
constexpr float CAMERA_DROP = 2;

bool Pressed(std::string_view button) { return GameUtil::GetButtonDownAndClear(button); }

// The first pressed facing in the order of FACINGS wins. A zero step means that none was pressed.
Cell ReadPad() {
  for (const Facing& facing : FACINGS) {
    if (Pressed(facing.name)) return facing.step;
  }
  return {};
}

// The pointer's y grows downwards, so a smaller y is higher up. An active message view cuts the
// board off at its own top.
bool IsOnBoard(const Pointer& pointer) {
  const GameManager& game = Game();
  const float foot = game.ActiveMessageView() ? game.messageViewTop() : game.gameAreaBottom();
  return !pointer.onWidget && pointer.position.y < foot;
}

// Where several enemies lie under the point, their order in the game's list decides, not the order
// of the touched objects.
Enemy* ShownEnemyAt(Vec2 worldPoint) {
  const std::vector<SceneObject*> touched = App().scene.ObjectsAt(worldPoint);
  for (Enemy* enemy : Game().enemies) {
    if (enemy->IsShown() && std::ranges::count(touched, enemy) > 0) return enemy;
  }
  return nullptr;
}

}  // namespace

Player::Input Player::ReadInput() {
  if (exchange.exchangeArea->IsActive()) return {.menuHide = GameUtil::ControllAreaButtonDown()};
  if (use.dropdownArea->IsActive()) {
    return {.dropdownOKButton = Pressed("DropdownOK"),
            .dropdownCancelButton = Pressed("DropdownCancel"),
            .menuHide = GameUtil::ControllAreaButtonDown()};
  }
  if (menu.menuArea->IsActive()) {
    return {.statusButton = Pressed("Status"),
            .logButton = Pressed("Log"),
            .configButton = Pressed("Config"),
            .exitButton = Pressed("Exit"),
            .menuHide = GameUtil::ControllAreaButtonDown()};
  }

  // Read before the actions and dropped if one of them is pressed too, so an action wins over a
  // step.
  const Cell step = ReadPad();
  const Input actions{.directionButton = Pressed("Direction"),
                      .attackButton = Pressed("Attack"),
                      .magicButton = Pressed("Magic"),
                      .artsButton = Pressed("Arts"),
                      .exchangeButton = Pressed("Exchange"),
                      .itemButton = Pressed("Item"),
                      .menuButton = Pressed("Menu")};
  if (actions != Input{}) return actions;

  ReadTouches();
  return {.step = step};
}

void Player::ReadTouches() {
  const Pointer& pointer = App().canvas.GetPointer();
  if (pointer.wentDown) {
    if (IsOnBoard(pointer)) PressBoard(pointer.position);
  } else if (!pointer.held) {
    isScroll = false;
  } else if (isScroll && pointer.position != lastTouchPosition &&
             pointer.position.y < Game().gameAreaBottom()) {
    DragCamera(pointer.position);
  }
}

void Player::PressBoard(Vec2 point) {
  lastTouchPosition = point;
  lastCameraPosition = mainCamera->position;
  Game().HideMessageView();

  Enemy* const touched = ShownEnemyAt(mainCamera->ScreenToWorld(point));
  isScroll = !touched;
  if (touched) {
    targetEnemy = touched;
    DisplayEnemyDataView(touched->enemyData);
  }
}

// Only the camera is clamped, so a drag past an edge has to be undone before the view moves back.
void Player::DragCamera(Vec2 point) {
  // Holds the camera where it was dragged until BeforeTurnAction or OpenMenu lets it follow again.
  isCameraNoChase = true;
  const Vec2 dragged = (point - lastTouchPosition) * CELLS_PER_DRAGGED_UNIT;
  lastCameraPosition += Vec2{-dragged.x, dragged.y};
  lastTouchPosition = point;

  const BoardManager& board = Game().boardScript;
  const Vec2 farCorner = Cell{board.mapWidth - 1, board.mapHeight - 1}.Point();
  mainCamera->position = {
      std::clamp(lastCameraPosition.x, 0.0F, farCorner.x),
      std::clamp(lastCameraPosition.y, -CAMERA_DROP, farCorner.y - CAMERA_DROP)};
}

}  // namespace kelvantor
