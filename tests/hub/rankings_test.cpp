/*
 * Checks the rankings, the run log, the page of a single run and the links the hub opens. The
 * fixture records three runs, which the lists and pages then show. The link tests make the opener
 * fail, some after a long delay, and check that its answer is told only if the hub is still there,
 * running and without another dialog.
 */
#include "hub/hub_test.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A clear of the first dungeon and a fall on its first floor, and before them a fall in a grave.
class Rankings : public HubTest {
 protected:
  void SetUp() override {
    LaunchToMenu();
    DungeonData grave(2, 1, 1, {1, 0, 0, 2, 1, 0}, System(), Game().dungeonData);
    grave.memoir->JobName = "戦士";
    grave.memoir->name = "アル";
    // The grave is recorded first, so it comes last in the log, which lists the newest run first.
    Record(grave, 1, false, 40);
    Record(DungeonData(0, System()), 1, false, 1100);
    Record(DungeonData(0, System()), 2, true, 32000);
  }

  static void Record(const DungeonData& dungeon, int floor, bool clear, int score) {
    ScoreData run(dungeon);
    run.dungeonData = dungeon;
    run.dungeonData.attackNum = 4;
    run.floor = floor;
    run.isClear = clear;
    run.score = score;
    // Only the floors reached get turns, so a fall on the first floor totals 15 turns.
    std::fill_n(run.turn.begin(), floor, 15);
    run.memoirsName = "騎士ベラ";
    run.lp = 1;
    run.maxLp = 3;
    run.maxHp = 300;
    run.maxMp = 15;
    run.artsList = {ItemData(Arts::Three)};
    run.itemList = {ItemData(Potion::HpPotion, 2), ItemData(Sword::Short)};
    run.lastMessages = {"倒れた"};
    System().AddDungeonLog(run);
    // A ritual dungeon goes into the log alone; the others are also ranked, in the list at their
    // id.
    if (!dungeon.isRitualDungeon) Game().allRankingData.allRanking.at(dungeon.id).Add(run);
  }
};

TEST_F(Rankings, ADungeonIsListedOnceTheOneBeforeIsCleared) {
  // One medal is already found and the next still waits in medalList. Both count as clears, so
  // Dungeon 2 is listed, but Dungeon 3 is not.
  System().medalFound[Medal::Dungeon0] = true;
  System().medalList.push_back(Medal::Dungeon1);
  Tap("Ranking");
  EXPECT_EQ(FindButton("Dungeon3Button"), nullptr);
  Tap("Dungeon2Button");
  EXPECT_TRUE(Shows("まだ記録がありません"));
  Tap("Back");
  Tap("Dungeon0Button");
  // Ordered by score: the clear comes first although it was recorded last.
  EXPECT_THAT(Rows(), ElementsAre("01位 32000点 (クリア)", "02位 1100点 (第1層)"));
  EXPECT_FALSE(Shows("まだ記録がありません"));
}

TEST_F(Rankings, ARunsPageTellsAllAboutIt) {
  Tap("Ranking");
  Tap("Dungeon0Button");
  TapRow(0);
  // From the first row, Previous wraps round to the last, which is the 1100 point fall in second
  // place.
  Tap("Previous");
  EXPECT_THAT(VisibleText(),
              HasSubstr("＜挑戦記録＞\r\n 名称　 : 荒廃した遺跡\r\n 階層　 : 第1層\r\n"
                        " 順位　 : 2位\r\n スコア : 1100点\r\n ターン : 15ターン\r\n"
                        " 挑戦数 : 4回目\r\n\r\n"
                        "＜ステータス＞\r\n 遺体 : 騎士ベラ\r\n ＬＰ : 1 / 3\r\n ＨＰ : 300\r\n"
                        " ＭＰ : 15\r\n\r\n"
                        "＜スキル＞\r\n  なし\r\n\r\n＜武技＞\r\n 1.薙ぎ払い\r\n\r\n"
                        "＜魔法＞\r\n  なし\r\n\r\n"
                        "＜アイテム＞\r\n 1.ミニポーション (2)\r\n 2.ショートソード\r\n\r\n"
                        "＜ダンジョン情報＞\r\n 名称　　：荒廃した遺跡\r\n"));
  EXPECT_TRUE(Shows("体 / 層\r\n\r\n＜出現した魔物＞\r\n<size=24> [第1層]\r\n  No."));
  // The run ended on the first floor, so the monsters of the second are not given away.
  EXPECT_FALSE(Shows(" [第2層]"));
  EXPECT_TRUE(Shows("</size>＜行動詳細＞\r\n<size=24> 倒れた\r\n</size>"));

  Tap("Next");
  EXPECT_TRUE(Shows("第2層 (クリア)\r\n 順位　 : 1位"));
}

