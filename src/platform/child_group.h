#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

namespace kelvantor {

// Runs `work` in a child process that leads a process group of its own, and waits for it to end,
// with the ending signals caught meanwhile. One noted before the child starts keeps it from
// starting; one that arrives while it runs ends the child's whole group, with whatever the work
// started in turn, so that nothing of it outlives the program. Whether the work ran to its end.
//
// The child may be forked from a program with other threads: its work must ask for no lock that
// one of them may hold, and it must neither return nor throw into the program's own code.
bool RunInChildGroup(const std::function<void()>& work);

// How a child of the program's ended, as waitpid tells it, or nothing while it runs on. One that is
// no longer there to wait for has ended too, with nothing known against it.
std::optional<int> EndOf(pid_t child);

}  // namespace kelvantor
