/*
 * Carries out the player's steps, turns and attacks, and chooses an action for a confused player.
 * Step and Attack both go through BeforeTurnAction, which ends the turning mode and may break
 * sneaking, before they act. A step that succeeds ends the player's turn and sets the enemies
 * going. The facing in direction is shared by all of it: SetDirection sets it, and attacks and
 * steps follow it.
 */
#include <algorithm>
#include <vector>

#include "enemies/enemy.h"
#include "engine/facing.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float LUNGE_REACH = 0.3F;
constexpr float ARROW_DISTANCE = 0.8F;
constexpr float DIAGONAL_ARROW_DISTANCE = 0.6F;  // along each axis

// The steps towards the neighbours that a confused player can see and reach.
std::vector<Cell> VisibleTargets(const Player& player) {
  std::vector<Cell> steps;
  // In darkness no target is seen, so ActConfused falls back on a random direction.
  if (player.playerData.Darkness()) return steps;
  for (const Enemy* enemy : GameUtil::GetAroundEnemies(player, 1)) {
    const Cell step = enemy->toXY - player.toXY;
    if (step != Cell{} && !enemy->enemyData.isInvisivle &&
        GameUtil::CanPassThroughWoC(player, step)) {
      steps.push_back(step);
    }
  }
  return steps;
}

}  // namespace

void Player::SetDirection(Cell step) {
  // The signs cut a longer step down to one cell: (3, -2) becomes (1, -1). A step with no facing
  // leaves the direction as it was.
  const Facing* facing = FacingOf(step.Signs());
  if (!facing) return;
  direction = facing->step;
  SetAnimatorTrigger(Cat("player", facing->name));

  if (!isChangeDirction) return;
  // 0.6 along both axes puts a diagonal arrow about 0.85 away, close to the 0.8 of a straight one.
  const float distance = direction.IsDiagonal() ? DIAGONAL_ARROW_DISTANCE : ARROW_DISTANCE;
  directionArrow->position = Cell{GetX(), GetY()}.Point() + direction.Point() * distance;
  directionArrow->rotation = facing->angle;
}

void Player::RandomDirChange() {
  Cell step;
  while (step == Cell{}) step = {Random::Pick(Setting::DIR), Random::Pick(Setting::DIR)};
  SetDirection(step);
}

void Player::UpdateEquipAnimater() {
  const bool sword = !playerData.currentSword.IsPlaceholder();
  const bool shield = !playerData.currentShield.IsPlaceholder();
  animator.SetLayerWeight("Sword", sword && !shield ? 1 : 0);
  animator.SetLayerWeight("Shield", shield && !sword ? 1 : 0);
  animator.SetLayerWeight("Sword Shield", sword && shield ? 1 : 0);
}

void Player::BeforeTurnAction(bool sneakCancel) {
  isCameraNoChase = false;
  if (isChangeDirction) {
    isChangeDirction = false;
    Game().boardScript.UpdateFov();
  }
  // Step passes false, so walking keeps the player hidden. Attack passes true when it strikes, so
  // a swing at nothing keeps it too.
  if (sneakCancel && playerData.sneak > 0) {
    playerData.sneak = PlayerData::SNEAK_BROKEN;
    Game().Message("隠密状態が解除された");
  }
}

void Player::AttemptMove(Cell step) {
  if (Move(step)) myTurn = false;
}

void Player::ToggleTurnAround() {
  isChangeDirction = !isChangeDirction;
  if (isChangeDirction) {
    directionArrow->SetActive(true);
    // Has to follow the switch of isChangeDirction, without which SetDirection would not place the
    // arrow.
    SetDirection(direction);
  }
  isScroll = false;
  Game().boardScript.UpdateFov();
}

void Player::Step(Cell step) {
  if (isChangeDirction) {
    SetDirection(step);
    Game().boardScript.UpdateFov();
    return;
  }
  BeforeTurnAction(false);
  SetDirection(step);
  AttemptMove(direction);
  // Still the player's turn if the move was refused, and then the enemies must not act.
  if (myTurn) return;

  // Those that cannot attack walk while the player does.
  isMoving = true;
  // Walks a copy of the list, so that an enemy added or removed during the loop cannot upset the
  // iteration.
  for (Enemy* enemy : std::vector<Enemy*>(Game().enemies)) {
    enemy->TurnStart();
    if (!enemy->CanAttack()) enemy->MoveEnemy();
  }
}

// The turn is spent when the lunge comes back, whether or not it struck anything.
void Player::Attack() {
  Enemy* const enemy = GameUtil::GetEnemy(toXY + direction);
  const bool strikes = enemy && GameUtil::CanPassThroughWoC(*this, direction);
  BeforeTurnAction(strikes);
  if (strikes) {
    Game().Message(Cat(playerData.Name(), "の攻撃"));
    enemy->LoseHp(GameUtil::CalcDamage(*this, *enemy, playerData.offense));
    GameUtil::ChangeStatus(*enemy, playerData.offenseStatus);
  }
  Sound().PlaySingle(SE::Swing);
  // Comes after BeforeTurnAction, which has just cleared it.
  isCameraNoChase = true;
  adjustPosition = direction.Point() * LUNGE_REACH;
  ForceMove(adjustPosition);
}

Player::Input Player::ActConfused() {
  if (const std::vector<Cell> targets = VisibleTargets(*this); !targets.empty()) {
    SetDirection(Random::Pick(targets));
    return {.attackButton = true};
  }
  const auto isOpen = [this](Cell step) { return GameUtil::CanPassThroughWoC(*this, step); };
  if (std::ranges::none_of(AROUND, isOpen)) return {.attackButton = true};

  do {
    // Ends because the check above found an open neighbour. Without that check a walled-in player
    // would loop here forever.
    RandomDirChange();
  } while (!isOpen(direction));
  // The way is open but the cell is taken, as by an invisible enemy that VisibleTargets leaves
  // out.
  if (!GameUtil::IsVacant(toXY + direction)) return {.attackButton = true};
  return {.step = direction};
}

}  // namespace kelvantor
