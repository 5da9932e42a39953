/*
 * Checks the story, talk and help texts against the tables and flags that go with them, and their
 * layout against fixed patterns. Small helpers reduce nested lists to sizes or to plain strings,
 * which the tests then count or match. The patterns work on UTF-8 bytes, so limits on length go
 * through a separate count of characters. Adding a page or an entry usually means changing the
 * expected sizes here as well.
 */
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/system_data.h"
#include "data/setting.h"

namespace kelvantor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using TextList = Setting::TextList;

// Converts to int so that the sizes of different tables can be compared with each other and with
// plain numbers.
std::vector<int> Sizes(const auto& lists) {
  std::vector<int> sizes;
  for (const auto& list : lists) sizes.push_back(static_cast<int>(list.size()));
  return sizes;
}

// Copies the texts of any number of tables into one list, in argument order. They become strings
// because the regex calls below need them.
std::vector<std::string> Flatten(const auto&... tables) {
  std::vector<std::string> texts;
  const auto append = [&](const auto& table) {
    for (TextList list : table) texts.insert(texts.end(), list.begin(), list.end());
  };
  (append(tables), ...);
  return texts;
}

auto Characters(std::string_view text) {
  // Skips UTF-8 continuation bytes, whose top two bits are 10. A kana of three bytes thus counts
  // once, by its first byte.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// The sequence of chapters has to match that of the read flags, which are compared with it by
// position.
std::vector<TextList> HelpTexts() {
  return {Setting::HELP_DESC_WORD,     Setting::HELP_DESC_TITLE,   Setting::HELP_DESC_RELIC,
          Setting::HELP_DESC_RITUAL,   Setting::HELP_DESC_DUNGEON, Setting::HELP_DESC_BATTLE,
          Setting::HELP_DESC_BADSTATUS};
}

TEST(Texts, EveryChapterHasItsPagesAndEveryPageItsPictureAndMusic) {
  EXPECT_THAT(Sizes(Setting::STORY_TEXT), ElementsAre(3, 9, 13, 6, 3, 10, 7, 0, 0, 1, 1, 1));
  // The first seven chapters have pictures and music page by page; the later ones are left out of
  // the comparison.
  const auto pages = Sizes(std::span(Setting::STORY_TEXT).first(7));
  EXPECT_EQ(Sizes(Setting::STORY_IMG_MAP), pages);
  EXPECT_EQ(Sizes(Setting::STORY_BGM_MAP), pages);
}

TEST(Texts, EveryTalkHasItsLinesAndTheAssistantNamesTheNextDungeon) {
  EXPECT_THAT(Sizes(Setting::TALK_TEXT_WITCH), ElementsAre(3));
  EXPECT_THAT(Sizes(Setting::TALK_TEXT_ASSISTANT), ElementsAre(4, 8, 8, 5, 4, 11, 6, 6));
  EXPECT_EQ(Setting::TALK_TEXT_ASSISTANT_EX.size(), 14);
  EXPECT_THAT(Sizes(Setting::TALK_TEXT_CREATE), ElementsAre(2, 3, 7, 8, 8, 8));
  EXPECT_THAT(Sizes(Setting::TALK_TEXT_SNEAK), ElementsAre(2, 2, 6));
  for (int progress = 0; progress <= 5; ++progress) {
    // The first line of each talk must contain the name of the dungeon with the same number as the
    // progress.
    EXPECT_THAT(std::string(Setting::TALK_TEXT_ASSISTANT.at(progress).front()),
                HasSubstr(std::string(Setting::DUNGEON_NAME.at(progress))));
  }
}

// Before the first dungeon the armour can wear only the body it wakes in.
TEST(Texts, TheAssistantsFirstAdviceNamesTheArtAndSpellOfTheFirstBody) {
  const MemoirData first = SystemData().GetCurrentMemoir();
  const std::string advice(Setting::TALK_TEXT_ASSISTANT.at(0)[2]);
  for (const ItemData& ability : {first.artsList.at(0), first.magicList.at(0)}) {
    EXPECT_THAT(advice, HasSubstr("『" + ability.Name() + "』"));
  }
}

TEST(Texts, SpeechSitsInItsFrameAndFitsBelowTheSpeaker) {
  // The opening chapter joins without its first page, which is not held to the speech frame.
  const std::array others = {Setting::TALK_TEXT_ASSISTANT_EX, Setting::STORY_TEXT[0].subspan(1),
                             Setting::STORY_TEXT[9]};
  // Eleven line breaks, a speaker's name and a colon come before the bracketed speech. A dot
  // matches no line break, so the speech has to be a single line.
  const std::regex frame("(?:\r\n){11}(?:魔女アイラ|世話人形|錬金人形|忍び人形)：\r\n(「.+」)");
  for (const std::string& line :
       Flatten(Setting::TALK_TEXT_WITCH, Setting::TALK_TEXT_ASSISTANT, Setting::TALK_TEXT_CREATE,
               Setting::TALK_TEXT_SNEAK, std::span(Setting::STORY_TEXT).subspan(1, 5), others)) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, frame)) << line;
    // Seven rows of twenty characters make 140, and the two brackets count towards them.
    EXPECT_LE(Characters(match.str(1)), 7 * 20) << line;
  }
}

