#include "platform/scene/scheduler.h"

#include <algorithm>

namespace kelvantor {

RoutineId Scheduler::Start(const SceneObject& owner, Routine routine) {
  const RoutineId id{++started};
  Task& task = *tasks.emplace_back(std::make_unique<Task>(Task{id, &owner, std::move(routine)}));
  task.routine.Attach(task.cursor);
  Run(task);
  return id;
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(tasks, [id](auto& task) { return task->id == id && !task->ended; });
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks) task->ended |= task->id == id;
}

void Scheduler::StopAll(const SceneObject& owner) {
  for (const auto& task : tasks) task->ended |= task->owner == &owner;
}

// Both passes count, since a resumed routine may start others and so grow the list.
void Scheduler::ResumeDue(float deltaTime) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    Delay& delay = task.cursor.delay;
    if (task.ended || task.lastRun == step || delay.kind == Delay::Kind::EndOfFrame) continue;
    delay.seconds -= deltaTime;
    if (delay.kind == Delay::Kind::NextFrame || delay.seconds < TIME_TOLERANCE) Run(task);
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.ended && task.cursor.delay.kind == Delay::Kind::EndOfFrame) Run(task);
  }
}

void Scheduler::DropEnded() {
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::Run(Task& task) const {
  task.lastRun = step;
  task.cursor.innermost.resume();
  if (task.routine.Done()) {
    task.ended = true;
    task.routine.RethrowError();
  }
}

}  // namespace kelvantor
