/*
 * Sets up small fights and checks what monsters do when their turn comes: how far they walk, when
 * they strike, what afflictions cost them, which way they choose and what is drawn over them. Face
 * places the player and the monsters, and Foe(i) and Record(i) reach the monsters in the order
 * they were listed. PassTurn lets them act, so later expectations in a test build on the cells and
 * hit points left by earlier turns. The overlay tests run frames instead of turns.
 */
#include "data/setting.h"
#include "enemies/monster_test.h"
#include "engine/game_util.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

using MonsterTurn = MonsterTest;
using MonsterWalk = MonsterTest;
using MonsterOverlay = MonsterTest;

TEST_F(MonsterTurn, EachCoversGroundAtItsOwnSpeed) {
  Face({.player = {1, 7},
        .monsters = {{Monster::ClayGolem, {13, 7}},
                     {Monster::Slime, {11, 7}},
                     {Monster::CuSith, {9, 7}},
                     Dummy({13, 13})}});
  // Reads the columns anew at each call, since the monsters walk along row 7 towards the player at
  // x = 1.
  const auto columns = [this] {
    return std::vector{Foe(0).toXY.x, Foe(1).toXY.x, Foe(2).toXY.x, Foe(3).toXY.x};
  };

  PassTurn();
  // The golem rests on the first and third turns and steps on the second, the slime takes one cell
  // a turn and the CuSith two. The dummy keeps its cell but still turns to the player, down and to
  // the left of it.
  EXPECT_EQ(columns(), (std::vector{13, 10, 7, 13}));
  EXPECT_EQ(Foe(3).direction, (Cell{-1, -1}));

  PassTurn();
  EXPECT_EQ(columns(), (std::vector{12, 9, 5, 13}));

  // Sealed, the CuSith loses its second step: it goes from 5 to 4, not to 3.
  Afflict(Record(2), BADSTATUS::Seal);
  PassTurn();
  EXPECT_EQ(columns(), (std::vector{12, 8, 4, 13}));
}

// From two cells away the first step brings it next to the player, and the second action becomes
// the blow.
TEST_F(MonsterTurn, FastMonsterStrikesInPlaceOfItsSecondStep) {
  Face({.monsters = {{Monster::CuSith, Right(2)}}});
  PassTurn();
  EXPECT_EQ(Foe().toXY, Right(1));
  EXPECT_TRUE(HeroTook(111));
}

// The blow comes first and the step after it, to another cell that still touches the player.
TEST_F(MonsterTurn, ReaperStepsAsideAfterItsBlow) {
  Face({.monsters = {{Monster::Death, Right(1)}}});
  PassTurn();
  EXPECT_TRUE(HeroTook(149));
  EXPECT_NE(Foe().toXY, Right(1));
  EXPECT_TRUE(Foe().IsNearPlayer());
}

// Both elites start next to the player, so a changed cell after the turn can only come from the
// step aside.
TEST_F(MonsterTurn, OnlyTheGreedyOfTheFastElitesStepsAside) {
  for (const Elite elite : {Elite::Darkness, Elite::NoAdd}) {
    Face({.monsters = {{Monster::Slime, Right(1), elite}}});
    PassTurn();
    EXPECT_EQ(Foe().toXY != Right(1), elite == Elite::Darkness);
  }
}

TEST_F(MonsterTurn, SharedCellIsLeftByAStepOrElseByAWarp) {
  // A floor is never taken up with two on a cell, so they come together once it has started.
  Face({.monsters = {Dummy({3, 3}), Dummy({3, 5})}});
  Foe(1).SnapTo({3, 3});
  PassTurn();
  EXPECT_EQ(Distance(Foe(0).toXY, Foe(1).toXY), 1);
  EXPECT_FALSE(Logged("ワープ"));

  // The player stands in the corner and dummies hold its three neighbours. The monster put on the
  // player's own cell therefore has no step to take and must warp, landing well away.
  Face(
      {.player = {1, 1}, .monsters = {Dummy({1, 3}), Dummy({1, 2}), Dummy({2, 1}), Dummy({2, 2})}});
  Foe(0).SnapTo({1, 1});
  PassTurn();
  EXPECT_TRUE(Logged("スライムはワープした"));
  EXPECT_FALSE(Foe().IsNearPlayer(4));
}

