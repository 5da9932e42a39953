/*
 * Swings the player's figure toward the cell it faces and settles what a hit does to a monster,
 * with ArtsAttack joining the two into a plain strike that also removes a monster it kills.
 */
#include "player/abilities/arts_common.h"

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/abilities/common.h"
#include "player/player.h"

namespace kelvantor {

void LungeFromCell(Player& player, const Lunge& lunge) {
  player.adjustPosition = player.direction.Point() * lunge.reach;
  player.forceMoveDelay = lunge.pause;
  const Vec2 farthest = MovingObject::StandingPoint(player.toXY) + player.adjustPosition;
  // ForceMove takes a distance, not a goal, so the figure's present position is subtracted: once
  // SetCell has moved the cell one ahead, a reach of -0.3 sends the figure 0.7 of a cell forward.
  player.ForceMove(farthest - player.position, lunge.speed);
}

void LungeInPlace(Player& player, const Lunge& lunge) {
  player.isCameraNoChase = true;
  LungeFromCell(player, lunge);
}

int ArtDamage(Player& player, const ItemData& art, const Enemy& enemy, int count) {
  return GameUtil::CalcDamage(player, enemy, player.playerData.GetArtsOffense(art, count));
}

void ArtHit(Player& player, const ItemData& art, Enemy& enemy, int count) {
  enemy.LoseHp(ArtDamage(player, art, enemy, count));
  GameUtil::ChangeStatus(enemy, player.playerData.offenseStatus);
}

void Player::ArtsAttack(int value) {
  LungeInPlace(*this, {.reach = 0.3F, .speed = 50, .pause = 0.1F});
  Enemy* enemy = GameUtil::GetEnemy(CellAhead(*this));
  if (enemy == nullptr) return Sound().PlaySingle(SE::Swing);
  ArtHit(*this, *useItem, *enemy, value);
  if (!enemy->IsAlive()) Game().enemies.Remove(enemy);
}

}  // namespace kelvantor
