/*
 * Plays a push or pull one cell a frame through Advance, which counts `cellsLeft` down and, once
 * it is zero, settles any collision damage and reports the end.
 */
#include "player/abilities/knock_back.h"

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {
namespace {

void Collide(Enemy& pushed, Cell step, int damage) {
  pushed.LoseHp(damage);

  const Cell beyond = pushed.toXY + step;
  // A wall stops the blow from passing on, unless the pushed monster can enter walls and so may
  // run into another one there.
  if (GameUtil::IsInWall(beyond) && !pushed.enemyData.canThroughWall) return;
  Enemy* struck = GameUtil::GetEnemy(beyond);
  if (struck == nullptr) return;
  pushed.MatangoCounter(*struck);
  struck->LoseHp(damage);
  struck->MatangoCounter(pushed);
}

}  // namespace

bool KnockBack::Advance(Player& player) {
  // The end takes a frame of its own: with `cellsLeft` at 2, two calls move and the third returns
  // true. A positive `damage` requires `monster` to be set, as it is dereferenced here.
  if (cellsLeft == 0) {
    if (damage > 0) Collide(*monster, step, damage);
    return true;
  }
  --cellsLeft;
  if (monster != nullptr) {
    monster->SnapTo(monster->toXY + step);
  } else {
    player.SnapTo(player.toXY + step);
    Game().boardScript.UpdateFov();
  }
  return false;
}

}  // namespace kelvantor
