/*
 * Plays through the life of a floor: building it, saving and continuing it, leaving while the save
 * fails, ending on a signal or an error, and the log, sight and camera during play. StartFloor
 * sets the scene, CloseAndContinue leaves properly and takes the run up again, and Kill drops the
 * running game. Failures come from switches on devices.saveFile, which stay set until a test
 * clears them. Much depends on timing, because a refused request to leave affects how later
 * requests are answered.
 */
#include <csignal>

#include "engine/game_util.h"
#include "platform/ending_signals.h"
#include "platform/scene/camera.h"
#include "platform/strings.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

// Adds the way from a fall to the rebuilt floor, split so that a test can stop in the middle of
// the reload.
class Floor : public GameTest {
 protected:
  // Takes just one step after the answer, so the reload has begun but is not finished.
  void FallAndGetUp() {
    FallAndAsk();
    app->buttons.Press("Yes");
    Step();
  }

  // Waits until the new floor is ready, for tests that look only at the result.
  void Rebuild() {
    FallAndGetUp();
    Settle();
  }

  // Counts what is put on, not what is carried, so a second sword in the pack does not matter.
  int CountWorn(ITEM_TYPE type) {
    return static_cast<int>(std::ranges::count_if(
        Hero().itemList, [type](const ItemData& item) { return item.type == type && item.equip; }));
  }
};

TEST_F(Floor, ANewFloorRefillsThePlayerAndGivesEveryoneACellOfTheirOwn) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}, .dungeon = 4, .floor = 2, .turn = 30});
  // Leaves marks of the old floor, none of them at its fresh value, so that a field missed by the
  // refill shows up below.
  Hero().mp = Hero().useResist = Hero().potion = 1;
  Hero().badstatus[BADSTATUS::Poison].turn = 3;
  Rebuild();

  EXPECT_EQ(Hero().hp, Hero().maxHp);
  EXPECT_EQ(Hero().mp, Hero().maxMp);
  EXPECT_TRUE(Hero().IsNormal());
  EXPECT_EQ(Hero().useResist + Hero().potion + Turn(), 0);
  EXPECT_THAT(Hero().messages, ElementsAre("　", "　", "＜隠された遺跡 第2層＞", " ─ 1ターン目 ─"));
  EXPECT_EQ(devices.music, "music/dungeon4");
  EXPECT_EQ(std::ssize(Game().enemies), Game().dungeonData.EnemyNum());
  // The count includes the player, so 1 means that no monster shares the cell.
  EXPECT_EQ(GameUtil::CountCharacter(HeroCell()), 1);
  for (const Enemy* enemy : Game().enemies) {
    EXPECT_TRUE(GameUtil::IsInRoom(enemy->toXY));
    EXPECT_EQ(GameUtil::CountCharacter(enemy->toXY), 1);
  }
}

TEST_F(Floor, TheFirstFloorFillsOnlyAnEmptyHandWithWhatCanBeWorn) {
  // The chosen sword is already worn and listed after an unworn one: the floor must neither swap
  // it nor add the first. The shield hand is empty, and with these statistics the Buckler is taken
  // although another shield comes before it.
  const ItemData chosen = Worn(Sword::Long);
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}},
              .status = {{{1, 4, 4, 1, 1, 1}}},
              .items = {ItemData(Sword::Short), chosen, ItemData(Shield::Aigis),
                        ItemData(Shield::Buckler)}});
  Rebuild();
  EXPECT_EQ(CountWorn(ITEM_TYPE::Sword), 1);
  EXPECT_TRUE(Hero().IsSwordEquip(Sword::Long));
  EXPECT_TRUE(Hero().IsShieldEquip(Shield::Buckler));
}

