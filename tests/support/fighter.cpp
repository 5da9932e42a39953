/*
 * Turns the positions on the board into one tap per call, so a caller plays on by calling it
 * again.
 */
#include "support/fighter.h"

#include <algorithm>
#include <utility>

#include "enemies/enemy.h"
#include "engine/facing.h"
#include "engine/game_util.h"
#include "player/player.h"

namespace kelvantor {

void FightOneMove(GameDriver& game) {
  const Player& player = *Game().player;
  // Dead monsters sort after living ones, as false comes before true; the list must not be empty.
  const Enemy* nearest = std::ranges::min(Game().enemies, {}, [&](const Enemy* enemy) {
    return std::pair(!enemy->IsAlive(), Distance(enemy->toXY, player.toXY));
  });
  const Cell step = (nearest->toXY - player.toXY).Signs();
  const bool blocked = !GameUtil::CanPassThrough(player, step);
  // A blocked cell is struck once the player faces it; until then the tap below turns towards it.
  if (step == Cell{} || (blocked && step == player.direction)) {
    game.Tap("Attack");
  } else {
    game.Tap(player.isChangeDirction ? "Direction" : FacingOf(step)->name);
  }
}

}  // namespace kelvantor
