/*
 * Gives a character two places: the logical cell, which changes at once, and the drawn position,
 * which catches up by a slide. Steps and lunges both go through `SlideTo`, which cancels the
 * running slide before it starts the next. `moveTo` holds the slide's end, and comparing it with
 * `position` tells whether one is under way.
 */
#include "engine/moving_object.h"

#include <cmath>
#include <utility>

#include "data/setting.h"
#include "engine/facing.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"

namespace kelvantor {
namespace {

// Halves go to the even neighbour.
int Nearest(float coordinate) { return static_cast<int>(std::lrint(coordinate)); }

}  // namespace

void MovingObject::onStart() {
  moveTo = position;
  // Times per cell become speeds: 0.1 seconds a cell is 10 cells a second. Neither time may be
  // zero.
  inverseMoveTime = 1 / GameManager::moveTime;
  inverseDashMoveTime = 1 / GameManager::dashMoveTime;
  effect = &App().scene.Find("EffectAnimation");
}

int MovingObject::GetX() const { return Nearest(position.x); }

// Takes off the height that `StandingPoint` adds: a character on row 4 stands at 4.3 and reads as
// 4 again.
int MovingObject::GetY() const { return Nearest(position.y - characterAdjustY); }

void MovingObject::RecordWhereabouts(CharacterData& record) const {
  record.x = toXY.x;
  record.y = toXY.y;
  record.directionX = direction.x;
  record.directionY = direction.y;
}

bool MovingObject::Move(Cell step) {
  if (!GameUtil::CanPassThrough(*this, step)) return false;
  SetCell(toXY + step);
  SlideTo(position + step.Point(), inverseMoveTime);
  return true;
}

void MovingObject::ForceMove(Vec2 offset, float cellsPerSecond) {
  SlideTo(position + offset, cellsPerSecond);
}

void MovingObject::PlaceAt(Vec2 point) {
  StopRoutine(slide);
  CancelBodyMove();
  position = moveTo = point;
}

void MovingObject::SnapTo(Cell cell) {
  SetCell(cell);
  PlaceAt(StandingPoint(cell));
}

void MovingObject::SetCell(Cell cell) {
  // The new cell is in place before the hook runs, so the hook sees it in `toXY` and gets the old
  // one as its argument.
  const Cell from = std::exchange(logicalCell, cell);
  if (from != cell) OnCellChanged(from);
}

void MovingObject::Wait(float seconds) {
  // Cancels the earlier timer, which would otherwise end this wait too soon.
  WaitForever();
  wait = Invoke([this] { isWait = false; }, seconds);
}

void MovingObject::WaitForever() {
  StopRoutine(wait);
  isWait = true;
}

void MovingObject::ClearDamageFlash() {
  damageFlash = 0;
  spriteRenderer.color = WHITE;
}

// From 6 frames the colours run tint, tint, white, tint, tint, white, so the last frame leaves the
// sprite white.
void MovingObject::AdvanceDamageFlash() {
  if (damageFlash <= 0) return;
  spriteRenderer.color = damageFlash % 3 == 1 ? WHITE : Setting::DAMEGE_FLASH_COLOR;
  --damageFlash;
}

// The delay is zeroed as it is used. A first call with a delay freezes the animator and waits; the
// next one unfreezes it and slides back by the lunge's offset.
bool MovingObject::ReturnFromLunge() {
  const bool pauses = forceMoveDelay != 0;
  animator.enabled = !pauses;
  if (pauses) {
    Wait(std::exchange(forceMoveDelay, 0));
  } else {
    ForceMove(-std::exchange(adjustPosition, {}));
  }
  return !pauses;
}

void MovingObject::PlayEffect(std::string_view trigger, Vec2 point, float angle) const {
  effect->position = point;
  effect->rotation = angle;
  effect->animator.SetTrigger(trigger);
}

float MovingObject::EffectAngle() const {
  // Effects are drawn pointing left, a quarter turn on from up.
  const Facing* facing = FacingOf(direction);
  return facing ? std::fmod(facing->angle + 270, 360.0F) : effect->rotation;
}

void MovingObject::AroundEffect(std::string_view message, SE se) const {
  PlayEffect("Around", position);
  Game().Message(message);
  Sound().PlaySingle(se);
}

void MovingObject::SlideTo(Vec2 end, float cellsPerSecond) {
  PlaceAt(position);
  moveTo = end;
  slide = StartRoutine(SmoothMovement(end, cellsPerSecond));
}

Routine MovingObject::SmoothMovement(Vec2 end, float cellsPerSecond) {
  while (position != end) {
    MoveBody(MoveTowards(position, end, cellsPerSecond * App().DeltaTime()));
    co_await NextFrame();
  }
}

}  // namespace kelvantor