// A fifth of 11 is 2.2, taken as 3, which leaves 8. The monster with 1 hit point dies of it and
// counts as defeated, but not under defeatedByNP. With two turns of poison, the second only brings
// the recovery, so 8 stays.
TEST_F(MonsterTurn, PoisonTakesAFifthRoundedUpExceptOnItsLastTurn) {
  Face({.monsters = {Dummy({1, 1}, 11), Dummy({13, 1}, 1)}});
  Afflict(Record(0), BADSTATUS::Poison, 2);
  Afflict(Record(1), BADSTATUS::Poison, 2);

  PassTurn();
  EXPECT_EQ(Record(0).hp, 8);
  EXPECT_TRUE(Logged("スライムは猛毒で倒れた"));
  EXPECT_EQ(Game().floorData.defeated, 1);
  EXPECT_EQ(Game().systemData.defeatedByNP, 0);

  PassTurn();
  EXPECT_EQ(Record(0).hp, 8);
  EXPECT_TRUE(Logged("スライムは猛毒状態から回復した"));
}

// All three are lowered to 10 so that a gain can show: 20 points where regeneration works. Seal
// stops it for the second bird but not for the elite.
TEST_F(MonsterTurn, BirdRegeneratesOnlyWhileHealthyButAnUndyingEliteAlways) {
  Face({.monsters = {{.kind = Monster::ThunderBird, .cell = {1, 2}, .hp = 100},
                     {.kind = Monster::ThunderBird, .cell = {13, 2}, .hp = 100},
                     {Monster::Slime, {1, 12}, Elite::Regenerate, 100}}});
  for (int i = 0; i < 3; ++i) Record(i).hp = 10;
  Afflict(Record(1), BADSTATUS::Seal);
  Afflict(Record(2), BADSTATUS::Seal);
  PassTurn();
  EXPECT_EQ(Record(0).hp, 30);
  EXPECT_EQ(Record(1).hp, 10);
  EXPECT_EQ(Record(2).hp, 30);
}

// Goals, blocked cells and steps are offsets from start. With the diagonal blocked, a goal at
// (3,3) gives the step (1,0), while (2,3), further off in y, gives (0,1). When the three cells
// towards (3,3) are all taken, the answer is still the direct step (1,1).
TEST_F(MonsterWalk, ChaserFindsItsWayRoundOthers) {
  struct Case {
    Cell goal;
    std::vector<Cell> blocked;
    Cell step;
  };
  const Case cases[] = {
      {{3, 3}, {{1, 1}}, {1, 0}},
      {{2, 3}, {{1, 1}}, {0, 1}},
      {{2, 3}, {{1, 1}, {0, 1}}, {1, 0}},
      {{3, 2}, {{1, 1}, {0, 1}, {1, 0}}, {1, -1}},
      {{2, 3}, {{1, 1}, {0, 1}, {1, 0}}, {-1, 1}},
      {{3, 3}, {{1, 1}, {0, 1}, {1, 0}}, {1, 1}},
      {{3, 0}, {{1, 0}}, {1, 1}},
      {{3, 0}, {{1, 0}, {1, 1}}, {1, -1}},
      {{0, -3}, {{0, -1}, {1, -1}, {-1, -1}}, {1, 0}},
  };
  const Cell start{4, 4};
  Face({.monsters = {{Monster::Slime, start}, Dummy({1, 13}), Dummy({2, 13}), Dummy({3, 13})}});
  for (const Case& row : cases) {
    for (std::size_t i = 0; i < 3; ++i) {
      // The modulo puts all three dummies to use in every row, stacking them where fewer cells are
      // listed, so none stays behind on a cell of the row before.
      Game().enemies[i + 1]->SnapTo(start + row.blocked[i % row.blocked.size()]);
    }
    EXPECT_EQ(Foe().GetChaseDirection(start + row.goal), row.step) << "case " << &row - cases;
  }
}

