#include "platform/ending_signals.h"

#include <csignal>

namespace kelvantor {
namespace {

constexpr int ENDING[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t arrived = 0;

void Note(int /*signal*/) { arrived = 1; }

}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a save that a signal interrupts goes on
  for (const int signal : ENDING) sigaction(signal, &action, nullptr);
}

void ReleaseEndingSignals() {
  for (const int signal : ENDING) std::signal(signal, SIG_DFL);
}

bool TakeEndingSignal() {
  if (!arrived) return false;
  arrived = 0;
  return true;
}

}  // namespace kelvantor
