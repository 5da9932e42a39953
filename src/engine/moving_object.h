#pragma once

#include <string_view>

#include "data/records/character_data.h"
#include "engine/cell.h"
#include "engine/sound_manager.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

// A character on the board: the player or a monster. Every rule works on its logical cell, which
// changes the moment a step starts; its position only follows.
class MovingObject : public SceneObject {
 public:
  // A character stands this far above its cell's centre.
  static constexpr float characterAdjustY = 0.3F;
  static constexpr int FLASH_FRAMES = 6;  // after a hit
  static constexpr Vec2 StandingPoint(Cell cell) {
    return cell.Point() + Vec2{0, characterAdjustY};
  }

  void onStart() override;

  int GetToX() const { return toXY.x; }
  int GetToY() const { return toXY.y; }
  // The cell that the sprite is over.
  int GetX() const;
  int GetY() const;
  // Writes the logical cell and the facing into a record that is about to be saved.
  void RecordWhereabouts(CharacterData& record) const;

  // Moving. There is one slide at a time, and it ends exactly on `moveTo`.
  bool Move(Cell step);  // false when the way is blocked
  virtual void AttemptMove(Cell step) { Move(step); }
  void ForceMove(Vec2 offset) { ForceMove(offset, inverseMoveTime); }
  void ForceMove(Vec2 offset, float cellsPerSecond);  // leaves the logical cell alone
  bool IsSliding() const { return position != moveTo; }
  // Both cancel the slide. SnapTo also sets the logical cell.
  void PlaceAt(Vec2 point);
  void SnapTo(Cell cell);
  // Sets the logical cell alone; the sprite follows as the caller sees fit.
  void SetCell(Cell cell);

  // Holds `isWait` for a while. There is one wait at a time: a new one replaces the last.
  void Wait(float seconds);
  // Sets `isWait` for good.
  void WaitForever();

  // The parts of the per-frame work that the player and the monsters share.
  void SetAnimatorTrigger(std::string_view trigger) { animator.SetTrigger(trigger); }
  void ClearDamageFlash();
  void AdvanceDamageFlash();
  // One step of coming back from a lunge: first the pause, if any, then the slide. True once the
  // slide back has started.
  bool ReturnFromLunge();

  // The one effect animation of the scene.
  void PlayEffect(std::string_view trigger, Vec2 point, float angle = 0) const;
  float EffectAngle() const;  // for the facing; the effect's present angle when there is none
  void EffectRotate() const { effect->rotation = EffectAngle(); }
  bool EffectEquals(std::string_view state) const { return effect->animator.State() == state; }
  bool IsEffectEnd() const { return EffectEquals("None"); }
  // The effect of a missile loops until this ends it.
  void EndEffect() const { effect->animator.SetTrigger("None"); }
  void AroundEffect(std::string_view message, SE se) const;

  Cell direction{0, -1};
  const Cell& toXY = logicalCell;  // changed only through SetCell
  Vec2 moveTo;
  CharacterData* characterData = nullptr;
  SceneObject* effect = nullptr;
  float inverseMoveTime = 0;  // cells a second
  float inverseDashMoveTime = 0;
  Vec2 adjustPosition;       // a lunge still to be undone
  float forceMoveDelay = 0;  // the pause before undoing it
  int damageFlash = 0;       // frames left
  bool isWait = false;
  bool reset = false;  // it has warped, and must face and tint itself anew

 protected:
  virtual void OnCellChanged(Cell /*from*/) {}

 private:
  void SlideTo(Vec2 end, float cellsPerSecond);
  Routine SmoothMovement(Vec2 end, float cellsPerSecond);

  Cell logicalCell;
  RoutineId slide{};
  RoutineId wait{};
};

}  // namespace kelvantor