TEST_F(Rankings, TheLogGivesNoPlacesAndAGraveNoScore) {
  Tap("Information");
  Tap("RunLog");
  EXPECT_THAT(Rows(), ElementsAre("No.01 荒廃した遺跡 (クリア)", "No.02 荒廃した遺跡 (第1層)",
                                  HasSubstr("(第1層)")));
  // The second row is the fall in the first dungeon, whose page has a score but no place. The next
  // one is the grave, where the turns follow the floor directly.
  TapRow(1);
  EXPECT_TRUE(Shows("第1層\r\n スコア : 1100点"));
  Tap("Next");
  EXPECT_TRUE(Shows(" 遺体　 : 戦士アル\r\n 階層　 : 第1層\r\n ターン"));
  EXPECT_TRUE(
      Shows("体 / 層\r\n 異名持ち：<color=blue>_</color>2体\r\n 最大ＬＰ：－1\r\n"
            " 魔物ＨＰ：＋10%\r\n"));

  Tap("Back");
  Tap("Back");
  EXPECT_NE(FindButton("RunLog"), nullptr);
}

TEST_F(Rankings, SharingOpensAPostOfTheShownRun) {
  Tap("Store");
  Tap("Information");
  Tap("RunLog");
  TapRow(0);
  Tap("Share");
  // Previous wraps from the newest run to the oldest, the grave, whose post leaves out the score.
  Tap("Previous");
  Tap("Share");
  const std::string wearer = "遺体 : 騎士ベラ\r\nＬＰ : 1 / 3\r\n";
  EXPECT_THAT(
      devices.links,
      ElementsAre(Setting::STORE_WEB_URL,
                  Setting::TWEET_RANKING[0] +
                      EscapeUrl("荒廃した遺跡、クリア\r\nスコア : 32000点\r\n" + wearer),
                  Setting::TWEET_RANKING[7] + EscapeUrl("戦士アルの墓、第1層\r\n" + wearer)));
}

constexpr const char* CANNOT_OPEN =
    "ページを開けませんでした\r\nブラウザーの設定を確認してください";

TEST_F(Rankings, ALinkThatCannotOpenIsToldInTheDialogOnceTheOpenerAnswers) {
  devices.linksOpen = false;
  ExpectRefused("Store", CANNOT_OPEN, devices.linkAnswerSteps);
  TapEach({"Information", "RunLog"});
  TapRow(0);
  ExpectRefused("Share", CANNOT_OPEN, devices.linkAnswerSteps);
  // A link is noted when it is asked for, even if it then fails to open.
  EXPECT_EQ(devices.links.size(), 2);

  devices.linksOpen = true;
  // With the opener working again, the same wait passes without a dialog.
  Tap("Share");
  Step(devices.linkAnswerSteps);
  EXPECT_EQ(Dialog(), "");
}

// The desktop's opener takes most of a second to say that it found no browser.
TEST_F(Rankings, TheHubAnswersTapsWhileTheOpenerWorksAndTellsItsAnswerWhenItComes) {
  devices.linksOpen = false;
  devices.linkAnswerSteps = 24;
  // Earlier sounds are dropped, so that a Miss heard below can only come from the opener's answer.
  devices.sounds.clear();
  Tap("Store");
  Tap("Information");
  EXPECT_NE(FindButton("RunLog"), nullptr);
  // The answer's 24 steps are not over after this wait, but they are by the end of the next one.
  RunFor(0.5F);
  EXPECT_EQ(Dialog(), "");
  EXPECT_FALSE(Heard(SE::Miss));

  RunFor(0.3F);
  EXPECT_EQ(Dialog(), CANNOT_OPEN);
  EXPECT_TRUE(Heard(SE::Miss));
}

TEST_F(Rankings, ALateAnswerGivesWayToAnotherDialogAndToTheGamesEnd) {
  devices.linksOpen = false;
  devices.linkAnswerSteps = 24;
  Tap("Store");
  // This refusal is on screen when the answer comes, and the answer must not replace it.
  Tap("ExDungeon");
  RunFor(1);
  EXPECT_EQ(Dialog(), "儀式祭壇はまだ利用できません");

  Tap("ConfirmOK");
  Tap("Store");
  // Here the answer arrives after the game was asked to end, so no dialog may open.
  app->Quit();
  RunFor(1);
  EXPECT_EQ(Dialog(), "");
}

// The hub that asked is gone by the time the answer comes.
TEST_F(Rankings, ALateAnswerIsLostOnTheWayIntoADungeon) {
  devices.linksOpen = false;
  // Long enough for the run to have begun before the answer comes.
  devices.linkAnswerSteps = 3 * STEPS_PER_SECOND;
  Tap("Store");
  TapEach({"Dungeon", "Dungeon0Button", "DungeonStart"});
  Settle();
  devices.sounds.clear();
  RunFor(3);
  EXPECT_FALSE(Heard(SE::Miss));
  // Back in the hub, the lost answer must not turn up late either.
  SuspendRun();
  EXPECT_EQ(Dialog(), "");
}

}  // namespace
}  // namespace kelvantor