// The game is closed at several points of the reload, on the first floor and on a later one. Each
// time the continued run must hold the fresh floor, with its own number of monsters, turn 0 and
// full hit points, and not the old one with its single dragon at turn 7.
TEST_F(Floor, ClosingAtAnyMomentOfAReloadLeavesTheComingFloorWithItsMonsters) {
  for (const int floor : {1, 2}) {
    for (const int steps : {0, 29, 30, 31, 60, 95}) {
      SCOPED_TRACE(Cat("floor ", floor, " after ", steps, " steps"));
      StartFloor({.monsters = {{Monster::Dragon, {1, 1}}}, .floor = floor, .turn = 7});
      FallAndGetUp();
      Step(steps);
      CloseAndContinue();
      EXPECT_EQ(Game().floorData.floor, floor);
      EXPECT_EQ(std::ssize(Game().enemies), Game().dungeonData.EnemyNum());
      EXPECT_EQ(Turn(), 0);
      EXPECT_EQ(Hero().hp, Hero().maxHp);
    }
  }
}

TEST_F(Floor, AContinuedFloorIsAsItWasLeft) {
  StartFloor({.player = {3, 4}, .monsters = {{Monster::Python, {12, 12}, Elite::Resist, 77}}});
  Press("RightUp");
  // Read after the move, because the monster may have walked in the same turn.
  const Cell monster = Foe().toXY;
  // Set by hand to a value that a refill would overwrite.
  Hero().hp = 50;
  CloseAndContinue();
  EXPECT_EQ(HeroCell(), (Cell{4, 5}));
  EXPECT_EQ(HeroFacing(), (Cell{1, 1}));
  EXPECT_EQ(Hero().hp, 50);
  EXPECT_EQ(Turn(), 1);
  ASSERT_EQ(Game().enemies.size(), 1U);
  EXPECT_EQ(Game().enemies[0]->toXY, monster);
  EXPECT_EQ(Game().enemies[0]->enemyData.hp, 77);
}

// Column 0 is wall. Of the room cells touching (0,7), monsters hold (1,6) and (1,7), so the player
// ends on (1,8) and the monsters keep theirs.
TEST_F(Floor, AContinuedFloorTakesThePlayerOutOfAWall) {
  StartFloor({.player = {0, 7}, .monsters = {Dummy({1, 6}), Dummy({1, 7})}});
  EXPECT_EQ(HeroCell(), (Cell{1, 8}));
  EXPECT_EQ(Foe(0).toXY, (Cell{1, 6}));
  EXPECT_EQ(Foe(1).toXY, (Cell{1, 7}));
}

TEST_F(Floor, ASaveThatFailsIsShownAndTriedAgain) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}});
  devices.saveFile.diskFull = true;
  // Pausing saves, which lets a test provoke a failed save without asking to leave.
  app->Pause(true);
  EXPECT_TRUE(Shows("セーブに失敗しました"));
  devices.saveFile.diskFull = false;
  // With room on the disk again, the next save must hold, or there would be no run to continue.
  CloseAndContinue();
}

TEST_F(Floor, AClosedWindowStaysOpenWhileItsSaveFailsUntilThePlayerIsWarned) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  devices.saveFile.diskFull = true;
  // False means that the game stays open: the first failed leaving is turned down and the player
  // is warned.
  EXPECT_FALSE(CloseWindow());
  EXPECT_TRUE(Shows("ゲームはセーブされていません"));
  EXPECT_TRUE(Shows("もう一度終了すると、失敗しても終了します"));
  EXPECT_FALSE(app->IsQuitting());

  // A later failure that is no leaving says that leaving will not wait again.
  Tap("SaveWarning");
  app->Pause(true);
  EXPECT_TRUE(Shows("終了すると、失敗しても終了します"));
  EXPECT_FALSE(Shows("終了しませんでした"));
  app->Pause(false);
  Tap("SaveWarning");
  Press("Attack");
  Settle();
  EXPECT_EQ(Turn(), 1);

  // The player makes room and closes again: the run is kept.
  devices.saveFile.diskFull = false;
  CloseAndContinue();
  EXPECT_EQ(Turn(), 1);

  // Told once, the player is not held again.
  devices.saveFile.diskFull = true;
  EXPECT_FALSE(CloseWindow());
  // Lets the second pass in which further requests still count as the one turned down. After it,
  // the player's next request ends the game even though the save fails.
  RunFor(1);
  EXPECT_TRUE(CloseWindow());
}

