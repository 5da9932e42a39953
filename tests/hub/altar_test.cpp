/*
 * Plays the hub's ritual altar: raising graves from relics and offerings, then entering, robbing
 * and removing them, with the messages shown when a step is refused. The tests edit the progress,
 * tap through the pages and compare both the shown text and the resulting data. A second fixture
 * keeps a grave's run suspended while the grave is removed, robbed or replaced, and then clears
 * the run. What that win pays depends on whether the run's memoir was already taken, and a
 * different grave in the same slot must stay as it is.
 */
#include <limits>

#include "hub/hub_test.h"
#include "hub/unlocks.h"

namespace kelvantor {
namespace {

using testing::HasSubstr;

class Altar : public HubTest {
 protected:
  // Opens the page of a warrior's grave in the first slot.
  void VisitGrave(int progress, int relicRank, const TribeArray& rituals = {}) {
    LaunchAt(progress, [&](SystemData& system) {
      system.exdDungeons[0] = DungeonData(0, relicRank, 1, rituals, system, {});
    });
    TapEach({"ExDungeon", "ExDungeon0Button"});
  }

  // Throws when the slot is empty, and returns a reference, so tests can edit the grave in place.
  static DungeonData& Grave(int slot = 0) { return System().exdDungeons.at(slot).value(); }
};

TEST_F(Altar, IsClosedToANewcomer) {
  LaunchToMenu();
  ExpectRefused("ExDungeon", "儀式祭壇はまだ利用できません");
}

TEST_F(Altar, ARelicRaisesAGraveThatCanBeEntered) {
  // The relic lies at rank 1, job 2, the same indexes chosen in the dropdowns below. Before they
  // are chosen, the form finds no relic to offer.
  LaunchAt(2, [](SystemData& system) { system.relicList[1].relics[2] = 1; });
  TapEach({"ExDungeon", "(儀式祭壇4)"});
  EXPECT_EQ(app->canvas.Find<Dropdown>("RelicRank").Options().size(), 2);
  ExpectRefused("ExDungeonCreate", "遺物がありません");
  Choose("RelicRank", 1);
  Choose("RelicSelect", 2);
  EXPECT_EQ(FindButton("AddRitual0"), nullptr);
  Tap("ExDungeonCreate");
  EXPECT_THAT(Dialog(), HasSubstr("墓開き"));
  EXPECT_EQ(Stored().exdDungeons[3].value().name, "騎士の墓");

  // The form remembers what was offered.
  TapEach({"ConfirmOK", "Back", "(儀式祭壇1)"});
  // Raising the grave used up the relic, so the remembered choice now shows a count of 0.
  EXPECT_TRUE(Shows("<color=red>家紋入りの盾 (0個)</color>"));

  TapEach({"Back", "騎士の墓", "ExDungeonStart"});
  Settle();
  // Entering is counted twice, for rituals as a whole and on the grave itself. The run's copy
  // equals the grave, that new count included.
  EXPECT_EQ(System().attackDungeon[Setting::RITUAL_INDEX], 1);
  EXPECT_EQ(Grave(3).attackNum, 1);
  EXPECT_TRUE(Game().dungeonData == Grave(3));
}

TEST_F(Altar, OfferingsGoWithTheTopRelicOnlyAndOneKindAtFirst) {
  LaunchAt(5, [](SystemData& system) {
    system.relicList[3].relics[0] = system.relicList[4].relics[0] = 1;
    system.offerings = {5, 5, 2};
  });
  TapEach({"ExDungeon", "ExDungeon0Button"});
  Choose("RelicRank", 4);
  // Asks for 3 where 2 are in stock.
  Choose("AddRitual2", 3);
  ExpectRefused("ExDungeonCreate", "追加儀式の素材が足りていません");
  // The third kind is still set to 3, more than the stock holds, yet the refusal now speaks of
  // several kinds at once: that rule is reported ahead of the shortage.
  Choose("AddRitual0", 5);
  Choose("AddRitual1", 5);
  ExpectRefused("ExDungeonCreate", "複数の追加儀式を同時に執り行うことはまだできません");

  System().progressStory = 6;
  Choose("AddRitual2", 0);
  TapEach({"ExDungeonCreate", "ConfirmOK"});
  EXPECT_EQ(Grave().rank, 5);
  // Both offerings of 5 are spent, and the third kind, set back to 0, keeps its 2.
  EXPECT_EQ(System().offerings, (TribeArray{0, 0, 2}));
  EXPECT_TRUE(System().medalFound[Medal::CreateDungeon2]);
  EXPECT_FALSE(System().medalFound[Medal::CreateDungeon]);
  EXPECT_TRUE(Shows("＜追加儀法＞\r\n  凝血 : 5   鮮血 : 5 \r\n\r\n＜遺体情報＞"));

  // The remembered offerings are now short, but a lesser relic ignores them.
  TapEach({"Back", "ExDungeon1Button"});
  Choose("RelicRank", 3);
  Tap("ExDungeonCreate");
  EXPECT_EQ(Grave(1).addRituals, TribeArray{});
  // A grave raised without offerings does not overwrite the remembered ones.
  EXPECT_EQ(System().lastUseOfferings, (TribeArray{5, 5}));
}

TEST_F(Altar, RitualsBarTheSneakDollAndTheFrail) {
  VisitGrave(6, 4, {1, 1, 1, 1, 3, 1});
  EXPECT_TRUE(Shows("  凝血 : 1   鮮血 : 1   冷血 : 1 \r\n  蒼血 : 1   虚血 : 3   碧血 : 1 \r\n"));
  ExpectRefused("ExDungeonSneak", "追加儀法を執り行った墓には忍奪は使用できません");
  // The hero needs more LP than the rituals take away: they take 3 here, so the message asks for
  // at least 4.
  ExpectRefused("ExDungeonStart",
                "ＬＰが追加儀法による減少量以下しかないため入れません\r\n"
                "※御守による増減量を含めて4以上のＬＰが必要です");
}

TEST_F(Altar, TheSneakDollRobsAGraveOnceForAStoneEveryTwoFloors) {
  VisitGrave(1, 2);
  ExpectRefused("ExDungeonSneak", "この機能はまだ利用できません");
  System().progressStory = 3;
  System().bloodStone = 2;
  ExpectRefused("ExDungeonSneak", "血石が足りません (3個必要)");

  System().bloodStone = 7;
  TapEach({"ExDungeonSneak", "ConfirmOK"});
  EXPECT_THAT(Dialog(), HasSubstr(Grave().memoir->Name() + "』の遺体を手に入れた"));
  EXPECT_EQ(System().medalList, (std::vector{Medal::Memoirs, Medal::Sneak}));
  TapEach({"ConfirmOK", "ConfirmOK", "ConfirmOK"});
  // The price is 3, which the 2 stones above fell short of: 7 - 3 = 4.
  EXPECT_EQ(System().bloodStone, 4);
  EXPECT_EQ(System().memoirs.size(), 2);
  EXPECT_TRUE(Shows("重戦士の墓 (遺体取得済)"));
  ExpectRefused("ExDungeonSneak", "すでに遺体を取得済です");
}

// Only the doll's not serving yet shows as a lock; the grave's own refusals do not.
TEST_F(Altar, TheSneakDollLooksLockedExactlyWhileItIsRefused) {
  VisitGrave(1, 2);
  // Progress goes up and back down, so the lock has to follow its present value and not the one
  // the page was opened with.
  for (const int progress : {1, 2, 1}) {
    SCOPED_TRACE(progress);
    System().progressStory = progress;
    const bool looksLocked = LooksLocked("ExDungeonSneak");
    Tap("ExDungeonSneak");
    EXPECT_EQ(looksLocked, Dialog() == STILL_LOCKED);
    // A question is cancelled and a plain refusal is acknowledged, so the grave is never robbed
    // and the next round finds it unchanged.
    Tap(FindButton("ConfirmCancel") ? "ConfirmCancel" : "ConfirmOK");
  }
}

TEST_F(Altar, RobbingALegendEarnsItsMedal) {
  VisitGrave(6, 4);
  System().bloodStone = 5;
  // Forced on the grave's memoir, so the robbery yields a legend whatever was generated.
  Grave().memoir->rank = 5;
  TapEach({"ExDungeonSneak", "ConfirmOK", "ConfirmOK", "ConfirmOK", "ConfirmOK", "ConfirmOK"});
  for (Medal medal : {Medal::Memoirs, Medal::Memoirs2, Medal::Sneak}) {
    EXPECT_TRUE(Stored().medalFound[medal]);
  }
}

TEST_F(Altar, RemovingEmptiesTheSlotThatWasAskedAbout) {
  VisitGrave(1, 0);
  System().exdDungeons[1] = DungeonData(1, 0, 0, {}, System(), Game().dungeonData);
  Tap("ExDungeonRemove");
  EXPECT_EQ(Dialog(), "この墓からはまだ遺体を取得していませんがよろしいですか？");
  // The selection moves to the second slot while the question about the first is still open.
  // Confirming must act on the slot that was asked about, so the grave in the second one stays.
  Hub().ExDungeonSelect(1);
  Tap("ConfirmOK");
  EXPECT_TRUE(Shows("(儀式祭壇1)"));
  EXPECT_TRUE(Shows("放浪者の墓"));
}

// The run of the grave in the first slot is suspended, and that grave's page is open.
class SuspendedRitual : public Altar {
 protected:
  void SetUp() override {
    VisitGrave(3, 0);
    // With the medals already found, no award adds a dialog, and Rob can rely on a fixed number of
    // taps.
    System().medalFound.fill(true);
    // Copied before the grave can be robbed or removed, as the tests still need its uid, job and
    // name afterwards.
    prize = Grave().memoir.value();
    Tap("ExDungeonStart");
    SuspendRun();
    TapEach({"ExDungeon", "ExDungeon0Button"});
  }

