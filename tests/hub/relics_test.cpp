/*
 * Checks the screen that composes three relics of one rank into one of the next: the ranks
 * offered, the preview, and the limits on both sides.
 */
#include "hub/workshop_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

class Relics : public WorkshopTest {
 protected:
  // Places in the Job options, not indexes into relics: WARRIOR is option 3 but counts at
  // relics[1].
  static constexpr int EVERY_JOB = 1;
  static constexpr int WARRIOR = 3;

  static auto& Counts(int rank) { return System().relicList.at(rank).relics; }
};

TEST_F(Relics, OnlyTheRanksReachedAreShownAndOffered) {
  Open("Relics");
  EXPECT_THAT(OptionsOf("Rank"), ElementsAre("ランク", "精鋭", "達士"));
  EXPECT_TRUE(Shows("達士\r\n0\r\n"));
  EXPECT_FALSE(Shows("俊傑"));

  System().progressStory = 7;
  Tap("Back");
  Tap("Relics");
  EXPECT_EQ(OptionsOf("Rank").size(), 5);
}

TEST_F(Relics, ThePreviewShowsWhatTheNextPressWouldDo) {
  Open("Relics", [](SystemData& system) { system.relicList[0].relics = {5, 7}; });
  Choose("Rank", 1);
  ExpectRefused("Submit", "ランクと職業を選択してください");
  Choose("Job", WARRIOR);
  // Three of the 7 would go, leaving 4, and the next rank would gain one. After two presses 1 is
  // left, too few for a third.
  EXPECT_TRUE(Shows("徒弟\r\n5\r\n<color=red>4</color>\r\n0"));
  EXPECT_TRUE(Shows("精鋭\r\n0\r\n<color=lime>1</color>\r\n0"));

  Tap("Submit");
  Tap("Submit");
  EXPECT_TRUE(Heard(SE::Found));
  EXPECT_TRUE(Shows("徒弟\r\n5\r\n1\r\n0"));
  EXPECT_TRUE(Shows("精鋭\r\n0\r\n2\r\n0"));
  ExpectRefused("Submit", "合成元の遺物が必要数ありません");
}

TEST_F(Relics, EveryJobThatCanComposesOnceAndTheRestStay) {
  Open("Relics", [](SystemData& system) {
    system.relicList[0].relics.fill(9);
    system.relicList[1].relics = {3, 9, 2, 5, 0, 0};
    system.relicList[2].relics = {0, 999, 0, 998, 0, 0};
  });
  Choose("Rank", 2);
  Choose("Job", EVERY_JOB);
  Tap("Submit");
  EXPECT_THAT(Counts(0), testing::Each(9));
  // The first and fourth jobs pay three each, the second is already full at 999 above, and the
  // third has only 2.
  EXPECT_THAT(Counts(1), ElementsAre(0, 9, 2, 2, 0, 0));
  EXPECT_THAT(Counts(2), ElementsAre(1, 999, 0, 999, 0, 0));

  ExpectRefused("Submit", "合成元の遺物が必要数ありません");
  Choose("Job", WARRIOR);
  ExpectRefused("Submit", "合成後の遺物を最大数所持しています");
}

}  // namespace
}  // namespace kelvantor
