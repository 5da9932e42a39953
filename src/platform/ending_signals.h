#pragma once

#include <array>
#include <csignal>

namespace kelvantor {

// The signals that ask a program to end: an interrupt, a termination, the loss of its terminal.
// While they are caught, none of them ends the program at once: each waits to be taken, so that the
// program can put its affairs in order first. One that the program was started to ignore (under
// nohup, say) is left ignored.
class EndingSignalCatch {
 public:
  EndingSignalCatch();
  ~EndingSignalCatch() { Release(); }
  EndingSignalCatch(const EndingSignalCatch&) = delete;
  EndingSignalCatch& operator=(const EndingSignalCatch&) = delete;

  // Gives each signal back what it did before, as when nothing is left to put in order. Safe to
  // call in a forked child, and more than once.
  void Release();

 private:
  std::array<struct sigaction, 3> before{};
  bool held = true;
};

// Whether one of them has been caught since the last call, on whichever thread it landed.
bool TakeEndingSignal();
// Puts back one that was taken, for a program that failed while it put its affairs in order: what
// it does next must know that it was asked to end, and wait for nobody.
void GiveBackEndingSignal();

}  // namespace kelvantor
