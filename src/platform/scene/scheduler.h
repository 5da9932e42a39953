#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/routine.h"

namespace kelvantor {

class SceneObject;

// Three steps of 1/30 s must count as 0.1 s in spite of rounding.
inline constexpr float TIME_TOLERANCE = 1e-3F;

// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

// Resumes routines in the order in which they were started, each at most once a step.
class Scheduler {
 public:
  // Runs the first stretch at once.
  RoutineId Start(const SceneObject& owner, Routine routine);
  bool IsRunning(RoutineId id) const;

  // Both are safe from inside the routine being stopped, which ends at its next wait.
  void Stop(RoutineId id);
  void StopAll(const SceneObject& owner);

  void BeginStep() { ++step; }
  void ResumeDue(float deltaTime);
  void ResumeAtEndOfFrame();
  void DropEnded();

 private:
  struct Task {
    RoutineId id;
    const SceneObject* owner;
    Routine routine;
    RoutineCursor cursor;
    std::uint64_t lastRun = 0;
    bool ended = false;
  };

  void Run(Task& task) const;
  Task* Find(RoutineId id) const;

  std::vector<std::unique_ptr<Task>> tasks;  // in the order started, so also by id
  // So that an object with many neighbours stops its own routines without looking at theirs.
  std::unordered_map<const SceneObject*, std::vector<Task*>> byOwner;
  std::uint64_t started = 0;
  std::uint64_t step = 0;
};

}  // namespace kelvantor
