#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kelvantor {

// Hands links to the desktop's opener and hears its answers without waiting for them, so that the
// game goes on drawing and answering taps meanwhile. An opener still at work a second after it
// started is taken to have found a browser, which some run in their place until it closes.
class DesktopLinks {
 public:
  // Why the link did not open, or nothing when it did.
  using Answer = std::function<void(const std::string& problem)>;

  DesktopLinks() = default;
  DesktopLinks(const DesktopLinks&) = delete;
  DesktopLinks& operator=(const DesktopLinks&) = delete;

  // Starts the opener with the link as its one argument, through no shell, and with none of the
  // game's files open. `onAnswer` is called once, by a later Poll, even when no opener could start.
  void Open(const std::string& url, Answer onAnswer);

  // Calls the answers that have come, and reaps the openers that have ended since their answer.
  // Cheap enough for every step.
  void Poll();

 private:
  using Clock = std::chrono::steady_clock;

  struct Waiting {
    pid_t opener = 0;  // 0 when it could not start, and `problem` says why
    std::string problem;
    Clock::time_point deadline;
    Answer onAnswer;
  };

  std::vector<Waiting> waiting;
  std::vector<pid_t> lingering;  // answered but still at work; left to the system at the game's end
};

}  // namespace kelvantor
