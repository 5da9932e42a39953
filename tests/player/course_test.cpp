/*
 * Follows a dungeon run from a cleared floor or a fall, through the dialogs, to the next floor, a
 * retry or the result screen. Tests prepare a floor, answer the open dialog by its button text,
 * and then read the system data, which outlives the run and collects relics, offerings, memoirs,
 * medals and scores. Some close and relaunch the game in between, to show what was saved and that
 * nothing is paid or charged twice.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/game_util.h"
#include "platform/ui/image.h"
#include "player/player_test.h"

namespace kelvantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Course : public PlayerTest {
 protected:
  // A floor without monsters, with its dialog open.
  void StartCleared(int dungeon, int floor, int turn = 0) {
    // StartFloor is called directly because Start would add the corner dummy that keeps a floor
    // from being cleared.
    StartFloor({.dungeon = dungeon, .floor = floor, .turn = turn});
    Settle();
  }

  // Ends the run from the open dialog, and returns the result screen's text.
  std::string Result(std::string_view answer = "リザルト画面へ") {
    // Settling first matters, since the result fades in and its text is read straight after.
    TapAndSettle(answer);
    return Game().levelText->GetText();
  }

  static int Relics(int rank, int job) { return System().relicList.at(rank).relics.at(job); }
};

TEST_F(Course, RelicsFollowTheDungeonsRankAndTheTurnsTaken) {
  struct Case {
    int dungeonRank;
    int turn;
    int relicRank;  // -1 for none
  };
  Start();
  // The last turn that pays is 10 at rank 1 and 30 at rank 3, as the cases for 11 and 31 show.
  // Rank 0 pays nothing even at turn 0, whereas rank 4 still gives the lowest relic at turn 99.
  // Being quick raises the relic: rank 3 gives relic rank 2 at turn 10 but 0 at turn 30.
  for (const Case& each :
       {Case{0, 0, -1}, Case{1, 10, 0}, Case{1, 11, -1}, Case{2, 20, 0}, Case{3, 10, 2},
        Case{3, 30, 0}, Case{3, 31, -1}, Case{4, 99, 0}, Case{5, 1, 3}, Case{5, 21, 1}}) {
    // FloorSpoils takes no arguments and works from the game's current dungeon and floor, so these
    // two fields are all that a case has to change.
    Game().dungeonData.rank = each.dungeonRank;
    Game().floorData.turn = each.turn;
    const Spoils spoils = Player::FloorSpoils();
    EXPECT_EQ(spoils.HasRelics() ? spoils.relicRank : -1, each.relicRank)
        << each.dungeonRank << ' ' << each.turn;
  }
}

TEST_F(Course, OfferingsComeFromTheFloorsFirstMonstersUpToTheMostOwned) {
  Start({.dungeon = 6, .floor = 2, .turn = 11});
  // The first index of the map is the floor counted from zero, so 1 is the second floor. Both
  // monsters yield the same offering, hence the two in the dialog.
  Game().dungeonData.enemyMap.at(1, 0) = Index(Monster::Slime);
  Game().dungeonData.enemyMap.at(1, 1) = Index(Monster::Ghost);
  // One below the limit of 999. The dialog still announces two, but the stock grows only by one.
  System().offerings[MONSTER_TYPE::Ghost] = 998;
  // With no enemy left the floor counts as cleared, and settling opens the dialog.
  Game().enemies.clear();
  Settle();
  EXPECT_THAT(Dialog(), EndsWith("遺物獲得 (達士級)、供物2個\n\n＜獲得した遺物、供物＞\n"
                                 "重厚な大剣 × 1\n霊魂の灰 × 2\n"));
  Tap("Yes");
  EXPECT_EQ(System().offerings, (TribeArray{{0, 0, 0, 0, 999, 0}}));
}

TEST_F(Course, TheStairsPayOnceWhatTheDialogShowed) {
  LaunchToMenu([](SystemData& system) { system.attackDungeon[3] = 1; });
  StartCleared(3, 3, 15);
  EXPECT_EQ(Dialog(),
            "＜第3層クリア＞\nランク　：A\nターン数：15ターン\nボーナス：遺物獲得 (徒弟級)\n\n"
            "＜獲得した遺物＞\n儀式用の杖 × 1\n");
  // Going on must cope with a missing score by making a new one, which then holds the 15 turns in
  // the third floor's place, index 2.
  System().curScore.reset();
  Tap("次の階層へ");
  // The second tap comes before the change of floor has settled. A single relic and floor 4, not
  // 5, show that it had no effect.
  TapAndSettle("次の階層へ");
  EXPECT_EQ(Relics(0, 3), 1);
  EXPECT_EQ(Game().floorData.floor, 4);
  EXPECT_EQ(System().curScore->turn.at(2), 15);
  EXPECT_FALSE(Game().enemies.empty());
}

TEST_F(Course, SuspendingOnAClearedFloorLeavesItsRewardsToCome) {
  StartCleared(2, 1);
  // This is the threshold of the HighDamage medal, so finding it afterwards shows that suspending
  // awards medals too.
  System().maxDamage = 500;
  Tap("中断する");
  EXPECT_TRUE(System().medalFound[Medal::HighDamage]);
  Tap("ＯＫ");
  CloseAndContinue();
  EXPECT_THAT(Dialog(), HasSubstr("＜第1層クリア＞"));
  // The reward is paid on leaving the floor, not on clearing it. Suspending therefore must not
  // pay, or the dialog that returns after loading would pay again.
  EXPECT_EQ(Relics(0, 0), 0);
}

TEST_F(Course, AFirstClearGivesEveryRelicAndOpensItsChapter) {
  StartCleared(2, 6, 40);
  // Five floors of 1100 and one of 1060, times ten.
  EXPECT_EQ(Result(),
            "＜冒険の結果＞\n雄大な遺跡、最奥に到達した\nスコア：65600点 (1位)\n\n"
            "＜獲得した遺物＞\n軽い腰当て × 1\n重厚な大剣 × 1\n十字柄の盾 × 1\n"
            "老大樹の杖 × 1\n分厚い教典 × 1\n紺のローブ × 1\n");
  EXPECT_TRUE(Shows("タップして進む"));
  TapAt({270, 400});
  EXPECT_TRUE(Shows(Setting::STORY_TEXT[3][0]));
  EXPECT_EQ(System().progressStory, 3);
  EXPECT_FALSE(Me().hub.continueButton->interactable);

  System().medalFound[Medal::Dungeon2] = true;
  System().attackDungeon[2] = 7;
  // The last floor takes ten turns more than before, so it is worth 1050 instead of 1060. Times
  // ten, the total falls by 100 to 65500 and ranks second.
  StartCleared(2, 6, 50);
  EXPECT_THAT(Result(), EndsWith("65500点 (2位)\n\n＜獲得した遺物＞\n重厚な大剣 × 1\n"));
  // All that follows is read after a relaunch, so it also shows that both results were saved.
  Kill();
  Launch();
  // The first clear gave one relic for each job, and the second only another greatsword, which
  // makes the 2 at index 1.
  EXPECT_THAT(System().relicList[2].relics, ElementsAre(1, 2, 1, 1, 1, 1));
  EXPECT_EQ(System().clearDungeon[2], 2);
  EXPECT_EQ(System().totalFloor[2], 12);
  EXPECT_EQ(Game().allRankingData.allRanking[2].ranking.size(), 2);
}

TEST_F(Course, TheLastDungeonGivesOfferingsAndTheWitchOnlyOnce) {
  StartCleared(6, 10, 99);
  EXPECT_THAT(Result(),
              HasSubstr("＜獲得した遺体＞\n魔女アイラ\n\n＜獲得した供物＞\n蠢く種子 × 5"));
  StartCleared(6, 10, 99);
  Result();
  // The system begins with one memoir. The witch is the second, and the repeated clear adds none.
  EXPECT_EQ(System().memoirs.size(), 2);
  EXPECT_EQ(GameUtil::Total(System().offerings), 2 * (6 * 5 + 1));  // one is the last floor's
}

TEST_F(Course, AnEndedRunStaysEnded) {
  StartCleared(0, 2);
  Me().Wait(0.4F);
  Me().isWait = false;  // the wait is still pending when the run ends
  Tap("Yes");
  for (int i = 0; i < 100; ++i) {
    // Pressing before each step would answer any dialog that came back, and a run ended twice
    // would leave a second entry in the log.
    app->buttons.Press("Yes");
    Step();
  }
  EXPECT_EQ(System().dungeonLog.size(), 1);
  EXPECT_EQ(Dialog(), "");
  EXPECT_NEAR(Game().levelImage->style.fill.a, 0.5, 0.01);
}

// A tap during the fade is lost, and a walking arrow held across it is no tap on the result.
TEST_F(Course, TheResultWaitsForATapThatBeginsOnIt) {
  // A fall with one LP left offers the result screen. The last tap only starts the fade, without
  // settling, so the caller can act in the middle of it.
  const auto fadeAfterTheLastLp = [this] {
    Start({.floor = 2});
    Hero().lp = 1;
    FallAndAsk();
    Tap("リザルト画面へ");
  };
  const auto showsTheResult = [] { return Me().isResultDisplay && !Game().displayTitle; };
  for (const std::string_view button : {"", "Up", "Menu", "Attack"}) {  // "" is the card
    SCOPED_TRACE(button);
    fadeAfterTheLastLp();
    RunFor(2);
    TapAt(button.empty() ? Vec2{270, 300} : FindButton(button)->Bounds().Center());
    // The fade is over by now, so a tap that had been remembered would already have led back to
    // the title.
    RunFor(2.5F);
    EXPECT_TRUE(showsTheResult());
  }

  fadeAfterTheLastLp();
  RunFor(2);
  const Vec2 up = FindButton("Up")->Bounds().Center();
  // Pressed during the fade and released after it. Only the fresh tap on the same spot further
  // down may close the result.
  app->canvas.Push({PointerEvent::Kind::Down, up});
  RunFor(3);
  app->canvas.Push({PointerEvent::Kind::Up, up});
  Step(2);
  EXPECT_TRUE(showsTheResult());
  TapAt(up);
  EXPECT_TRUE(Game().displayTitle);
}

TEST_F(Course, CountersEarnTheirMedalsInOrder) {
  Start();
  // Forty kinds with 8 each make 320 defeats, which passes 300 for MonsterHunter as well as the 20
  // and 40 kinds of Monster and Monster2. Poison stops one short at 29, while Stone reaches its
  // 30.
  for (int kind = 0; kind < 40; ++kind) System().defeatedEnemies.at(kind) = 8;
  System().badStatusCount = {{29, 30}};
  System().eliteFound.fill(true);
  Player::GetMedal();
  EXPECT_THAT(System().medalList, ElementsAre(Medal::MonsterHunter, Medal::Stone, Medal::Monster,
                                              Medal::Monster2, Medal::Elite));
}

TEST_F(Course, AFallCostsOneLpHoweverOftenTheGameIsClosed) {
  Start();
  Fall();
  // The LP is taken at the fall itself. Loading brings back the fallen state and must not charge
  // for it again, so 3 LP become 2 and not 1.
  CloseAndContinue();
  EXPECT_TRUE(Me().isGameOver);
  EXPECT_EQ(Hero().lp, 2);

  TapCell({7, 7});
  TapAndSettle("復帰する");
  EXPECT_EQ(Hero().hp, 300);
  Fall();
  EXPECT_EQ(Hero().lp, 1);
}

TEST_F(Course, RestartingRechargesByTheMemoirsSkills) {
  struct Case {
    std::vector<Skill> skills;
    std::vector<int> uses;  // of 4, 3 and 5 at most
    int maxHp;
  };
  const auto uses = [this] {
    std::vector<int> left;
    for (const ItemData& item : Hero().itemList) left.push_back(item.num);
    return left;
  };
  for (const Case& each :
       {Case{{}, {0, 0, 3}, 420}, Case{{Skill::Potion}, {1, 0, 3}, 420},
        Case{{Skill::Potion, Skill::MagicItem, Skill::LpLoss}, {2, 1, 5}, 460}}) {
    Start({.status = StatusArray{{5, 1, 1, 1, 1, 1}},
           .items = {ItemData(Potion::HpPotion), ItemData(Scroll::Poison), ItemData(Wand::Wind)},
           .skills = each.skills,
           .floor = 2});
    // Emptied first, so that whatever the items hold after the restart comes from the recharge
    // alone.
    for (ItemData& item : Hero().itemList) item.num = 0;
    Hero().lp = 4;
    FallAndAsk();
    TapAndSettle("復帰する");
    EXPECT_EQ(uses(), each.uses);
    EXPECT_EQ(Hero().hp, each.maxHp);
    EXPECT_EQ(Game().floorData.floor, 2);
  }
}

TEST_F(Course, DecliningTheCharmLeadsOnToTheRestartAndTheResult) {
  Start({.items = {ItemData(Ring::Revival)}, .floor = 2, .turn = 7});
  FallAndAsk();
  EXPECT_THAT(Dialog(), HasSubstr("涙の御守を1個所持しています"));
  // Refusing the charm does not end the run yet: a second dialog follows, and the half second
  // gives it time to open.
  Tap("使用しない");
  RunFor(0.5F);
  EXPECT_EQ(Result("そのまま倒れる"),
            "＜冒険の結果＞\n荒廃した遺跡、第2層で倒れた\nスコア：1107点 (1位)\n\n");
  EXPECT_TRUE(System().medalList.empty());
  EXPECT_EQ(System().arrivalFloor[0], 2);
}

TEST_F(Course, TheLastLpOffersNoCharmButARetryFromTheFirstFloor) {
  Start({.items = {ItemData(Ring::Revival)}, .floor = 2});
  // On the last LP the charm is not offered although the hero owns one, and the retry button
  // appears directly.
  Hero().lp = 1;
  System().curScore.reset();
  FallAndAsk();
  TapAndSettle("再挑戦する");
  EXPECT_EQ(Game().floorData.floor, 1);
  EXPECT_EQ(Game().dungeonData.attackNum, 1);
  EXPECT_EQ(Hero().lp, 3);
  // The retry closes the old run, so the log holds the floor where it ended, while the new run
  // starts on floor 1 with 3 LP.
  EXPECT_EQ(System().dungeonLog.at(0).floor, 2);
}

TEST_F(Course, EachCountedMedalIsQueuedAtItsThresholdAndNotBelow) {
  using SetCount = std::function<void(int)>;
  // Makes a setter for one plain counter. It keeps a reference, so the counter has to outlive the
  // cases, as the system data does.
  const auto total = [](int& counter) -> SetCount {
    return [&counter](int count) { counter = count; };
  };
  // Makes a setter for medals that count different kinds: it marks the first entries with 1 each,
  // so 10 means ten kinds seen once.
  const auto kinds = [](auto& entries) -> SetCount {
    return [&entries](int count) { std::fill_n(entries.begin(), count, 1); };
  };
  struct Case {
    Medal medal;
    int threshold;
    SetCount setCount;
  };
  Start();
  SystemData& system = System();
  const std::vector<Case> cases{
      {Medal::HighDamage, 500, total(system.maxDamage)},
      {Medal::MonsterHunter, 300, total(system.defeatedEnemies[Monster::Ghost])},
      {Medal::EliteHunter, 30, total(system.defeatedElites[Monster::Ghost])},
      {Medal::FallingOut, 30, total(system.defeatedByNP)},
      {Medal::Poison, 30, total(system.badStatusCount[BADSTATUS::Poison])},
      {Medal::Stone, 30, total(system.badStatusCount[BADSTATUS::Stone])},
      {Medal::Darkness, 30, total(system.badStatusCount[BADSTATUS::Darkness])},
      {Medal::Seal, 30, total(system.badStatusCount[BADSTATUS::Seal])},
      {Medal::Confusion, 30, total(system.badStatusCount[BADSTATUS::Confusion])},
      {Medal::Calamity, 30, total(system.badStatusCount[BADSTATUS::Calamity])},
      {Medal::Skill, 10, kinds(system.skillFound)},
      {Medal::Skill2, 20, kinds(system.skillFound)},
      {Medal::Skill3, ENUM_SIZE<Skill>, kinds(system.skillFound)},
      {Medal::Arts, 10, kinds(system.artsFound)},
      {Medal::Arts2, 25, kinds(system.artsFound)},
      {Medal::Arts3, 50, kinds(system.artsFound)},
      {Medal::Magic, 10, kinds(system.magicFound)},
      {Medal::Magic2, 25, kinds(system.magicFound)},
      {Medal::Magic3, 50, kinds(system.magicFound)},
      {Medal::Monster, 20, kinds(system.defeatedEnemies)},
      {Medal::Monster2, 40, kinds(system.defeatedEnemies)},
      {Medal::Monster3, 80, kinds(system.defeatedEnemies)},
      {Medal::Monster4, ENUM_SIZE<Monster>, kinds(system.defeatedEnemies)},
      {Medal::Elite, ENUM_SIZE<Elite>, kinds(system.eliteFound)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(Setting::medalSettings[each.medal].name);
    // Assigning into the same object clears what the previous case left behind, while the
    // references held by the setters stay valid.
    system = SystemData(SystemData::Blank());
    each.setCount(each.threshold - 1);
    Player::GetMedal();
    EXPECT_FALSE(GameUtil::HaveMedal(each.medal));

    // Medals with a lower threshold may be queued already. For Skill2, the count of 19 has earned
    // Skill, so the test asks for exactly one more entry instead of a list of one.
    const std::size_t queued = system.medalList.size();
    each.setCount(each.threshold);
    Player::GetMedal();
    // An assertion that stops the test, because reading the back of an empty list would be
    // undefined.
    ASSERT_EQ(system.medalList.size(), queued + 1);
    EXPECT_EQ(system.medalList.back(), each.medal);
  }
}

// A run on the last floor of the grave in the altar's second slot.
class RitualRun : public Course {
 protected:
  void SetUp() override {
    Start({.floor = 2});
    Slot() = DungeonData(1, 0, 3, {}, System(), Game().dungeonData);
    // The run plays on its own copy of the grave, so tests can alter the slot and the run
    // separately.
    Game().dungeonData = *Slot();
  }

  static std::optional<DungeonData>& Slot() { return System().exdDungeons[1]; }

  // Ends the run directly and returns the result text. Setting the floor each time lets a test
  // clear the same grave twice.
  static std::string Clear() {
    Game().floorData.floor = 2;
    return Me().ProcessDungeonEnd(true);
  }

  void Retry() {
    // With one LP left, the fall ends the run and offers the retry, even if an earlier retry has
    // refilled the LP.
    Hero().lp = 1;
    FallAndAsk();
    TapAndSettle("再挑戦する");
  }
};

TEST_F(RitualRun, TheFirstClearWinsTheMemoirAndLaterOnesARelic) {
  EXPECT_THAT(Clear(), EndsWith("＜獲得した遺体＞\n" + Slot()->memoir->Name() + "\n\n"));
  EXPECT_TRUE(Slot()->isClear);
  EXPECT_THAT(System().medalList, Contains(Medal::Memoirs));

  EXPECT_THAT(Clear(), EndsWith("＜獲得した遺物＞\n儀式用の杖 × 1\n"));
  EXPECT_EQ(System().memoirs.size(), 2);
  EXPECT_EQ(System().clearDungeon[Setting::RITUAL_INDEX], 2);
}

TEST_F(RitualRun, AnotherGraveInTheSlotIsLeftAloneAndTheRunStillWinsItsMemoir) {
  const DungeonData other(1, 2, 0, {}, System(), Game().dungeonData);
  const int memoir = Slot()->memoir->uid;
  Slot() = other;
  // Only the run's copy gets the top rank. The Memoirs2 medal then proves that the memoir was
  // taken from the run and not from the grave now in the slot.
  Game().dungeonData.memoir->rank = Setting::RANK_NUM - 1;
  Clear();
  // Comparing the whole grave shows that it was not marked as cleared either.
  EXPECT_EQ(Slot(), other);
  EXPECT_TRUE(System().FindMemoir(memoir));
  EXPECT_THAT(System().medalList, Contains(Medal::Memoirs2));
}

TEST_F(RitualRun, AMemoirThatIsAlreadyOwnedIsNotWonAgain) {
  // Owning the memoir beforehand turns the first clear's prize into a relic, yet the grave still
  // counts as cleared.
  System().AddMemoir(*Slot()->memoir);
  EXPECT_THAT(Clear(), EndsWith("＜獲得した遺物＞\n儀式用の杖 × 1\n"));
  EXPECT_EQ(System().memoirs.size(), 2);
  EXPECT_TRUE(Slot()->isClear);
}

TEST_F(RitualRun, ARetryCountsOnTheGraveOrWithoutItOnTheRunsOwnCopy) {
  const int memoir = Slot()->memoir->uid;
  Retry();
  EXPECT_EQ(Slot()->attackNum, 1);
  EXPECT_EQ(Slot()->arraivalFloor, 2);

  Slot().reset();
  Retry();
  EXPECT_FALSE(Slot());
  EXPECT_EQ(Game().dungeonData.memoir->uid, memoir);
  // The run's copy carried the 1 from the first retry, so counting on it gives 2. The system's
  // total rises with both retries, whether or not the slot is filled.
  EXPECT_EQ(Game().dungeonData.attackNum, 2);
  EXPECT_EQ(System().attackDungeon[Setting::RITUAL_INDEX], 2);
}

}  // namespace
}  // namespace kelvantor
