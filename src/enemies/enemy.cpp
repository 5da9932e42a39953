#include "enemies/enemy.h"

#include <exception>
#include <utility>

#include "enemies/surroundings.h"
#include "engine/game_util.h"

namespace kelvantor {

void Enemy::onStart() {
  MovingObject::onStart();
  characterData = &enemyData;

  // The board leaves it on the centre of its cell.
  position.y += characterAdjustY;
  SnapTo({GetX(), GetY()});
  SetDirection({enemyData.directionX, enemyData.directionY});

  MakeOverlay();
  // It was not listed yet when the field of view was last worked out.
  if (generated) SetShown(Hero().Darkness() ? IsSensedByPlayer() : !enemyData.isInvisivle);

  Game().AddEnemyToList(*this);
}

void Enemy::onFrame() {
  try {
    AdvanceFrame();
  } catch (const std::exception& error) {
    ThePlayer().ReportError(error);
  }
}

void Enemy::onDestroy() { SetShown(false); }

void Enemy::OnCellChanged(Cell from) {
  if (listOrder != 0) Game().enemies.Moved(*this, from);
}

bool Enemy::IsNearPlayer(int cells) const { return GameUtil::IsAround(*this, ThePlayer(), cells); }

Enemy& Enemy::Beget(Cell cell, Cell facing) const {
  Enemy& child = Game().boardScript.EnemyAppearance(enemyData.Kind(), enemyData.EliteKind(), cell);
  child.generated = true;
  child.enemyData.directionX = facing.x;
  child.enemyData.directionY = facing.y;
  return child;
}

void Enemy::AdvanceFrame() {
  if (reset) {
    SetDirection(direction);
    ClearPopUps();
    ClearDamageFlash();
    reset = false;
  }
  PlaceOverlay();
  AdvanceDamageFlash();

  if (isAttacking && !IsAlive()) AbandonAttack();
  if (isWait || IsSliding()) return;
  if (adjustPosition != Vec2{}) {
    ReturnFromLunge();
    return;
  }

  if (isAttacking && HasAttackEnded()) isAttacking = false;
  if (isMoving && IsDoubleSpeed()) TakeSecondStep();
  if (!isDisplayDamage && !isDisplayStatus && HasStatusToShow()) DisplayStatus();
}

// A normal attack is nothing but its lunge.
bool Enemy::HasAttackEnded() {
  return !HasChosenSpecial() || (!specialAttackDelay && AttackAfter());
}

// The attack of a monster that falls halfway through never lands, and leaves nothing behind.
void Enemy::AbandonAttack() {
  isAttacking = false;
  if (!HasChosenSpecial()) return;
  EndEffect();
  if (throwingObject) std::exchange(throwingObject, nullptr)->Destroy();
  scale = 1;
  adjustPosition = {};
  SnapTo(toXY);
}

// One that has come within reach stays, and strikes when the turn loop comes to it.
void Enemy::TakeSecondStep() {
  if (!turnEnd && !CanAttack()) {
    MoveEnemy();
    turnEnd = true;
  }
  isMoving = false;
}

}  // namespace kelvantor