// A held Escape, or a double click on the close button, under a save that refuses every write.
TEST_F(Floor, RequestsToLeaveInTheSecondAfterAFailedSaveAreTheOneTurnedDown) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  Press("Attack");
  Settle();
  devices.saveFile.diskFull = true;
  EXPECT_FALSE(CloseWindow());
  EXPECT_FALSE(CloseWindow());  // came in while the save failed
  Step(8);
  EXPECT_FALSE(CloseWindow());
  // With the 8 steps before, this makes STEPS_PER_SECOND - 1, so the next request still falls
  // within the second and is refused.
  Step(STEPS_PER_SECOND - 9);
  EXPECT_FALSE(CloseWindow());
  EXPECT_TRUE(Shows("セーブに失敗したため、終了しませんでした"));
  EXPECT_TRUE(Shows("もう一度終了すると、失敗しても終了します"));

  // The fault cleared, leaving keeps the run.
  devices.saveFile.diskFull = false;
  Step();
  CloseAndContinue();
  EXPECT_EQ(Turn(), 1);

  // A machine's request is not held.
  devices.saveFile.diskFull = true;
  EXPECT_FALSE(CloseWindow());
  // This way out skips the warning: Leave agrees at once, with the disk still full.
  app->QuitNow();
  EXPECT_TRUE(app->Leave());
}

// The warning counts as given until the player does something in the game or a save succeeds.
// Tapping the warning away is neither, so the next request then ends the game. Each case is
// checked twice, by the wording of a failed save and by what closing the window does.
TEST_F(Floor, PlayingOnAfterTheWarningOrASaveThatHoldsHasTheNextFailedLeavingWarnAgain) {
  struct Case {
    const char* after;
    std::function<void()> then;
    bool warnsAgain;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"the warning tapped away", [this] { Tap("SaveWarning"); }, false},
      {"a turn", [this] { Press("Attack"); }, true},
      {"a monster looked at", [this] { TapCell(Foe().toXY); }, true},
      {"room made and a save",
       [this] {
         devices.saveFile.diskFull = false;
         app->Pause(true);
         app->Pause(false);
       },
       true},
  };
  for (const Case& each : cases) {
    // Ends the run of the case before, so that a warning given there cannot carry over.
    Kill();
    StartFloor({.monsters = {Dummy({3, 3})}});
    devices.saveFile.diskFull = true;
    EXPECT_FALSE(CloseWindow());
    // Gets past the second in which a new request would be taken for the one just refused.
    RunFor(1);
    each.then();
    // A warning still up no longer says that leaving ends.
    if (each.warnsAgain) {
      EXPECT_FALSE(Shows("失敗しても終了します")) << each.after;
    }
    // Needed for the case that made room, which leaves the disk writable.
    devices.saveFile.diskFull = true;
    Hero().hp -= 1;    // something new to save
    app->Pause(true);  // a save that is no leaving tells whether leaving waits for it
    // The bracketed sentence is shown exactly when the next leaving will not wait for its save.
    EXPECT_EQ(Shows("（終了すると、失敗しても終了します）"), !each.warnsAgain) << each.after;
    app->Pause(false);
    EXPECT_EQ(CloseWindow(), !each.warnsAgain) << each.after;
    if (each.warnsAgain) {
      EXPECT_TRUE(Shows("終了しませんでした")) << each.after;
    }
    // Gives the next case a disk that takes its saves.
    devices.saveFile.diskFull = false;
  }
}

