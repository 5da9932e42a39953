#include "platform/sdl/link_opener.h"

#include <cstring>
#include <optional>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/child_group.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr const char* PROGRAM = "xdg-open";

// An opener that finds no browser gives up within a tenth of a second.
constexpr std::chrono::seconds ANSWER_TIME(1);

std::string ProblemOf(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFSIGNALED(status)) return Cat(PROGRAM, " was ended by signal ", WTERMSIG(status));
  return Cat(PROGRAM, " found nothing to open it with (status ", WEXITSTATUS(status), ")");
}

// The game's fonts, music and save are open without close-on-exec; the opener, and the browser
// that it may become, must not hold them for as long as they run.
class ClosingActions {
 public:
  ClosingActions() { posix_spawn_file_actions_init(&actions); }
  ~ClosingActions() { posix_spawn_file_actions_destroy(&actions); }
  ClosingActions(const ClosingActions&) = delete;
  ClosingActions& operator=(const ClosingActions&) = delete;

  // 0, or why the actions could not be set.
  int CloseAllButTheStandardOnes() {
    return posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  }
  const posix_spawn_file_actions_t* Get() const { return &actions; }

 private:
  posix_spawn_file_actions_t actions{};
};

// The opener's pid, or why it could not start.
std::pair<pid_t, std::string> Start(const std::string& url) {
  std::string program = PROGRAM;
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  ClosingActions actions;
  pid_t opener = 0;
  int error = actions.CloseAllButTheStandardOnes();
  if (!error) error = posix_spawnp(&opener, PROGRAM, actions.Get(), nullptr, arguments, environ);
  if (error) return {0, Cat("cannot start ", PROGRAM, ": ", std::strerror(error))};
  return {opener, {}};
}

}  // namespace

// SDL's own opener does not wait for the desktop's, so it never hears that no browser took a link.
void DesktopLinks::Open(const std::string& url, Answer onAnswer) {
  auto [opener, problem] = Start(url);
  waiting.push_back({.opener = opener,
                     .problem = std::move(problem),
                     .deadline = Clock::now() + ANSWER_TIME,
                     .onAnswer = std::move(onAnswer)});
}

// The answers are called once the lists are up to date, so that an answer may open another link.
void DesktopLinks::Poll() {
  std::erase_if(lingering, [](pid_t opener) { return EndOf(opener).has_value(); });
  if (waiting.empty()) return;

  const Clock::time_point now = Clock::now();
  std::vector<std::pair<Answer, std::string>> answers;
  std::erase_if(waiting, [&](Waiting& each) {
    if (each.opener == 0) {
      answers.emplace_back(std::move(each.onAnswer), std::move(each.problem));
    } else if (const std::optional<int> status = EndOf(each.opener)) {
      answers.emplace_back(std::move(each.onAnswer), ProblemOf(*status));
    } else if (now >= each.deadline) {
      lingering.push_back(each.opener);
      answers.emplace_back(std::move(each.onAnswer), std::string());
    } else {
      return false;
    }
    return true;
  });
  for (auto& [onAnswer, problem] : answers) onAnswer(problem);
}

}  // namespace kelvantor
