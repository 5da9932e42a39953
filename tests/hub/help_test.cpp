#include "hub/hub_test.h"

namespace kelvantor {
namespace {

class Help : public HubTest {
 protected:
  void SetUp() override {
    LaunchAt(1);
    Tap("Help");
  }

  // Counted from 1, as on the screen.
  std::vector<int> OpenEntries() {
    std::vector<int> open;
    for (int number = 0; const std::string& row : Rows()) {
      ++number;
      if (row.find("？？？？") == std::string::npos) open.push_back(number);
    }
    return open;
  }
};

TEST_F(Help, EntriesOpenWithTheStoryAndWithLegendaryMemoirs) {
  Tap("人物と用語");
  EXPECT_THAT(OpenEntries(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 10));
  TapRow(0);
  Tap("Previous");
  EXPECT_TRUE(Shows("この項目はまだ参照できません"));
  EXPECT_FALSE(System().helpWordRead.back());

  System().exMemoirsGet[2] = 1;
  Tap("Back");
  EXPECT_THAT(OpenEntries(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 10, 17));
}

TEST_F(Help, EachTabRemembersWhatHasBeenRead) {
  for (std::string_view tab : HELP_TAB_NAME) {
    SCOPED_TRACE(tab);
    Tap(tab);
    EXPECT_THAT(Rows().at(1), testing::StartsWith("No.002  <color=yellow>"));
    TapRow(0);
    Tap("Next");
    Tap("Back");
    EXPECT_THAT(Rows().at(1), testing::Not(testing::HasSubstr("<color")));
    EXPECT_THAT(Rows().at(2), testing::HasSubstr("<color=yellow>"));
    Tap("Back");
  }
}

}  // namespace
}  // namespace kelvantor
