/*
 * Covers the hub's information pages (story, record, update notes) and the dictionary of monsters,
 * items and medals. Most tests launch with a prepared save, open a page by its buttons and compare
 * the text, picture or music shown. The two that go through whole tables call the Title's display
 * methods directly and then walk through the texts or rows.
 */
#include <cstdint>
#include <limits>

#include "hub/hub_test.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "support/late_save.h"

namespace kelvantor {
namespace {

using Information = HubTest;
using Dictionary = HubTest;

TEST_F(Information, TheEndingCanBeReadAgainWithItsPicturesAndMusic) {
  LaunchAt(5);
  TapEach({"Information", "Story"});
  EXPECT_EQ(FindButton("Story6Button"), nullptr);
  LaunchAt(6);
  TapEach({"Information", "Story", "Story6Button"});
  using enum BGM;
  // One entry for each page of the ending: the picture stays up for the first three, then come two
  // silent pages and two with the closing music. The last StoryNext leaves the story.
  for (const BGM music : {Story, Story, Story, Silent, Silent, Gameclear, Gameclear}) {
    EXPECT_EQ(devices.music, ClipOf(music));
    EXPECT_EQ(Hub().hub.storyImgEnding->IsShown(), music == Story);
    Tap("StoryNext");
  }
  EXPECT_EQ(Dialog(), "");
  TapEach({"Back", "UpdateNotes"});
  EXPECT_TRUE(Shows("・初版公開"));
  // Title is the music here: using enum brings BGM's names into this scope, where they hide the
  // class of the same name.
  EXPECT_EQ(devices.music, ClipOf(Title));
}

TEST_F(Information, EveryPageAndEveryLineOfTalkFitsItsBox) {
  LaunchToMenu();
  // The layout runs first because a text can be measured only against a box that has its size.
  const auto expectFit = [this](Text& box, const auto& table) {
    app->canvas.LayOut();
    for (const Setting::TextList pages : table) {
      for (std::string_view page : pages) {
        box.SetText(page);
        EXPECT_FALSE(box.Overflows()) << page;
      }
    }
  };
  TapEach({"DollHouse", "AssistantDoll"});
  Text& talk = *Hub().dollHousePanel.dollTalk;
  expectFit(talk, Setting::TALK_TEXT_ASSISTANT);
  // A single list of lines, wrapped in an array because expectFit walks a table of lists.
  expectFit(talk, std::array{Setting::TALK_TEXT_ASSISTANT_EX});
  expectFit(talk, Setting::TALK_TEXT_CREATE);
  Hub().DisplayStoryDetail(0);
  expectFit(*Hub().hub.storyText, Setting::STORY_TEXT);
}

TEST_F(Information, TheRecordAveragesTheDungeonsThatWereTried) {
  // Runs add up to 3 + 4 + 1 + 2 = 10. The averages are 7 / 3 = 2.33 and 9 / 4 = 2.25, both shown
  // as 2.3, and 4 / 1, shown as 4 without decimals. The dungeons with no runs get no average, so
  // the heading of the graves follows directly.
  LaunchAt(1, [](SystemData& system) {
    system.attackDungeon = {3, 4, 1, 0, 0, 0, 0, 2};
    system.totalFloor = {7, 9, 4};
    system.badStatusCount[BADSTATUS::Seal] = 8;
  });
  TapEach({"Information", "Record"});
  for (std::string_view part :
       {" ゲーム達成率　：5%\r\n ダンジョン挑戦：10\r\n", " 称号図鑑　：2 / 50\r\n",
        " 封印にした数　：8\r\n", "：2.3\r\n\r\n＜質素な遺跡＞", "：2.3\r\n\r\n＜雄大な遺跡＞",
        " 平均到達フロア：4\r\n\r\n＜儀式祭壇で開いた墓＞"}) {
    EXPECT_TRUE(Shows(part)) << part;
  }
}

// Kills and runs are counted without a bound, so the record adds them up in a wider number.
TEST_F(Information, TheRecordAddsUpCountsThatFillAnInt) {
  static constexpr int FULL = std::numeric_limits<int>::max();
  LaunchAt(1, [](SystemData& system) {
    system.defeatedEnemies.fill(FULL);
    system.maxDamage = FULL;
  });
  TapEach({"Information", "Record"});
  // FULL is widened before it is multiplied, since the product does not fit in an int.
  EXPECT_TRUE(Shows(Cat(" 最高ダメージ　：", FULL, "\r\n モンスター撃破：",
                        std::int64_t{FULL} * ENUM_SIZE<Monster>, "\r\n")));
}

TEST_F(Dictionary, AMonsterIsASilhouetteUntilDefeated) {
  LaunchToMenu([](SystemData& system) { system.defeatedEnemies[Monster::Smog] = 1; });
  TapEach({"Dictionary", "魔物", "No.009  スモッグ"});
  EXPECT_TRUE(Shows("撃破：1体\r\n系統：亡霊族\r\n"));
  EXPECT_TRUE(
      Shows("ＨＰ：240\r\n攻撃：物理115\r\n付加：なし\r\n防御：物理50% 炎15% 氷15% 電15%\r\n"
            "耐性：毒無効 石無効 暗30 \r\n　　　封50 混15 災0 \r\n特徴："));
  const Image& picture = *Hub().dictionaryPanel.dictionaryImage;
  EXPECT_EQ(picture.color, WHITE);

  // Previous wraps from No.001 to No.120, which has not been defeated, so the same image widget
  // turns black. Next wraps back.
  TapEach({"Back", "No.001", "Previous"});
  EXPECT_TRUE(Shows("No.120  ？？？？"));
  EXPECT_TRUE(Shows("未発見の情報"));
  EXPECT_EQ(picture.color, BLACK);
  Tap("Next");
  EXPECT_EQ(picture.picture, "monsters/slime#a");
}

TEST_F(Dictionary, ItemsAndHintsOpenWithTheStory) {
  for (const int progress : {1, 2}) {
    LaunchAt(progress);
    TapEach({"Dictionary", "巻物"});
    EXPECT_EQ(Shows("焦熱霧の巻物"), progress == 2);
    TapEach({"Back", "称号", "No.014"});
    EXPECT_TRUE(Shows(progress == 2 ? Setting::MEDAL_HINT[Medal::Sneak]
                                    : "　この称号の情報はまだ隠されている"));
  }
}

TEST_F(Dictionary, EveryEntryOfALateSaveHasAPage) {
  LaunchToMenu(FillLateProgress);
  const DictionaryPanel& panel = Hub().dictionaryPanel;
  for (TITLE_DICCTIONARY kind : Values<TITLE_DICCTIONARY>()) {
    Hub().DisplayDictionary(kind);
    // The button's label is read after its own click, so opening a page must leave the list's rows
    // in place.
    for (const auto& row : panel.dictionaryContent->Children()) {
      const auto& button = dynamic_cast<Button&>(*row);
      button.onClick();
      EXPECT_EQ(panel.dictionaryDetailName->GetText(), button.label.GetText());
      EXPECT_THAT(panel.dictionaryDetailDesc->GetText(), testing::ContainsRegex("＜効果＞|特徴："));
    }
  }
  // The last page opened was the last entry of the last kind, so Next wraps to that kind's first.
  Tap("Next");
  EXPECT_TRUE(Shows("No.001  蠱毒\n"));
}

}  // namespace
}  // namespace kelvantor
