/*
 * Plays cues, reads the board ahead of the player and gathers the monsters on given cells,
 * counting steps from the logical cell `toXY` while cues start from the drawn `position`.
 */
#include "player/abilities/common.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {

void PlayCue(const Player& player, const Cue& cue) {
  if (!cue.trigger.empty()) {
    const Vec2 point = player.position + player.direction.Point() * cue.ahead + cue.offset;
    player.PlayEffect(cue.trigger, point, cue.aimed ? player.EffectAngle() : cue.angle);
  }
  if (cue.sound != SE::Silent) Sound().PlaySingle(cue.sound);
}

Cell CellAhead(const Player& player, int steps) { return player.toXY + player.direction * steps; }

// The last cell is returned untested, being the answer either way: with a reach of 5, cells 1 to 4
// are checked and cell 5 is the fallback.
Cell FirstObstacle(const Player& player, int reach) {
  for (int steps = 1; steps < reach; ++steps) {
    const Cell cell = CellAhead(player, steps);
    if (GameUtil::IsInWall(cell) || GameUtil::GetEnemy(cell) != nullptr) return cell;
  }
  return CellAhead(player, reach);
}

std::vector<Enemy*> MonstersOn(const std::vector<Cell>& cells) {
  std::vector<Enemy*> found;
  // Walking the monsters and not the cells lists a monster once even if a cell is repeated.
  for (Enemy* enemy : Game().enemies) {
    const bool there = std::ranges::find(cells, enemy->toXY) != cells.end();
    if (there && enemy->IsAlive()) found.push_back(enemy);
  }
  return found;
}

void Stagger(Enemy& enemy) {
  enemy.turnEnd = true;
  enemy.scapegoat = true;
}

}  // namespace kelvantor