TEST(Texts, TagsCloseInTheOrderTheyOpened) {
  // Matches a pair with no other tag inside. Removing such pairs again and again works from the
  // inside out: a size pair within a color pair goes first, then the color pair. Tags that cross
  // never match, so their angle brackets are left for the check to find.
  const std::regex innermost("<(color|size)=[a-z0-9]+>([^<>]+)</\\1>");
  for (std::string text : Flatten(Setting::STORY_TEXT, HelpTexts())) {
    while (std::regex_search(text, innermost)) text = std::regex_replace(text, innermost, "$2");
    EXPECT_EQ(text.find_first_of("<>"), std::string::npos) << text;
  }
}

TEST(Texts, EveryHelpEntryHasAReadFlagAndOneIndentedParagraph) {
  const SystemData system;
  EXPECT_THAT(Sizes(HelpTexts()),
              ElementsAre(system.helpWordRead.size(), system.helpTitleRead.size(),
                          system.helpRelicRead.size(), system.helpRitualRead.size(),
                          system.helpDungeonRead.size(), system.helpBattleRead.size(),
                          system.helpBadstatusRead.size()));
  // After an optional heading for a relic comes one paragraph that starts with a full-width space
  // and has no line break.
  const std::regex paragraph("(遺物：.+\r\n\r\n)?　.+");
  for (const std::string& text : Flatten(HelpTexts())) {
    EXPECT_TRUE(std::regex_match(text, paragraph)) << text;
  }
}

// The manual names skills by their names in the game, which differ from what they do.
TEST(Texts, EverySkillThatTheHelpNamesExists) {
  std::set<std::string> skills;
  for (const auto& row : Setting::skillSettings) skills.emplace(row.name);
  // The patterns see bytes: a bracket's contents are matched lazily, and a word is grouped before
  // it is made optional.
  const std::regex named("スキル((?:「.+?」(?:と)?)+)");
  // Splits what the first pattern found: two bracketed names joined by と arrive as one match and
  // are looked up separately here.
  const std::regex name("「(.+?)」");
  for (const std::string& text : Flatten(HelpTexts())) {
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
      // Needs to be a named string, because the inner iterator keeps pointing into it while it
      // runs.
      const std::string names = it->str(1);
      for (std::sregex_iterator one(names.begin(), names.end(), name); one != end; ++one) {
        EXPECT_TRUE(skills.contains(one->str(1))) << one->str(1) << " in " << text;
      }
    }
  }
}

TEST(Texts, EachLegendsHelpEntryOpensWithItsOwnJob) {
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    // The entries for the jobs start at 14 and follow the job numbers, so job 2 is entry 16.
    // Inserting a help entry before them would shift every pair.
    EXPECT_EQ(Setting::HELP_NAME_WORD.at(14 + job), Setting::MEMOIRS_JOB.at(job).back());
    EXPECT_EQ(Setting::HELP_SHOW_WORD.at(14 + job), Setting::HELP_SHOW_LEGEND + job);
  }
}

TEST(Texts, EveryMonsterAndCharmIsDescribed) {
  for (const auto& row : Setting::enemySettings) {
    EXPECT_THAT(std::string(row.desc), StartsWith("　")) << row.name;
  }
  for (const auto& row : Setting::ringSettings) {
    EXPECT_THAT(std::string(row.desc), StartsWith("　")) << row.name;
  }
}

TEST(Texts, GivenNamesAreShortAndAllButThreeAreDistinct) {
  const auto& names = Setting::MEMOIRS_NAME;
  EXPECT_EQ(names.size(), 899);
  // Three of the 899 entries repeat a name, so both numbers need changing when the list does.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 896);
  for (std::string_view name : names) {
    EXPECT_TRUE(Characters(name) >= 2 && Characters(name) <= 7) << name;
  }
}

}  // namespace
}  // namespace kelvantor
