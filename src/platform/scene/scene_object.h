#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/scene/animator.h"
#include "platform/scene/routine.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/sprite.h"

namespace kelvantor {

// A thing in the world. Plain ones are pictures; behaviour comes from overriding the lifecycle.
//
// A destroyed object leaves play at the end of the step, but its memory lasts as long as its scene,
// so a pointer to it never dangles within one scene.
class SceneObject {
 public:
  SceneObject() = default;
  virtual ~SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  virtual void onCreate() {}
  virtual void onStart() {}  // once, before the first onFrame
  virtual void onFrame() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}
  virtual void onDestroy() {}  // after Destroy, at the end of the step

  // An inactive object is neither drawn nor run. Deactivating ends its routines.
  void SetActive(bool value);
  bool IsActive() const { return active && !destroyed; }

  void Destroy(float afterSeconds = 0);
  bool IsDestroyed() const { return destroyed; }

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Calls `action` after some seconds of scaled time; it ends with the routines.
  RoutineId Invoke(std::function<void()> action, float afterSeconds);

  // The body gets there at the start of the next step; the last request of a step counts.
  // An inactive object's request is dropped, as deactivating drops one already made.
  void MoveBody(Vec2 target) {
    if (IsActive()) bodyMove = target;
  }
  void CancelBodyMove() { bodyMove.reset(); }

  std::string name;
  Vec2 position;
  float rotation = 0;  // degrees, anticlockwise
  float scale = 1;
  Sprite spriteRenderer;
  Animator animator{spriteRenderer};
  std::optional<Rect> collider;  // relative to `position`
  bool enabled = true;           // false stops onFrame and nothing else
  bool keptAcrossLoads = false;

 private:
  friend class Scene;

  std::optional<Vec2> bodyMove;
  std::optional<float> secondsToLive;
  std::uint64_t madeInStep = 0;
  bool active = true;
  bool started = false;
  bool destroyed = false;
};

// Makes a ready-dressed object at a position.
template <class Object = SceneObject>
using ObjectTemplate = std::function<Object&(Vec2 position)>;

}  // namespace kelvantor
