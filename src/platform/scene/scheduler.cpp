/*
 * Keeps started routines as tasks and resumes the innermost coroutine that each cursor names,
 * without passing through the outer ones. Stopping only marks a task, because a routine may stop
 * itself while it runs; DropEnded frees the marked ones and must wait until none is running.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

namespace kelvantor {

RoutineId Scheduler::Start(const SceneObject& owner, Routine routine) {
  const RoutineId id{++started};
  Task& task = *tasks.emplace_back(std::make_unique<Task>(Task{id, &owner, std::move(routine)}));
  byOwner[&owner].push_back(&task);
  // The coroutine keeps the cursor's address, so the task lives on the heap and stays put when the
  // list grows.
  task.routine.Attach(task.cursor);
  Run(task);
  return id;
}

bool Scheduler::IsRunning(RoutineId id) const {
  const Task* task = Find(id);
  return task && !task->ended;
}

void Scheduler::Stop(RoutineId id) {
  if (Task* task = Find(id)) task->ended = true;
}

void Scheduler::StopAll(const SceneObject& owner) {
  if (const auto found = byOwner.find(&owner); found != byOwner.end()) {
    for (Task* task : found->second) task->ended = true;
  }
}

// Both passes count, since a resumed routine may start others and so grow the list.
void Scheduler::ResumeDue(float deltaTime) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    Delay& delay = task.cursor.delay;
    // A routine started in this step has had its turn; without the `lastRun` test its NextFrame
    // would end in the same step.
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
  for (const auto& task : tasks) {
    if (!task->ended) continue;
    const auto owned = byOwner.find(task->owner);
    std::erase(owned->second, task.get());
    if (owned->second.empty()) byOwner.erase(owned);
  }
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

Scheduler::Task* Scheduler::Find(RoutineId id) const {
  // Ids only grow and erasing keeps the order, so a binary search works.
  const auto found =
      std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
  return found != tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Run(Task& task) const {
  task.lastRun = step;
  task.cursor.innermost.resume();
  if (task.routine.Done()) {
    // Marked before the rethrow, so that a failed routine is dropped and not resumed.
    task.ended = true;
    task.routine.RethrowError();
  }
}

}  // namespace kelvantor
