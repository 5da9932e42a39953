/*
 * Moves the player or monsters about the floor. Warps, the swap, the jump and the flood are done
 * within the call, while pulls and pushes only fill in `player.knockBack`, which
 * Player::UseItemAfter then advances one cell a frame. Banish, the swap and the flood also end the
 * turn of the monster they move; the pulls stagger it only across a gap.
 */
#include <optional>
#include <vector>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/abilities/common.h"
#include "player/abilities/effects.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int FLOOD_DRAWS = 2000;

// The log takes no lines while one of these lives.
class LogMute {
 public:
  // The destructor sets the flag to true and does not restore an earlier value, so two mutes must
  // not overlap: the first to go would reopen the log for both.
  LogMute() { Game().messageEnable = false; }
  ~LogMute() { Game().messageEnable = true; }
  LogMute(const LogMute&) = delete;
  LogMute& operator=(const LogMute&) = delete;
};

void Banish(Enemy& enemy) {
  enemy.turnEnd = true;
  GameUtil::Warp(enemy, false);
}

void Arrive(Player& player) {
  player.UpdateEquipAnimater();
  Game().boardScript.UpdateFov();
}

// A pull staggers a monster only if there is a gap to close.
void StaggerIfDistant(Enemy* enemy) {
  if (enemy != nullptr && !enemy->IsNearPlayer()) Stagger(*enemy);
}

int FreeCellsAhead(const MovingObject& character, Cell step) {
  return GameUtil::GetMoveThroughNum(character, LONG_REACH, step);
}

}  // namespace

void Player::Warp() {
  GameUtil::Warp(*this, false);
  Arrive(*this);
  Game().Message(playerData.Name() + "はワープした");
}

void Player::MagicFlying() {
  const std::vector<Enemy*> adjacent = GameUtil::GetAroundEnemies(*this, 1);
  if (adjacent.empty()) return Game().MessageNoEffected();
  {
    // The inner block ends the mute before the summary below is logged; in the same scope that
    // line would be lost too.
    const LogMute mute;
    for (Enemy* enemy : adjacent) Banish(*enemy);
  }
  Game().Message("周囲の敵がフロア内のどこかへ転送された");
}

void WarpTarget(Player& player, const ItemData& /*source*/) {
  if (player.targetEnemy == nullptr) return;
  Banish(*player.targetEnemy);
  Game().Message(player.targetEnemy->Name() + "はどこかへワープした");
}

void SwapWithTarget(Player& player, const ItemData& /*source*/) {
  Enemy* target = player.targetEnemy;
  if (target == nullptr) return;
  // Saved first, because `toXY` no longer holds the starting cell once the player has moved onto
  // the target's.
  const Cell origin = player.toXY;
  GameUtil::ForceMoveTo(player, target->toXY);
  GameUtil::ForceMoveTo(*target, origin);
  target->turnEnd = true;
  StaggerIfDistant(target);
  Sound().PlaySingle(SE::Warp);
  // A ghost may have been standing in the wall.
  if (GameUtil::IsInWall(player.toXY)) player.Warp();
}

void PullPlayer(Player& player, const ItemData& /*source*/) {
  // The pull needs a hold, either a monster or a wall where the flight ended. With neither, the
  // player stays put.
  if (player.targetEnemy == nullptr && !GameUtil::IsInWall(player.useItemTo)) return;
  StaggerIfDistant(player.targetEnemy);
  player.knockBack = {.step = player.direction,
                      .cellsLeft = FreeCellsAhead(player, player.direction)};
}

void PullTarget(Player& player, const ItemData& /*source*/) {
  if (player.targetEnemy == nullptr) return;
  StaggerIfDistant(player.targetEnemy);
  // The count is taken from the player towards the monster, but the step runs the other way. With
  // the target four cells ahead and a count of 3, it moves three cells back and stops next to the
  // player.
  player.knockBack = {.monster = player.targetEnemy,
                      .step = -player.direction,
                      .cellsLeft = FreeCellsAhead(player, player.direction)};
}

void PushTarget(Player& player, const ItemData& source) {
  Enemy* target = player.targetEnemy;
  if (target == nullptr) return;
  // Here the free cells are counted from the monster. The damage is fixed now but dealt when the
  // movement ends, so a monster with no room behind it is hurt without moving.
  player.knockBack = {.monster = target,
                      .step = player.direction,
                      .cellsLeft = FreeCellsAhead(*target, player.direction),
                      .damage = DamageTo(player, *target, source)};
  Game().Message(target->Name() + "は衝撃で弾き飛ばされた");
}

void WarpPlayer(Player& player, const ItemData& /*source*/) { player.Warp(); }

void JumpAhead(Player& player, const ItemData& /*source*/) {
  const Cell landing = CellAhead(player, 2);
  // Only the landing cell is tested, so the jump clears a wall or monster on the cell between.
  if (GameUtil::IsInWall(landing) || !GameUtil::IsVacant(landing)) {
    return Game().Message("転移先に何かがあるためワープできなかった");
  }
  GameUtil::WarpTo(player, landing);
  Arrive(player);
  Sound().PlaySingle(SE::Warp);
}

void WarpAdjacent(Player& player, const ItemData& /*source*/) { player.MagicFlying(); }

void Flood(Player& /*player*/, const ItemData& /*source*/) {
  for (Enemy* enemy : Game().enemies) {
    const std::optional<Cell> shore = GameUtil::RandomCharacterPositionInAnyRoom(FLOOD_DRAWS);
    // When no cell was found the monster stays where it is, yet still loses its turn.
    if (shore) GameUtil::WarpTo(*enemy, *shore);
    enemy->turnEnd = true;
  }
  Game().boardScript.UpdateFov();
}

}  // namespace kelvantor
