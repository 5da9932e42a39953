/*
 * Checks which help entries can be read at each stage of the story, whether their texts refer to
 * entries that are open too, and how unread entries are marked. Entries are numbered from 1 as on
 * the screen, while the tables and rows count from 0, so the tests convert between the two.
 * OpenEntries reads the tab on screen, so a tab has to be tapped first.
 */
#include <optional>
#include <regex>

#include "hub/hub_test.h"

namespace kelvantor {
namespace {

class Help : public HubTest {
 protected:
  void SetUp() override {
    LaunchAt(1);
    Tap("Help");
  }

  // Counted from 1, as on the screen, in the tab on screen.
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
  // Previous wraps from the first entry to the last, which is still locked. Looking at a locked
  // page must not mark it as read.
  Tap("Previous");
  EXPECT_TRUE(Shows("この項目はまだ参照できません"));
  EXPECT_FALSE(System().helpWordRead.back());

  System().exMemoirsGet[2] = 1;
  Tap("Back");
  EXPECT_THAT(OpenEntries(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 10, 17));
}

// An entry sends the reader on by an entry's name in 「」, led by 『tab』の when it is in another
// tab. Wherever the reader can open an entry, the entries it sends them to open too.
TEST_F(Help, NoOpenEntrySendsTheReaderToOneThatIsLocked) {
  // The pairs are placed by position, so they must stand in the order of TITLE_HELP for each tab
  // to get its own names and texts.
  const EnumArray<TITLE_HELP, std::pair<Setting::TextList, Setting::TextList>> tables = {{{
      {Setting::HELP_NAME_WORD, Setting::HELP_DESC_WORD},
      {Setting::HELP_NAME_TITLE, Setting::HELP_DESC_TITLE},
      {Setting::HELP_NAME_RELIC, Setting::HELP_DESC_RELIC},
      {Setting::HELP_NAME_RITUAL, Setting::HELP_DESC_RITUAL},
      {Setting::HELP_NAME_DUNGEON, Setting::HELP_DESC_DUNGEON},
      {Setting::HELP_NAME_BATTLE, Setting::HELP_DESC_BATTLE},
      {Setting::HELP_NAME_BADSTATUS, Setting::HELP_DESC_BADSTATUS},
  }}};
  const auto tabNamed = [](std::string_view label) -> std::optional<TITLE_HELP> {
    const auto tabs = Values<TITLE_HELP>();
    const auto found =
        std::ranges::find(tabs, label, [](TITLE_HELP tab) { return HELP_TAB_NAME[tab]; });
    if (found == tabs.end()) return std::nullopt;
    return *found;
  };
  // For 『A』の「B」 group 1 is A and group 2 is B; for 「B」 alone group 1 is unmatched and the
  // reference stays in its own tab. The lazy groups stop at the first closing bracket, which keeps
  // two references on a line apart.
  const std::regex reference("(?:『(.+?)』の)?「(.+?)」");
  int followed = 0;
  for (int progress = 0; progress <= Setting::STORY_DUNGEON_NUM; ++progress) {
    LaunchAt(progress);
    Tap("Help");
    EnumArray<TITLE_HELP, std::vector<int>> open;
    // The open entries of all tabs are gathered before any text is followed, since a reference may
    // lead to a tab that comes later.
    for (TITLE_HELP tab : Values<TITLE_HELP>()) {
      Tap(HELP_TAB_NAME[tab]);
      open[tab] = OpenEntries();
      Tap("Back");
    }
    for (TITLE_HELP tab : Values<TITLE_HELP>()) {
      for (int number : open[tab]) {
        // The regex iterator keeps pointing into this string, so it needs a name and must outlive
        // the loop.
        const std::string text(tables[tab].second[number - 1]);
        for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
          const std::optional<TITLE_HELP> target = (*it)[1].matched ? tabNamed(it->str(1)) : tab;
          if (!target) {
            ADD_FAILURE() << it->str(0) << " from " << tables[tab].first[number - 1]
                          << " names no tab";
            continue;
          }
          const auto names = tables[*target].first;
          const auto name = std::ranges::find(names, it->str(2));
          if (name == names.end()) continue;  // a button or a saying, not an entry
          ++followed;
          EXPECT_THAT(open[*target], testing::Contains(name - names.begin() + 1))
              << it->str(0) << " from " << tables[tab].first[number - 1] << " at progress "
              << progress;
        }
      }
    }
  }
  // If no reference matched an entry's name, the loops would pass without having checked anything.
  EXPECT_GT(followed, 0);
}

TEST_F(Help, EachTabRemembersWhatHasBeenRead) {
  for (std::string_view tab : HELP_TAB_NAME) {
    SCOPED_TRACE(tab);
    Tap(tab);
    EXPECT_THAT(Rows().at(1), testing::StartsWith("No.002  <color=yellow>"));
    // Opens the first entry and moves on to the second, so the second row loses its yellow while
    // the third, not yet read, keeps it.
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
