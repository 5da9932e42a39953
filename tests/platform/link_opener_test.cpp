#include "platform/sdl/link_opener.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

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
  std::string Opened() const {
    std::string link;
    std::getline(std::ifstream(fs::path(folder) / "opened"), link);
    return link;
  }

  std::string path;
  std::string folder = testing::TempDir() + "kelvantor-XXXXXX";
};

TEST_F(LinkOpener, TheLinkOpensOnlyWhereTheDesktopFoundABrowser) {
  setenv("PATH", folder.c_str(), 1);
  EXPECT_THAT(OpenOnDesktop("https://a.example/"), HasSubstr("cannot start xdg-open"));

  Opener(R"(echo "$1" > "${0%/*}/opened"; exit 3)");
  EXPECT_THAT(OpenOnDesktop("https://a.example/?q=1&r=2"), HasSubstr("status 3"));
  EXPECT_EQ(Opened(), "https://a.example/?q=1&r=2");

  Opener("kill -9 $$");
  EXPECT_THAT(OpenOnDesktop("https://a.example/"), HasSubstr("signal 9"));

  Opener("exit 0");
  EXPECT_THAT(OpenOnDesktop("https://a.example/"), IsEmpty());
}

// Some openers run the browser in their place, and end only when it closes.
TEST_F(LinkOpener, AnOpenerStillAtWorkHasFoundABrowser) {
  Opener("sleep 2");
  EXPECT_THAT(OpenOnDesktop("https://a.example/"), IsEmpty());
}

}  // namespace
}  // namespace kelvantor
