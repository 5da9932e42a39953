/*
 * Plays the hero's turn through buttons, taps and drags, and checks what moves him, what only
 * turns him and what spends a turn. Confusion and petrification make turns pass without his
 * choice, and the camera and the error dialog are covered too. The second group calls LoseHp,
 * HealHp and HealMp directly, to check the amounts and what a hit sets off.
 */
#include "player/player_test.h"

namespace kelvantor {
namespace {

using testing::HasSubstr;

class PlayersTurn : public PlayerTest {};

TEST_F(PlayersTurn, AStepSpendsTheTurnAndABlockedOneOnlyTurns) {
  Start({.player = {2, 1}, .monsters = {Dummy({1, 2})}});
  TapAndSettle("Left");
  EXPECT_EQ(HeroCell(), (Cell{1, 1}));
  EXPECT_EQ(Turn(), 1);

  // The hero stands in the corner, with the wall below and the dummy above. Both block the step,
  // so he turns for free.
  TapAndSettle("Down");
  EXPECT_EQ(HeroFacing(), (Cell{0, -1}));
  TapAndSettle("Up");
  EXPECT_EQ(HeroFacing(), (Cell{0, 1}));
  EXPECT_EQ(HeroCell(), (Cell{1, 1}));
  EXPECT_EQ(Turn(), 1);
}

TEST_F(PlayersTurn, HoldingADirectionKeepsWalking) {
  Start();
  // The pointer goes down and is never released. Six diagonal steps lead from {7, 7} to the
  // corner, where holding on has no further effect.
  app->canvas.Push({PointerEvent::Kind::Down, FindButton("RightUp")->Bounds().Center()});
  RunFor(4);
  EXPECT_EQ(HeroCell(), (Cell{13, 13}));
}

TEST_F(PlayersTurn, AnActionOutranksADirectionAndUpOutranksRight) {
  Start();
  // This press runs no frame by itself, so the game sees both buttons at once.
  app->buttons.Press("Right");
  Press("Up");
  EXPECT_EQ(HeroCell(), (Cell{7, 8}));
  app->buttons.Press("Right");
  Press("Attack");
  EXPECT_EQ(HeroCell(), (Cell{7, 8}));
  EXPECT_EQ(Turn(), 2);
}

TEST_F(PlayersTurn, TurningOnTheSpotIsFreeUntilTheNextAction) {
  Start();
  Press("Direction");
  Press("LeftUp");
  EXPECT_EQ(HeroCell(), (Cell{7, 7}));
  EXPECT_EQ(HeroFacing(), (Cell{-1, 1}));
  EXPECT_EQ(Turn(), 0);
  EXPECT_FLOAT_EQ(Me().directionArrow->position.x, 6.4F);
  EXPECT_EQ(Me().directionArrow->rotation, 45);

  Press("Attack");
  EXPECT_FALSE(Me().directionArrow->IsActive());
  // The attack has ended the turning mode, so this direction walks again.
  Press("Left");
  EXPECT_EQ(HeroCell(), (Cell{6, 7}));
}

TEST_F(PlayersTurn, OnlyABlowThatLandsEndsSneaking) {
  Start({.monsters = {Dummy({7, 8})}, .items = {Worn(Sword::Short)}});
  Hero().sneak = 5;
  // The hero does not face the dummy yet, so the blow misses and sneaking only loses its usual
  // turn.
  Press("Attack");
  EXPECT_EQ(Hero().sneak, 4);
  EXPECT_EQ(Turn(), 1);

  // The dummy blocks the step, so this only turns the hero towards it.
  Press("Up");
  Press("Attack");
  EXPECT_TRUE(Logged("隠密状態が解除されたザルムの攻撃"));
  // 105 times 1.05 is 110.25, and the fraction is dropped.
  EXPECT_EQ(Harm(), 110);  // 105, and 5% more for the ambush
  EXPECT_EQ(Me().position, MovingObject::StandingPoint({7, 7}));
}

TEST_F(PlayersTurn, AConfusedPlayerStrikesANeighbourOrElseWanders) {
  Start({.monsters = {Dummy({6, 6}, Monster::Slime, 1)}});
  Afflict(Hero(), BADSTATUS::Confusion, 2);
  RunUntil([this] { return Turn() == 1; });
  EXPECT_FALSE(Foe().IsAlive());
  // The only neighbour is dead, so the second confused turn has to move the hero.
  RunUntil([this] { return Turn() == 2; });
  EXPECT_NE(HeroCell(), (Cell{7, 7}));
  // The confusion is over after two turns, and no further turn may pass without input.
  RunFor(1);
  EXPECT_EQ(Turn(), 2);
}

TEST_F(PlayersTurn, APetrifiedPlayerStandsStillAndLosesTurns) {
  Start();
  Afflict(Hero(), BADSTATUS::Stone, 3);
  app->buttons.Press("Attack");
  RunUntil([this] { return Turn() == 1; });
  EXPECT_FALSE(Me().animator.enabled);
  // The one press is followed by all three petrified turns, after which the animation runs again.
  Settle();
  EXPECT_EQ(Turn(), 3);
  EXPECT_TRUE(Me().animator.enabled);
}

TEST_F(PlayersTurn, DraggingMovesTheCameraWithinTheFloorUntilTheNextStep) {
  Start();
  const Vec2 home = Me().mainCamera->position;
  Drag({100, 400}, {180, 440});
  // Forty pixels make one cell: 80 to the right move the camera 2 to the left, and 40 down move it
  // 1 up.
  EXPECT_FLOAT_EQ(Me().mainCamera->position.x, home.x - 2);
  EXPECT_FLOAT_EQ(Me().mainCamera->position.y, home.y + 1);
  Drag({20, 560}, {520, 100});
  // This drag asks for far more, but the camera stops at the edge of its range.
  EXPECT_EQ(Me().mainCamera->position, (Vec2{0, -2}));

  Press("Right");
  Drag({2, 900}, {300, 400});  // begun beside the pad
  EXPECT_EQ(Me().mainCamera->position, (home + Vec2{1, 0}));
}

TEST_F(PlayersTurn, AnErrorShutsTheGameDownThroughTheHubsDialog) {
  Start({.monsters = {Dummy({8, 7})}});
  // An id that no monster has, so that building the page for it raises an error.
  Foe().enemyData.id = -1;
  testing::internal::CaptureStderr();
  TapCell({8, 7});
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kelvantor: "));
  EXPECT_TRUE(Shows("予期しないエラーが発生したためゲームを終了します。"));
  EXPECT_TRUE(Game().displayTitle);
  EXPECT_EQ(app->timeScale, 0);

  // It ends the game even when its save fails.
  devices.saveFile.diskFull = true;
  Tap("ConfirmOK");
  // The game may be left although saving has failed, or the player could not get out of the
  // dialog.
  EXPECT_TRUE(app->Leave());
  EXPECT_TRUE(app->EndsOnFailure());
  // The disk and the error flag are put back before the fixture is torn down.
  devices.saveFile.diskFull = false;
  Me().errorHappen = false;
}

class Vitals : public PlayerTest {};

TEST_F(Vitals, CalamityMultipliesBothHarmAndItsOpposite) {
  Start();
  Afflict(Hero(), BADSTATUS::Calamity, 3);
  // Calamity doubles the 5 to 10, and below it turns the loss of -4 into a gain of 8.
  Me().LoseHp(5);
  EXPECT_EQ(Hero().hp, 290);
  Me().LoseHp(-4);
  EXPECT_EQ(Hero().hp, 298);

  Start({.skills = {Skill::Calamity, Skill::HpMax}});
  Afflict(Hero(), BADSTATUS::Calamity, 3);
  Me().HealHp(-5);
  // With the skill, the 5 became 7 instead of 10. Healing is capped by what is missing, so only
  // those 7 return, and full MP gains 0.
  Me().HealHp(50);
  EXPECT_TRUE(Logged("ザルムは7のダメージを受けたザルムのＨＰが7回復したスキル"));
  Me().HealMp(3);
  EXPECT_TRUE(Logged("ザルムのＭＰが0回復した"));
}

TEST_F(Vitals, AHitTurnsThePlayerOnlyTowardsANeighbourInPlainSight) {
  Start({.monsters = {Dummy({6, 8})}});
  Game().attakingEnemy = &Foe();
  const auto facingAfterHit = [this] {
    // Facing right again before each hit, so that a turn left over from the last case cannot
    // count.
    Me().SetDirection({1, 0});
    Me().LoseHp(1);
    return HeroFacing();
  };
  EXPECT_EQ(facingAfterHit(), (Cell{-1, 1}));

  Foe().enemyData.isInvisivle = true;
  EXPECT_EQ(facingAfterHit(), (Cell{1, 0}));
  Foe().enemyData.isInvisivle = false;
  // On the hero's own cell there is no direction to turn to.
  Foe().SnapTo(HeroCell());
  EXPECT_EQ(facingAfterHit(), (Cell{1, 0}));
  Foe().SnapTo({6, 8});
  Game().configData.turnAround = false;
  EXPECT_EQ(facingAfterHit(), (Cell{1, 0}));
}

TEST_F(Vitals, TheScreamingShieldRevealsInvisibleNeighbours) {
  // One foe is next to the hero and the other two cells away, so only the first may appear.
  Start({.monsters = {Dummy({6, 7}), Dummy({5, 7})}, .items = {Worn(Shield::Ochain)}});
  Foe(0).enemyData.isInvisivle = Foe(1).enemyData.isInvisivle = true;
  Me().LoseHp(1);
  EXPECT_TRUE(Logged("盾の効果でスライムは姿を現した"));
  EXPECT_TRUE(Foe(0).IsShown());
  EXPECT_FALSE(Foe(1).IsShown());
  EXPECT_THAT(System().medalList, testing::ElementsAre(Medal::Search));
}

}  // namespace
}  // namespace kelvantor
