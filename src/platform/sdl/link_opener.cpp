#include "platform/sdl/link_opener.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/strings.h"

namespace kelvantor {
namespace {

using Clock = std::chrono::steady_clock;

// An opener that finds no browser gives up within a tenth of a second.
constexpr Clock::duration ANSWER_TIME = std::chrono::seconds(1);
constexpr Clock::duration POLL = std::chrono::milliseconds(10);

// The opener's end, or nothing while it runs on.
bool HasEnded(pid_t opener, int& status) {
  pid_t ended = 0;
  do {
    ended = waitpid(opener, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  return ended != 0;
}

// An opener left at work is waited for on a thread of its own, so that it lingers as no zombie.
// With no thread to spare, it lingers until the game ends.
void ReapLater(pid_t opener) {
  try {
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
  } catch (const std::system_error&) {
  }
}

}  // namespace

// SDL's own opener does not wait for the desktop's, so it never hears that no browser took a link.
std::string OpenOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t opener = 0;
  if (const int error =
          posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return Cat("cannot start ", program, ": ", std::strerror(error));
  }
  const Clock::time_point deadline = Clock::now() + ANSWER_TIME;
  int status = 0;
  while (!HasEnded(opener, status)) {
    if (Clock::now() >= deadline) {
      ReapLater(opener);
      return {};
    }
    std::this_thread::sleep_for(POLL);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFSIGNALED(status)) return Cat(program, " was ended by signal ", WTERMSIG(status));
  return Cat(program, " found nothing to open it with (status ", WEXITSTATUS(status), ")");
}

}  // namespace kelvantor
