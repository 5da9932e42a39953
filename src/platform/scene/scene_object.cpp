/*
 * Passes an object's routine calls to the application's scene, with the object as owner, and notes
 * a wish to be destroyed for the scene to carry out.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"

namespace kelvantor {
namespace {

Routine CallLater(std::function<void()> action, float seconds) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void SceneObject::SetActive(bool value) {
  if (active && !value) {
    StopAllRoutines();
    CancelBodyMove();
  }
  active = value;
}

void SceneObject::Destroy(float afterSeconds) {
  // The earlier deadline wins: Destroy(2) followed by Destroy(5) still leaves 2 seconds.
  secondsToLive = std::min(afterSeconds, secondsToLive.value_or(afterSeconds));
}

RoutineId SceneObject::StartRoutine(Routine routine) {
  // The id 0 matches no task, as the scheduler counts from 1.
  return IsActive() ? App().scene.routines.Start(*this, std::move(routine)) : RoutineId{};
}

void SceneObject::StopRoutine(RoutineId id) { App().scene.routines.Stop(id); }

void SceneObject::StopAllRoutines() { App().scene.routines.StopAll(*this); }

bool SceneObject::IsRunning(RoutineId id) const { return App().scene.routines.IsRunning(id); }

RoutineId SceneObject::Invoke(std::function<void()> action, float afterSeconds) {
  return StartRoutine(CallLater(std::move(action), afterSeconds));
}

}  // namespace kelvantor
