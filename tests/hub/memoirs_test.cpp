/*
 * Taps through the workshop and its memoir screens to check which crafts are open, how memoirs are
 * listed, paged, worn and shared, and when changes are stored. The tests on Workshop choose their
 * own progress, while those on Memoirs start on the memoir list with three warriors added to the
 * starting memoir.
 */
#include "hub/unlocks.h"
#include "hub/workshop_test.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

using Workshop = WorkshopTest;

TEST_F(Workshop, OpensWithTheFirstClearAndItsCraftsWithTheThird) {
  LaunchToMenu();
  ExpectRefused("WorkShop", "工房はまだ利用できません");

  // One clear short of the crafts: the workshop and its memoirs open, but making books or relics
  // is refused.
  System().progressStory = 2;
  Tap("WorkShop");
  for (const char* craft : {"SkillBooks", "ArtsBooks", "MagicBooks", "Relics"}) {
    ExpectRefused(craft, "この機能はまだ利用できません");
  }
  Tap("Memoirs");
  TapRow(0);
  ExpectRefused("ToBook", "この機能はまだ利用できません");
}

// A craft looks locked exactly while a tap on it answers that it is not open yet.
TEST_F(Workshop, TheCraftsLookLockedExactlyWhileTheyAreRefused) {
  LaunchAt(1);
  const auto expectLockedWhileRefused = [this](std::string_view button) {
    const bool looksLocked = LooksLocked(button);
    Tap(button);
    // Only the STILL_LOCKED answer counts as locked; a dialog with any other text does not.
    EXPECT_EQ(looksLocked, Dialog() == STILL_LOCKED);
    if (!Dialog().empty()) Tap("ConfirmOK");
  };
  for (const int progress : {2, 3, 2}) {
    System().progressStory = progress;
    for (const char* craft :
         {"Memoirs", "SkillBooks", "ItemBox", "ArtsBooks", "Relics", "MagicBooks"}) {
      SCOPED_TRACE(Cat(craft, " at ", progress));
      Hub().DisplayWorkShop();
      expectLockedWhileRefused(craft);
    }
    SCOPED_TRACE(Cat("the memoir's page at ", progress));
    Hub().DisplayMemoirs();
    TapRow(0);
    expectLockedWhileRefused("ToBook");
  }
}

TEST_F(Workshop, EveryScreenLeadsBackToTheMainMenu) {
  Open("Memoirs");
  for (const char* screen : {"ItemBox", "Relics", "SkillBooks", "ArtsBooks", "MagicBooks"}) {
    Tap("Back");
    Tap(screen);
  }
  // The first Back leaves the last craft for the workshop, the second leaves the workshop for the
  // main menu.
  Tap("Back");
  Tap("Back");
  EXPECT_NE(FindButton("WorkShop"), nullptr);
}

class Memoirs : public WorkshopTest {
 protected:
  void SetUp() override {
    Open("Memoirs", [](SystemData& system) {
      system.memoirs.front().favorite = true;
      system.AddMemoir(Warrior(1, "アル", 9));
      system.AddMemoir(Warrior(2, "ベラ", 10));
      system.AddMemoir(Warrior(3, "セト", 12));
      // Uid 1 is both favourite and new, to show which colour wins; uid 2 is only new, and uid 3
      // is neither.
      system.FindMemoir(1)->favorite = system.FindMemoir(1)->isNew = true;
      system.FindMemoir(2)->isNew = true;
    });
  }
};

TEST_F(Memoirs, RowsAreColouredWornThenFavouriteThenNew) {
  EXPECT_THAT(
      Rows(),
      ElementsAre(
          "<color=orange>Lv.1</color><color=blue>_</color><color=orange> : 故も知らぬ死者</color>",
          "<color=lime>Lv.9</color><color=blue>_</color><color=lime> : 戦士アル</color>",
          "Lv.12 : 戦士セト", "<color=yellow>Lv.10 : 戦士ベラ</color>"));

  // Looking at a new memoir clears its mark, so its row loses the yellow.
  Tap("ベラ");
  Tap("Back");
  EXPECT_EQ(Rows().at(3), "Lv.10 : 戦士ベラ");

  // Without its star the level 9 memoir loses its place above the others and falls behind levels
  // 12 and 10.
  Tap("アル");
  Tap("★");
  EXPECT_EQ(Rows().at(3), "Lv.9<color=blue>_</color> : 戦士アル");
}

TEST_F(Memoirs, PagingWrapsAtBothEnds) {
  TapRow(0);
  Tap("Previous");
  EXPECT_TRUE(Shows("戦士ベラ"));
  Tap("Next");
  Tap("Next");
  EXPECT_TRUE(Shows("戦士アル"));
}

TEST_F(Memoirs, WearingAWeakerOneCutsTheItemBoxFromItsEnd) {
  TapRow(0);
  ExpectRefused("Wear", "すでにこの遺体が入っています");
  Tap("Previous");
  Tap("Wear");
  EXPECT_TRUE(Heard(SE::Equip));
  EXPECT_EQ(FindButton("ConfirmOK"), nullptr);
  EXPECT_EQ(Rows().front(), "<color=orange>Lv.10 : 戦士ベラ</color>");

  // The box held three items, so five rings make eight, just what level 10 carries (6 + 10 / 5).
  // Level 9 carries 6 + 9 / 5 = 7, so the last ring goes and the one with id 3 becomes the end.
  for (int id = 0; id < 5; ++id) System().itemBox.emplace_back(ITEM_TYPE::Ring, id);
  Tap("アル");
  Tap("Wear");
  EXPECT_TRUE(Shows("所持数を超えたアイテムは戻されました"));
  EXPECT_EQ(System().selectedMemoirUid, 1);
  ASSERT_EQ(System().itemBox.size(), 7);
  EXPECT_EQ(System().itemBox.back().id, 3);
}

TEST_F(Memoirs, SharingOpensAPostOfTheShownOne) {
  Tap("セト");
  Tap("Share");
  EXPECT_THAT(devices.links,
              ElementsAre(Setting::TWEET_MEMOIR +
                          EscapeUrl("Lv.12 : 戦士セト\r\n"
                                    "生命:12  筋力:1  技量:1  魔力:1  精神:1  知力:1\r\n")));
}

TEST_F(Memoirs, ASharingThatCannotOpenIsToldInTheDialogOnceTheOpenerAnswers) {
  devices.linksOpen = false;
  Tap("セト");
  ExpectRefused("Share", "ページを開けませんでした\r\nブラウザーの設定を確認してください",
                devices.linkAnswerSteps);
}

TEST_F(Memoirs, ChangesWaitForTheNextSave) {
  Tap("セト");
  Tap("Wear");
  // The live progress already has the new memoir on, while the stored one still names the starting
  // memoir.
  EXPECT_EQ(Stored().selectedMemoirUid, Setting::UNIQUE_MEMOIR_START);
}

}  // namespace
}  // namespace kelvantor