TEST_F(Floor, ASaveWhoseFileWasReplacedSaysSo) {
  StartFloor({.monsters = {Dummy({1, 1})}});
  // A replaced file is a failure of its own kind, with advice other than that for a full disk, and
  // it too holds the window open.
  devices.saveFile.replaced = true;
  app->Pause(true);
  EXPECT_TRUE(Shows("セーブファイルが置き換えられました"));
  EXPECT_TRUE(Shows("代わりに置かれたファイルを移してください"));
  app->Pause(false);
  EXPECT_FALSE(CloseWindow());
  EXPECT_TRUE(Shows("終了しませんでした"));
  EXPECT_TRUE(Shows("セーブファイルが置き換えられています"));

  // A full disk after it is told as a full disk.
  devices.saveFile.replaced = false;
  devices.saveFile.diskFull = true;
  app->Pause(true);
  EXPECT_TRUE(Shows("空き容量"));
  EXPECT_FALSE(Shows("置き換え"));

  // A save that holds again leaves the warning nothing to tell.
  devices.saveFile.diskFull = false;
  app->Pause(false);
  EXPECT_FALSE(Shows("セーブに失敗しました"));
}

TEST_F(Floor, AnEndingSignalSavesAndEndsAtOnceWhateverTheSaveDoes) {
  // Has to exist before a signal is raised, since by default each of these three ends the process.
  const EndingSignalCatch caught;
  for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
    StartFloor({.monsters = {Dummy({1, 1})}});
    // The run is closed and continued first, so the turn played afterwards can reach the disk only
    // through the save made on the signal.
    CloseAndContinue();
    Press("Attack");
    Settle();
    std::raise(signal);
    // Unlike a closed window, a signal is never turned down, with a working disk or, below, a full
    // one.
    EXPECT_TRUE(app->Leave()) << signal;
    Kill();
    LaunchAndContinue();
    EXPECT_EQ(Turn(), 1) << signal;

    devices.saveFile.diskFull = true;
    std::raise(signal);
    EXPECT_TRUE(app->Leave()) << signal;
    devices.saveFile.diskFull = false;
    Kill();
  }
}

TEST_F(Floor, AnErrorThatBreaksOffAStepKeepsTheProgressButLeavesTheRunUnsigned) {
  // An object whose frame throws, to break off a step from inside the scene.
  struct Breaking : SceneObject {
    void onFrame() override { throw std::runtime_error("broken"); }
  };
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}});
  CloseAndContinue();  // which takes the signature until the run is next closed properly
  // Changed after the last proper save, so finding 7 after the launch shows that the broken run
  // still wrote its progress.
  Game().systemData.bloodStone = 7;
  app->scene.Create<Breaking>();
  // The error is passed on to the caller after the progress is kept. The run itself is not signed
  // again, which is why Continue refuses it below.
  EXPECT_THROW(app->Run([this] { Step(2); }), std::runtime_error);
  Launch();
  EXPECT_EQ(Game().systemData.bloodStone, 7);
  Tap("Continue");
  EXPECT_TRUE(Shows("正常に終了されなかったため冒険を再開できませんでした"));
}

// The Python comes first in the list and its blow fells the player with 100 hit points. The slime,
// also next to the player, then has no attack, and the heading of a next turn is not logged,
// though the turn itself has counted.
TEST_F(Floor, MonstersAttackInListOrderAndStopWhenThePlayerFalls) {
  StartFloor({.monsters = {{Monster::Python, {6, 7}}, {Monster::Slime, {7, 8}}},
              .edit = [](PlayerData& hero) { hero.hp = 100; }});
  Press("Attack");
  EXPECT_TRUE(Logged("パイソンの攻撃"));
  EXPECT_FALSE(Logged("スライムの攻撃"));
  EXPECT_FALSE(Logged("ターン目"));
  EXPECT_EQ(Turn(), 1);
}

