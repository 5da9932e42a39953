#include "platform/child_group.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/ending_signals.h"

namespace kelvantor {
namespace {

// A caught signal only notes itself and lets a wait for the child go on, so the wait is made of
// short ones with a look for the note between: this is how soon a signal ends the child.
constexpr std::chrono::milliseconds POLL(20);

void WaitFor(pid_t child) {
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void RunAsChild(const std::function<void()>& work, EndingSignalCatch& caught) {
  setpgid(0, 0);
  caught.Release();  // the child ends as the program would have before it caught them
  int status = EXIT_SUCCESS;
  try {
    work();
  } catch (...) {
    status = EXIT_FAILURE;
  }
  // Neither the program's exit handlers nor its buffered output are the child's to run or write.
  _exit(status);
}

}  // namespace

bool RunInChildGroup(const std::function<void()>& work) {
  EndingSignalCatch caught;
  if (TakeEndingSignal()) return false;

  std::fflush(nullptr);  // so that no write of the child's can repeat what is waiting in a buffer
  const pid_t child = fork();
  if (child == 0) RunAsChild(work, caught);
  if (child < 0) {
    // With no child to be had, the work is done here, and a signal ends it as it ends the program.
    caught.Release();
    try {
      work();
      return true;
    } catch (...) {
      return false;
    }
  }
  setpgid(child, child);  // as the child does, so that the group is there whichever runs first

  std::optional<int> status;
  while (!(status = EndOf(child))) {
    if (TakeEndingSignal()) {
      kill(-child, SIGKILL);
      WaitFor(child);
      return false;
    }
    std::this_thread::sleep_for(POLL);
  }
  return WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS;
}

std::optional<int> EndOf(pid_t child) {
  int status = 0;
  pid_t ended = 0;
  do {
    ended = waitpid(child, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return std::nullopt;
  return ended < 0 ? 0 : status;
}

}  // namespace kelvantor
