/*
 * Works out where the status line, the board and the message window meet, and so where the minimap
 * goes. FrameBoard starts from the player's place on the screen and moves by whole cells, so that
 * neither edge cuts through a character in another row.
 */
#include <algorithm>
#include <cmath>

#include "enemies/enemy.h"
#include "engine/camera_controller.h"
#include "platform/application.h"
#include "scenes/board_objects.h"
#include "scenes/dungeon_ui/dungeon_ui.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor {
namespace dungeon_ui {

BoardFrame FrameBoard() {
  const Rect& screen = App().canvas.Bounds();
  // The camera size is half the view's height in cells: a fitted size of 8.6 on a screen 1720 high
  // makes cells of 100.
  const float cell = screen.height / (2 * FitToScreen(BOARD_CAMERA_SIZE));
  // The camera follows the player's standing point, which it shows that far above its middle.
  const float standing = screen.Center().y - AspectAdjust() * cell;
  const float picture = CHARACTER_SIZE / 2 * cell;
  const float bar = Enemy::hpBarOffset.y * cell + theme::MONSTER_HP_BAR.y / 2;

  BoardFrame frame{.controlsTop = screen.Bottom() - CONTROLS_HEIGHT};
  float top = standing - std::max(picture, bar);
  while (top - cell >= STATUS_HEIGHT) top -= cell;
  // Where not even the player's own row clears it, the status line keeps its least height.
  frame.top = std::max(STATUS_HEIGHT, std::floor(top));

  const float lowest = frame.controlsTop - LEAST_MESSAGE_HEIGHT;
  float feet = standing + std::max(picture, CHARACTER_FOOT * cell);
  while (feet + cell <= lowest) feet += cell;
  frame.logTop = std::min(lowest, std::ceil(feet));
  return frame;
}

}  // namespace dungeon_ui

Rect MinimapArea() {
  using namespace dungeon_ui;
  const BoardFrame frame = FrameBoard();
  const Rect& screen = App().canvas.Bounds();
  return {MESSAGE_WIDTH, frame.logTop, screen.Right() - MESSAGE_WIDTH,
          frame.controlsTop - frame.logTop};
}

}  // namespace kelvantor
