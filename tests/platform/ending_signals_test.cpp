// The signals that ask the game to end, and the box that must not outlive it.

#include "platform/ending_signals.h"

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/child_group.h"
#include "support/headless_devices.h"

namespace kelvantor {
namespace {

constexpr std::array<int, 3> ENDING = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t ownHandlerRuns = 0;
void OwnHandler(int /*signal*/) { ownHandlerRuns = ownHandlerRuns + 1; }

void Set(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void (*HandlerOf(int signal))(int) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

// Whether a process is there and not merely waiting to be reaped.
bool Alive(pid_t process) {
  std::string stat;
  std::getline(std::ifstream("/proc/" + std::to_string(process) + "/stat"), stat);
  const std::size_t name = stat.rfind(')');
  return name != std::string::npos && stat.size() > name + 2 && stat[name + 2] != 'Z';
}

bool GoneWithin(pid_t process, std::chrono::seconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (Alive(process)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Puts the ending signals back as the test binary had them, and forgets one that a test noted.
class EndingSignals : public testing::Test {
 protected:
  EndingSignals() {
    for (std::size_t i = 0; i < ENDING.size(); ++i) sigaction(ENDING[i], nullptr, &before[i]);
    TakeEndingSignal();
  }
  ~EndingSignals() override {
    for (std::size_t i = 0; i < ENDING.size(); ++i) sigaction(ENDING[i], &before[i], nullptr);
    TakeEndingSignal();
  }

 private:
  std::array<struct sigaction, 3> before{};
};

TEST_F(EndingSignals, OneIgnoredAtTheStartStaysIgnoredAndEachGetsBackWhatItHad) {
  // As under nohup, from a shell that traps interrupts, and from one that leaves them be.
  Set(SIGHUP, SIG_IGN);
  Set(SIGTERM, OwnHandler);
  Set(SIGINT, SIG_DFL);
  ownHandlerRuns = 0;
  {
    const EndingSignalCatch caught;
    std::raise(SIGHUP);
    EXPECT_FALSE(TakeEndingSignal());
    for (const int signal : {SIGTERM, SIGINT}) {
      std::raise(signal);
      EXPECT_TRUE(TakeEndingSignal()) << signal;
    }
    EXPECT_EQ(ownHandlerRuns, 0);
  }
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
  EXPECT_EQ(HandlerOf(SIGTERM), &OwnHandler);
  EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL);
  std::raise(SIGTERM);
  EXPECT_EQ(ownHandlerRuns, 1);
  EXPECT_FALSE(TakeEndingSignal());
}

TEST_F(EndingSignals, OneThatLandsOnAnotherThreadIsTakenOnThisOne) {
  const EndingSignalCatch caught;
  std::thread([] { std::raise(SIGTERM); }).join();
  EXPECT_TRUE(TakeEndingSignal());
  EXPECT_FALSE(TakeEndingSignal());
}

TEST_F(EndingSignals, OneNotedBeforeTheBoxKeepsItFromShowing) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const auto box = [&ends] { (void)!write(ends[1], "b", 1); };
  EXPECT_TRUE(RunInChildGroup(box));  // with nothing noted, the box shows and is dismissed

  const EndingSignalCatch caught;
  std::raise(SIGTERM);
  EXPECT_FALSE(RunInChildGroup(box));
  close(ends[1]);
  std::string shown(2, ' ');
  EXPECT_EQ(read(ends[0], shown.data(), shown.size()), 1);
  close(ends[0]);
}

// The game takes the signal to save and end, and that save breaks down: the box of the error that
// ends the game must not wait for a click either.
TEST_F(EndingSignals, OneThatTheQuitSaveTookStillKeepsTheErrorsBoxAway) {
  struct Breaking : SceneObject {
    void onQuit() override { throw std::runtime_error("broken"); }
  };
  HeadlessDevices devices;
  Application app(devices);
  app.scene.Create<Breaking>();
  const EndingSignalCatch caught;
  std::raise(SIGTERM);
  const auto steps = [&] {
    while (!app.Leave()) devices.Step(app);
  };
  EXPECT_THROW(app.Run(steps), std::runtime_error);
  EXPECT_FALSE(RunInChildGroup([] {}));
}

TEST_F(EndingSignals, OneThatArrivesWhileTheBoxIsUpEndsItsWholeGroup) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  // A box that, like SDL's, shows itself from a child of its own and waits for it.
  const auto box = [&ends] {
    const pid_t shower = fork();
    if (shower == 0) {
      pause();
      _exit(0);
    }
    const std::array<pid_t, 2> both = {getpid(), shower};
    (void)!write(ends[1], both.data(), sizeof both);
    waitpid(shower, nullptr, 0);
  };
  std::array<pid_t, 2> both{};
  std::thread terminal([&] {
    if (read(ends[0], both.data(), sizeof both) == sizeof both) kill(getpid(), SIGTERM);
  });
  EXPECT_FALSE(RunInChildGroup(box));
  close(ends[1]);
  terminal.join();
  close(ends[0]);

  ASSERT_NE(both[1], 0) << "the box never showed";
  for (const pid_t process : both) {
    EXPECT_TRUE(GoneWithin(process, std::chrono::seconds(2)));
    if (Alive(process)) kill(process, SIGKILL);  // a box left over would hold the test's output
  }
  EXPECT_FALSE(TakeEndingSignal());
}

}  // namespace
}  // namespace kelvantor
