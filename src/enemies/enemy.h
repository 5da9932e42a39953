#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/enemy_data.h"
#include "engine/cell.h"
#include "engine/moving_object.h"

namespace kelvantor {

class Camera;
class Slider;
class Text;
class Widget;

// One monster on the board. The turn loop tells it when to act, and its own frames play the action
// out. Once defeated it does nothing and takes no harm, however long it stays in the turn list.
class Enemy : public MovingObject {
 public:
  // What `specialAttack` holds when it is no index into the record's specials.
  static constexpr int NOTHING_CHOSEN = -1;
  static constexpr int NORMAL_ATTACK = -2;
  // From its position to the middle of its HP bar.
  static constexpr Vec2 hpBarOffset{0, characterAdjustY + 0.3F};

  // The object and its frames: enemy.cpp.
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  bool IsAlive() const { return enemyData.hp > 0; }
  std::string Name() const { return enemyData.Name(); }
  bool IsNearPlayer(int cells = 1) const;
  // A fresh monster of the same kind, which joins the turn list in the next step.
  Enemy& Beget(Cell cell, Cell facing) const;

  // The HP bar and the pop-ups: overlay.cpp.
  void SetShown(bool shown);  // the sprite and the overlay together
  bool IsShown() const { return spriteRenderer.enabled; }
  void UpdateStatus();
  void UpdateAnimator(bool enable) { animator.enabled = enable; }
  void DisplayDamage(int damage);
  void DisplayStatus();

  // The frame of a turn: turn.cpp.
  void TurnStart();
  bool MoveEnemy();  // true when it tried a step, even a blocked one
  void AttemptMove(Cell step) override;
  bool MoveEnemyExtra();  // the step aside after an attack; true when it took one
  void TurnEnd();
  // Moves out of a wall that it may not stand in, which no turn start would take it out of.
  void StandClear();

  // Where to face and where to go: movement.cpp.
  void SetDirection(Cell towards);  // only the signs count
  void SetDirectionToPlayer();
  void GetAttackOrMoveDirection();
  bool NoChase() const;
  Cell GetChaseDirection(Cell goal) const;
  Cell GetMoveDirection() const;
  Cell GetMoveDirectionNoAroundPlayer() const;

  // Choosing and making an attack: attack.cpp. The specials are in specials/.
  bool CanAttack();  // notes its choice in `specialAttack`, and rolls each chance once a turn
  bool IsMistake(const Enemy& enemy) const;
  bool Attack();       // true when an action has started
  bool AttackAfter();  // one frame of a special; true when it is over
  // Slides forward by part of a cell, and back again after a pause.
  void Lunge(float reach, float pause, float cellsPerSecond);

  // Taking harm: damage.cpp. `mushroom` allows the hit to raise spores, `wisp` to split the
  // monster.
  void LoseHp(int value, bool mushroom = true, bool wisp = true);
  void HealHp(int value);
  void PlayerCounter();                     // of the shield that this monster has struck
  void MatangoCounter(const Enemy& enemy);  // of the monster that this monster has struck

  // Falling, and what the player gains by it: defeat.cpp. False while it still has HP.
  bool Defeated(std::string_view message, bool healEnable, bool isDefeatByDamage,
                bool isStopDamage);

  EnemyData enemyData;
  bool generated = false;  // split off or summoned, rather than laid out with the floor

  // The state of its turn.
  bool turnStart = false;
  bool turnEnd = false;             // it has no further action
  bool isMoving = false;            // it has stepped, and may be owed a second step
  bool isAttacking = false;         // the turn loop waits until this clears
  bool specialAttackDelay = false;  // holds a special back for its first frame
  bool statusStun = false;          // a bad status has just taken hold
  bool scapegoat = false;           // it draws its neighbours' blows
  bool isDamaged = false;
  int specialAttack = NOTHING_CHOSEN;
  SceneObject* throwingObject = nullptr;

  // The overlay.
  Widget* enemyCanvas = nullptr;
  Slider* hpBar = nullptr;
  Text* instantText = nullptr;
  bool isDisplayDamage = false;
  bool isDisplayStatus = false;

 protected:
  void OnCellChanged(Cell from) override;

 private:
  friend class MonsterList;

  // enemy.cpp
  void AdvanceFrame();
  bool HasAttackEnded();
  void AbandonAttack();
  void TakeSecondStep();

  // overlay.cpp
  void MakeOverlay();
  void PlaceOverlay();
  void ClearPopUps();
  bool IsSensedByPlayer() const;
  bool HasStatusToShow() const;
  Routine StatusCycle();
  Routine FadeAway(float seconds);

  // turn.cpp
  bool IsDoubleSpeed() const;
  void LeaveSharedCell();
  void ClearTurnFlags();

  // attack.cpp
  bool HasChosenSpecial() const { return specialAttack >= 0; }
  bool ChooseAttack();
  bool ChooseSpecial();
  bool StartAttack();
  void NormalAttack();

  // damage.cpp
  void Split();

  const Camera* camera = nullptr;
  std::uint64_t listOrder = 0;  // its number in the turn list, 0 while it is not there
};

}  // namespace kelvantor