TEST_F(MonsterWalk, ShyMonsterKeepsAwayUntilThePlayerIsAfflicted) {
  // Its specials are emptied so that nothing but its walking decides where it ends up.
  Face({.monsters = {{.kind = Monster::Lamia, .cell = Right(2), .edit = [](EnemyData& data) {
                        data.specialList.clear();
                      }}}});
  for (int turn = 0; turn < 6; ++turn) {
    PassTurn();
    EXPECT_FALSE(Foe().IsNearPlayer());
  }

  Foe().SnapTo(Right(2));
  // An affliction on the player is what lets it close in, here from two cells to one.
  Afflict(Hero(), BADSTATUS::Seal);
  PassTurn();
  EXPECT_EQ(Foe().toXY, Right(1));
}

// It goes on down from (3,2) to row 1, the last before the wall. From there either sideways cell
// will do, so the test accepts both.
TEST_F(MonsterWalk, BlindMonsterWalksStraightOnUntilAWallTurnsIt) {
  Face({.monsters = {{Monster::Slime, {3, 2}}}});
  Afflict(Record(), BADSTATUS::Darkness, 3);
  PassTurn();
  EXPECT_EQ(Foe().toXY, (Cell{3, 1}));
  PassTurn();
  EXPECT_THAT(Foe().toXY, testing::AnyOf(Cell{2, 1}, Cell{4, 1}));
}

// One column and three rows away counts as straight down, while one and one is a true diagonal.
TEST_F(MonsterWalk, PlayerJustOffALineIsFacedAlongIt) {
  Face({.monsters = {{Monster::Slime, HOME + Cell{1, 3}}, {Monster::Slime, HOME + Cell{1, 1}}}});
  Foe(0).SetDirectionToPlayer();
  Foe(1).SetDirectionToPlayer();
  EXPECT_EQ(Foe(0).direction, (Cell{0, -1}));
  EXPECT_EQ(Foe(1).direction, (Cell{-1, -1}));
}

TEST_F(MonsterOverlay, HitFlashesShowsItsNumberAndShortensTheBar) {
  Face({.monsters = {Dummy(Right(3), 200)}});
  Foe().LoseHp(50);
  EXPECT_EQ(Foe().instantText->GetText(), "50");
  // 150 of 200 hit points are left, hence three quarters of the bar.
  EXPECT_FLOAT_EQ(Foe().hpBar->value, 0.75F);

  // One entry per frame: two dark, one plain, two dark again, then plain for good.
  for (const bool dark : {true, true, false, true, true, false, false}) {
    Step();
    EXPECT_EQ(Foe().spriteRenderer.color, dark ? Setting::DAMEGE_FLASH_COLOR : WHITE);
  }
  RunFor(0.3F);
  EXPECT_EQ(Foe().instantText->GetText(), "");

  // This takes the last 150 hit points, and the bar goes with them.
  Foe().LoseHp(150);
  RunFor(0.4F);
  EXPECT_FALSE(Foe().hpBar->IsShown());
}

TEST_F(MonsterOverlay, StatusesAreNamedInTurnAndAgainAfterAWarp) {
  Face({.monsters = {Dummy(Right(3))}});
  Afflict(Record(), BADSTATUS::Poison);
  Afflict(Record(), BADSTATUS::Seal);
  // Each name and each blank lasts half a second. The text is read 0.4 seconds into its half,
  // clear of the change.
  for (const std::string_view text : {"毒", "", "封", "", "毒"}) {
    RunFor(0.4F);
    EXPECT_EQ(Foe().instantText->GetText(), text);
    RunFor(0.1F);
  }

  // The warp starts the cycle over: 1.2 seconds in, the third half second shows the second status.
  // Had it run on from 2.5 seconds, 3.7 would fall in a blank.
  GameUtil::WarpTo(Foe(), Right(4));
  RunFor(1.2F);
  EXPECT_EQ(Foe().instantText->GetText(), "封");

  // A blinded player is no longer shown the statuses of monsters.
  Afflict(Hero(), BADSTATUS::Darkness);
  RunFor(1);
  EXPECT_FALSE(Foe().isDisplayStatus);
}

}  // namespace
}  // namespace kelvantor