// The wait for an attack gives up after 110 steps. Ended after 109, it is still seen by the last
// poll; ended after 110, it comes one step too late and is reported as an error.
TEST_F(Floor, AnAttackMayEndInItsLastPollButNoLater) {
  constexpr int STEPS_ALLOWED = 1 + 9 + 100;
  for (const int late : {0, 1}) {
    StartFloor({.monsters = {{Monster::Slime, {6, 7}}}});
    app->buttons.Press("Attack");
    RunUntil([this] { return Foe().isAttacking; });
    // Stops the monster from finishing its attack by itself, so the test alone sets the moment.
    Foe().enabled = false;
    Step(STEPS_ALLOWED - 1 + late);
    Foe().isAttacking = false;
    Step();
    // Reads the flag and clears it in one go, so the expected error does not stay behind.
    EXPECT_EQ(std::exchange(Game().player->errorHappen, false), late == 1);
  }
}

TEST_F(Floor, TheLogCutsLinesAtTwentyCharactersAndKeepsTheLast250) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}});
  // Ten kana and ten digits: 20 characters but 40 bytes in UTF-8, so a cut that counted bytes
  // would fall elsewhere.
  const std::string twenty = "あいうえおかきくけこ0123456789";
  Game().Message(twenty + twenty);
  Game().Message(twenty + "ん");
  Game().Message("");
  // Two lines from the doubled text, two from the one that is a character too long, and one from
  // the empty message, which still takes a line.
  EXPECT_THAT(Hero().messages, ElementsAre(twenty, twenty, twenty, "ん", ""));
  // Writes 0 to 250, one line more than the log holds, so the five older lines and the 0 drop out
  // and 1 is first.
  for (int line = 0; line < 251; ++line) Game().Message(Cat(line));
  EXPECT_EQ(Hero().messages.size(), 250U);
  EXPECT_EQ(Hero().messages.front(), "1");

  Step(2);
  EXPECT_TRUE(Game().ActiveMessageView());
  // Opens something over the log, and a message that arrives meanwhile must not bring the view
  // forward.
  Press("Exchange");
  Game().Message("下に隠れる");
  Step(2);
  EXPECT_FALSE(Game().ActiveMessageView());
}

// With sight, the adjacent Chamaeleon is hidden and the slime further off is seen. Blinded, the
// skill turns this round: the neighbour is sensed, and the other is out of reach.
TEST_F(Floor, TheBlindSenseOnlyTheirNeighboursAndOnlyWithTheSkill) {
  StartFloor({.monsters = {{Monster::Chamaeleon, {8, 7}}, {Monster::Slime, {10, 7}}},
              .skills = {Skill::Darkness}});
  EXPECT_FALSE(Foe(0).IsShown());
  EXPECT_TRUE(Foe(1).IsShown());
  Hero().badstatus[BADSTATUS::Darkness].turn = 2;
  // The status was written directly into the record, so the view has to be brought up to date by
  // hand.
  Game().boardScript.UpdateFov();
  EXPECT_TRUE(Foe(0).IsShown());
  EXPECT_FALSE(Foe(1).IsShown());
}

// 2.4 cells above the middle at 9:16; at 9:20 0.6 cells, and 8.6 / 0.8 cells rounded to 11.
TEST_F(Floor, TheCameraFitsItsViewToTheWindowsShape) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}});
  const Camera& camera = *Game().player->mainCamera;
  // 480 is the middle of the screen and 8.6 the cells from there to its edge, about 55.8 units a
  // cell. Screen y grows downwards, so a player 2.4 cells above the middle is drawn near 346.
  EXPECT_FLOAT_EQ(camera.ScreenUnitsPerWorldUnit(), 480 / 8.6F);
  EXPECT_NEAR(camera.WorldToScreen(Game().player->position).y, 480 - 2.4F * 480 / 8.6F, 0.1);
  // A 9:20 window has 16/20 = 0.8 of the width for its height, so 8.6 / 0.8 = 10.75 becomes 11
  // cells. Half the height is now 600, which puts the player near 567.
  app->canvas.FitShape(1080, 2400);
  Step();
  EXPECT_FLOAT_EQ(camera.ScreenUnitsPerWorldUnit(), 600 / 11.0F);
  EXPECT_NEAR(camera.WorldToScreen(Game().player->position).y, 600 - 0.6F * 600 / 11, 0.1);
}

}  // namespace
}  // namespace kelvantor
