#include "platform/ending_signals.h"

#include <atomic>
#include <cstddef>

namespace kelvantor {
namespace {

constexpr std::array<int, 3> ENDING = {SIGINT, SIGTERM, SIGHUP};

// A signal sent to the process lands on any of its threads: the audio's, an opener's reaper.
std::atomic<bool> arrived = false;
static_assert(std::atomic<bool>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

void Note(int /*signal*/) { arrived.store(true); }

}  // namespace

EndingSignalCatch::EndingSignalCatch() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a save that a signal interrupts goes on
  for (std::size_t i = 0; i < ENDING.size(); ++i) {
    sigaction(ENDING[i], nullptr, &before[i]);
    if (before[i].sa_handler != SIG_IGN) sigaction(ENDING[i], &action, nullptr);
  }
}

void EndingSignalCatch::Release() {
  if (!held) return;
  held = false;
  for (std::size_t i = 0; i < ENDING.size(); ++i) sigaction(ENDING[i], &before[i], nullptr);
}

bool TakeEndingSignal() { return arrived.exchange(false); }

void GiveBackEndingSignal() { arrived.store(true); }

}  // namespace kelvantor
