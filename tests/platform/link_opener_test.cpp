#include "platform/sdl/link_opener.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr milliseconds STEP(33);

// The desktop's opener is a script of the test's, first on the search path.
class LinkOpener : public testing::Test {
 protected:
  LinkOpener() {
    if (const char* searched = std::getenv("PATH")) path = searched;
    EXPECT_TRUE(mkdtemp(folder.data()));
    setenv("PATH", Cat(folder, ":", path).c_str(), 1);
  }
  ~LinkOpener() override {
    setenv("PATH", path.c_str(), 1);
    fs::remove_all(folder);
  }

  void Opener(const std::string& body) const {
    const fs::path script = fs::path(folder) / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  std::string Written(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(fs::path(folder) / name).rdbuf();
    return text.str();
  }

  // Opens the link and polls as the game's steps do until the answer comes, which it must once.
  std::string Open(const std::string& url) {
    std::optional<std::string> heard;
    int answers = 0;
    links.Open(url, [&](const std::string& problem) {
      heard = problem;
      ++answers;
    });
    const Clock::time_point started = Clock::now();
    while (!heard && Clock::now() - started < std::chrono::seconds(3)) Step();
    Step();
    EXPECT_EQ(answers, 1);
    return heard.value_or("no answer");
  }
  void Step() {
    links.Poll();
    std::this_thread::sleep_for(STEP);
  }

  std::string path;
  std::string folder = testing::TempDir() + "kelvantor-XXXXXX";
  DesktopLinks links;
};

TEST_F(LinkOpener, TheLinkOpensOnlyWhereTheDesktopFoundABrowser) {
  setenv("PATH", folder.c_str(), 1);
  EXPECT_THAT(Open("https://a.example/"), HasSubstr("cannot start xdg-open"));

  Opener(R"(echo "$1" > "${0%/*}/opened"; exit 3)");
  EXPECT_THAT(Open("https://a.example/?q=1&r=2"), HasSubstr("status 3"));
  EXPECT_EQ(Written("opened"), "https://a.example/?q=1&r=2\n");

  Opener("kill -9 $$");
  EXPECT_THAT(Open("https://a.example/"), HasSubstr("signal 9"));

  Opener("exit 0");
  EXPECT_THAT(Open("https://a.example/"), IsEmpty());
}

// Polling never waits for the opener: the answer comes in the step after its end.
TEST_F(LinkOpener, TheGameGoesOnWhileTheOpenerWorks) {
  Opener("sleep 0.4; exit 3");
  std::optional<std::string> heard;
  const Clock::time_point started = Clock::now();
  links.Open("https://a.example/", [&](const std::string& problem) { heard = problem; });
  int steps = 0;
  for (; !heard && steps < 60; ++steps) {
    const Clock::time_point before = Clock::now();
    links.Poll();
    EXPECT_LT(Clock::now() - before, milliseconds(150));
    std::this_thread::sleep_for(STEP);
  }
  EXPECT_GE(Clock::now() - started, milliseconds(400));
  EXPECT_GE(steps, 3);
  EXPECT_THAT(heard, testing::Optional(HasSubstr("status 3")));
}

// Some openers run the browser in their place, and end only when it closes. Such an opener is
// reaped when it does end, and lingers as no zombie.
TEST_F(LinkOpener, AnOpenerStillAtWorkAfterASecondHasFoundABrowser) {
  Opener(R"(echo $$ > "${0%/*}/pid"; sleep 2)");
  const Clock::time_point started = Clock::now();
  EXPECT_THAT(Open("https://a.example/"), IsEmpty());
  EXPECT_LT(Clock::now() - started, milliseconds(1700));

  const fs::path process = "/proc/" + Written("pid").substr(0, Written("pid").find('\n'));
  EXPECT_TRUE(fs::exists(process));
  while (fs::exists(process) && Clock::now() - started < std::chrono::seconds(5)) Step();
  EXPECT_FALSE(fs::exists(process));
}

// The browser that an opener becomes may run for hours: it must not keep the game's files.
TEST_F(LinkOpener, TheOpenerHoldsNoFileOfTheGame) {
  const std::string held = (fs::path(folder) / "font.ttf").string();
  std::FILE* font = std::fopen(held.c_str(), "w");
  ASSERT_NE(font, nullptr);
  Opener(R"(ls -l /proc/$$/fd > "${0%/*}/files")");
  EXPECT_THAT(Open("https://a.example/"), IsEmpty());
  std::fclose(font);
  EXPECT_THAT(Written("files"), HasSubstr(" 0 -> "));
  EXPECT_THAT(Written("files"), Not(HasSubstr("font.ttf")));
}

}  // namespace
}  // namespace kelvantor