  void Rob() { TapEach({"ExDungeonSneak", "ConfirmOK", "ConfirmOK"}); }
  void Remove() { TapEach({"ExDungeonRemove", "ConfirmOK"}); }

  void ContinueAndClear() {
    CloseAndContinue();
    // Ends the resumed run as a win directly, without playing its floors.
    Game().player->ProcessDungeonEnd(true);
  }

  int PrizesOwned() const {
    // Counted by uid, so a memoir granted twice would show as 2.
    return static_cast<int>(std::ranges::count(System().memoirs, prize.uid, &MemoirData::uid));
  }
  int RelicsOwned() const { return System().relicList[0].relics.at(prize.job); }

  MemoirData prize;
};

TEST_F(SuspendedRitual, WinsItsMemoirThoughTheGraveWasRemoved) {
  Remove();
  ContinueAndClear();
  // The run carries its own copy of the grave, so removing the original costs the player nothing:
  // the memoir is won, no relic takes its place, and the slot stays empty.
  EXPECT_EQ(PrizesOwned(), 1);
  EXPECT_EQ(RelicsOwned(), 0);
  EXPECT_FALSE(System().exdDungeons[0]);
}

TEST_F(SuspendedRitual, WinsItsMemoirThoughAnotherGraveInItsSlotWasRobbed) {
  Remove();
  System().relicList[0].relics[0] = 1;
  TapEach({"ExDungeon0Button", "ExDungeonCreate"});
  Rob();
  ContinueAndClear();
  EXPECT_EQ(PrizesOwned(), 1);
  // The memoir owned from the start, the one robbed from the new grave and the prize.
  EXPECT_EQ(System().memoirs.size(), 3);
}

TEST_F(SuspendedRitual, WinsOnlyARelicFromAGraveThatWasRobbedAndReplaced) {
  Rob();
  Remove();
  // Raising the replacement uses this relic up, so it does not add to RelicsOwned below even if
  // the prize's job is 0.
  System().relicList[0].relics[0] = 1;
  TapEach({"ExDungeon0Button", "ExDungeonCreate"});
  const DungeonData replacement = Grave();
  ContinueAndClear();
  EXPECT_EQ(PrizesOwned(), 1);
  EXPECT_EQ(RelicsOwned(), 1);
  // The win belongs to the earlier grave, so the one now in its slot must not change.
  EXPECT_TRUE(Grave() == replacement);
}

// At the sequence's top a new memoir takes the lowest free uid, which the run's copy still holds.
TEST_F(SuspendedRitual, LeavesAGraveRaisedInItsSlotAtTheTopOfTheSequenceAlone) {
  System().memoirSequence = std::numeric_limits<int>::max();
  Remove();
  System().relicList[0].relics[0] = 1;
  TapEach({"ExDungeon0Button", "ExDungeonCreate"});
  const DungeonData replacement = Grave();
  // The two memoirs must be told apart by uid, or the win could be credited to the wrong grave.
  EXPECT_NE(replacement.memoir.value().uid, prize.uid);

  ContinueAndClear();
  EXPECT_EQ(PrizesOwned(), 1);
  EXPECT_TRUE(Grave() == replacement);
  EXPECT_FALSE(System().FindMemoir(replacement.memoir->uid));
}

TEST_F(SuspendedRitual, DoesNotWinBackARobbedMemoirThatBecameABook) {
  Rob();
  Remove();
  System().FindMemoir(prize.uid)->skillList = {ItemData(Skill::Guard)};
  TapEach({"Back", "WorkShop", "Memoirs", prize.name, "ToBook", "Submit", "ConfirmOK"});
  // The memoir has left the list although it was robbed, so its absence does not prove that it was
  // never taken. A win that looked only for the uid among the owned memoirs would hand it out a
  // second time.
  ASSERT_EQ(PrizesOwned(), 0);
  ContinueAndClear();
  EXPECT_EQ(PrizesOwned(), 0);
  EXPECT_EQ(RelicsOwned(), 1);
}

}  // namespace
}  // namespace kelvantor
