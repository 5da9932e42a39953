/*
 * Plays the player's arts on small floors and checks the damage, where everyone ends up, the
 * facing and the turn count. Arm builds a floor with one art, a sword and undefended monsters; Use
 * then plays the art, and Harm, Foe and Record tell what became of a monster by its index. One
 * suite runs every art through tight places, another compares tables of exact outcomes, and the
 * rest look at single arts, also when the game is saved halfway through one.
 */
#include <utility>
#include <vector>

#include "engine/game_util.h"
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

// With Str 0 the short sword attacks for 100, so a hit's damage is the art's power.
class ArtsTest : public ItemTest {
 protected:
  void Arm(Arts art, FloorSetup setup, int dex = 5, Sword sword = Sword::Short) {
    // The third number is the dexterity, on which some arts depend.
    setup.status = StatusArray{10, 0, dex, 0, 0, 0};
    setup.items.push_back(Worn(sword));
    // Arts from ARTS_NUM on are not learnt but come with a skill. The skill is found by its
    // distance from Poison, so the forced arts and their skills must stand in the same order.
    if (Index(art) < Setting::ARTS_NUM) {
      setup.arts.push_back(art);
    } else {
      setup.skills.push_back(Offset(Skill::Poison, Index(art) - Index(Arts::ForcePoison)));
    }
    // Added last, so that the test's own monsters keep their indexes from 0.
    setup.monsters.push_back(Dummy({13, 1}));  // so that the floor is never cleared
    StartFloor(setup);
    // Without defence, the damage can be read directly as the power of the art.
    for (Enemy* enemy : Game().enemies) enemy->enemyData.deffense = {};
  }
};

class EveryArt : public ArtsTest, public testing::WithParamInterface<Arts> {
 protected:
  void UseToCompletion(const FloorSetup& setup) {
    const Arts art = GetParam();
    Arm(art, setup);
    const int turn = Turn();
    Use(art);

    EXPECT_TRUE(Logged(ItemData(art).name + "を繰り出した"));
    ExpectTheTurnIsBack();
    EXPECT_TRUE(Game().player->IsEffectEnd());
    // Learnt arts take exactly one turn; for the forced ones the count is left open, as some are
    // free.
    if (Index(art) < Setting::ARTS_NUM) {
      EXPECT_EQ(Turn(), turn + 1);
    }
    ExpectEveryoneOnTheirOwnCell();
  }
};

TEST_P(EveryArt, EndsInACrowdAndAgainstAWall) {
  // Every other monster dies of the first hit, and the rest split.
  FloorSetup crowd{.facing = {1, 1}};
  // Fills two rings, 16 monsters in all. The kinds alternate: near the player the diagonals split
  // and the straight cells die, and one step further out it is the other way round.
  for (int distance : {1, 2}) {
    for (Cell step : AROUND) {
      const Cell cell = crowd.player + step * distance;
      crowd.monsters.push_back(step.IsDiagonal() == (distance == 1)
                                   ? Dummy(cell, Monster::Smog)
                                   : Dummy(cell, Monster::Slime, 1));
    }
  }
  UseToCompletion(crowd);
  // Facing the wall, with a monster at the side.
  UseToCompletion({.player = {1, 13}, .facing = {-1, 0}, .monsters = {Dummy({1, 12})}});
  // A single monster fills the corner ahead, so nothing can be passed or pushed.
  UseToCompletion({.player = {12, 13}, .monsters = {Dummy({13, 13})}});
}

INSTANTIATE_TEST_SUITE_P(, EveryArt, testing::ValuesIn(Values<Arts>()));

struct Victim {
  Cell cell;
  int damage = 0;
  // Takes the cell given above unless set, so a victim listed without it is expected not to move.
  Cell ends = cell;
};

struct Outcome {
  Arts art{};
  Cell player{7, 7};
  Cell facing{1, 0};
  std::vector<Victim> victims;
  // Like a victim, the player is expected to keep cell and facing unless the outcome says
  // otherwise.
  Cell playerEnds = player;
  Cell endsFacing = facing;
};

class ArtOutcomes : public ArtsTest {
 protected:
  // Each outcome gets a floor of its own, so no damage or position carries over to the next.
  void Expect(const std::vector<Outcome>& outcomes) {
    for (const Outcome& outcome : outcomes) {
      // The index comes from the distance between addresses, which works because outcome is a
      // reference into the vector.
      SCOPED_TRACE(testing::Message() << "case " << &outcome - outcomes.data());
      FloorSetup setup{.player = outcome.player, .facing = outcome.facing};
      for (const Victim& victim : outcome.victims)
        setup.monsters.push_back(Dummy(victim.cell, Monster::Wolf));
      Arm(outcome.art, setup);
      Use(outcome.art);

      // Victims were added in this order, so the same count finds each one's monster.
      for (int i = 0; const Victim& victim : outcome.victims) {
        EXPECT_EQ(Harm(i), victim.damage) << "monster " << i;
        EXPECT_EQ(Foe(i).toXY, victim.ends) << "monster " << i;
        ++i;
      }
      EXPECT_EQ(HeroCell(), outcome.playerEnds);
      EXPECT_EQ(HeroFacing(), outcome.endsFacing);
      ExpectEveryoneOnTheirOwnCell();
    }
  }
};

// clang-format off
TEST_F(ArtOutcomes, PatternsHitTheirCellsAndNoOthers) {
  // Victims with damage 0 stand just outside a pattern and must be spared. Some patterns depend on
  // who is there: Thrust does 200 to each of two in a row, but only 50 to one that stands alone on
  // the second cell.
  Expect({
      {.art = Arts::Three, .victims = {{{8, 7}, 100}, {{8, 6}, 100}, {{8, 8}, 100}, {{7, 8}, 0}}},
      {.art = Arts::Ice3, .facing = {1, 1},
       .victims = {{{8, 8}, 80}, {{8, 7}, 80}, {{7, 8}, 80}, {{8, 6}, 0}}},
      {.art = Arts::Eight, .victims = {{{6, 6}, 80}, {{7, 8}, 80}, {{9, 7}, 0}}},
      {.art = Arts::Thrust, .victims = {{{8, 7}, 200}, {{9, 7}, 200}, {{10, 7}, 0}}},
      {.art = Arts::Thrust, .victims = {{{9, 7}, 50}}},
      {.art = Arts::Fire, .victims = {{{8, 7}, 100}, {{8, 8}, 0}}},
      {.art = Arts::Beast, .victims = {{{8, 7}, 180}}},
      {.art = Arts::Plant, .victims = {{{8, 7}, 80}}},
      // Five strikes, 45 stronger for each that has landed.
      {.art = Arts::Clock, .victims = {{{8, 7}, 70}, {{7, 6}, 115}, {{6, 7}, 160}, {{8, 8}, 0}},
       .endsFacing = {-1, 0}},
  });
}

TEST_F(ArtOutcomes, DashesCutThroughARowHarderWithEachCell) {
  // A dash stops one cell past the last monster it cuts, as from 7 through 8 and 9 to 10, where
  // the second takes 160 instead of 100. With nobody ahead it is a single step, and against a wall
  // none.
  Expect({
      {.art = Arts::ThroughForward, .playerEnds = {8, 7}},
      {.art = Arts::ThroughForward, .victims = {{{8, 7}, 100}, {{9, 7}, 160}, {{11, 7}, 0}},
       .playerEnds = {10, 7}},
      {.art = Arts::ThroughRight, .facing = {0, 1}, .victims = {{{7, 8}, 100}, {{8, 8}, 160}},
       .playerEnds = {9, 8}, .endsFacing = {1, 0}},
      {.art = Arts::ThroughLeft, .facing = {1, 1}, .victims = {{{8, 8}, 100}},
       .playerEnds = {7, 9}, .endsFacing = {-1, 1}},
      {.art = Arts::ThroughLeft, .playerEnds = {8, 7}, .endsFacing = {0, 1}},
      {.art = Arts::ThroughRight, .player = {13, 7}},
      // Stopped by the wall on top of a monster, with only the starting cell free.
      {.art = Arts::ThroughForward, .player = {12, 13},
       .victims = {{{13, 13}, 100}, {{12, 12}, 0}, {{13, 12}, 0}}},
  });
}

TEST_F(ArtOutcomes, MovesGoThroughOrStrikeOnTheSpot) {
  // Arts are tried with the way free and blocked. HeadBreak, for one, does 100 and follows the
  // monster it pushes back, but does 250 on the spot when a monster or a wall behind leaves no
  // room to push.
  Expect({
      {.art = Arts::Back, .victims = {{{8, 7}, 50}}, .playerEnds = {6, 7}},
      {.art = Arts::Back, .victims = {{{8, 7}, 50}, {{6, 7}, 0}}},
      {.art = Arts::Forward, .victims = {{{9, 7}, 160}}, .playerEnds = {8, 7}},
      {.art = Arts::Forward, .victims = {{{8, 7}, 100}, {{9, 7}, 0}}},
      {.art = Arts::Forward3, .victims = {{{9, 8}, 135}, {{8, 8}, 0}}, .playerEnds = {8, 7}},
      {.art = Arts::Forward3, .victims = {{{8, 7}, 80}, {{8, 8}, 80}}},
      {.art = Arts::HeadBreak, .victims = {{{8, 7}, 100, {9, 7}}}, .playerEnds = {8, 7}},
      {.art = Arts::HeadBreak, .victims = {{{8, 7}, 250}, {{9, 7}, 0}}},
      {.art = Arts::HeadBreak, .player = {12, 7}, .victims = {{{13, 7}, 250}}},
      {.art = Arts::HeadBreak, .playerEnds = {8, 7}},
      {.art = Arts::Throw, .victims = {{{8, 7}, 100, {6, 7}}}, .endsFacing = {-1, 0}},
      // Thrown at the wall by a corner, it bounces to the one free cell.
      {.art = Arts::Throw, .player = {1, 1}, .victims = {{{2, 1}, 160, {1, 2}}},
       .endsFacing = {-1, 0}},
      {.art = Arts::Change, .victims = {{{8, 7}, 50, {7, 7}}}, .playerEnds = {8, 7},
       .endsFacing = {-1, 0}},
      {.art = Arts::Change, .playerEnds = {8, 7}, .endsFacing = {-1, 0}},
  });
}
// clang-format on

TEST_F(ArtsTest, AThrownMonsterHurtsTheOneItLandsOn) {
  Arm(Arts::Throw, {.monsters = {Dummy({8, 7}), Dummy({6, 7})}});
  Use(Arts::Throw);
  // Both take 160, where a throw onto a free cell does 100.
  EXPECT_EQ(Harm(0), 160);
  EXPECT_EQ(Harm(1), 160);
  // One of them keeps the cell and the other is moved next to it.
  EXPECT_EQ(GameUtil::CountCharacter({6, 7}), 1);
  EXPECT_TRUE(GameUtil::IsAround(Foe(0), Foe(1), 1));
}

TEST_F(ArtsTest, WhoeverIsLeftWithNowhereToStandIsWarped) {
  // The monster lands in the wall at {0, 1}. The only floor cells next to that are {1, 1}, where
  // the player stands, and {1, 2}, which is taken.
  Arm(Arts::Throw, {.player = {1, 1}, .monsters = {Dummy({2, 1}), Dummy({1, 2})}});
  Use(Arts::Throw);
  EXPECT_TRUE(Logged(Record().name + "はワープした"));
  EXPECT_FALSE(Foe().IsNearPlayer(4));

  // The dash ends in the corner {13, 13}, and the three floor cells around it are all taken. The
  // start at {11, 13} is free but too far away, so this time the player is warped.
  Arm(Arts::ThroughForward,
      {.player = {11, 13},
       .monsters = {Dummy({12, 13}), Dummy({13, 13}), Dummy({12, 12}), Dummy({13, 12})}});
  Use(Arts::ThroughForward);
  EXPECT_TRUE(Logged("ザルムはワープした"));
  ExpectEveryoneOnTheirOwnCell();
}

// A save may be made in any frame of an art, and what it left half done is dropped when it is
// taken up again. Whoever that leaves in a wall comes out of it at once; a monster left on a
// taken cell moves off it at its turn start, as it would have had the floor gone on.
TEST_F(ArtsTest, AMonsterThrownAtAWallAndSavedThereComesOutOfIt) {
  Arm(Arts::Throw, {.player = {1, 7}, .monsters = {Dummy({2, 7})}});
  BeginToUse(Arts::Throw);
  // Stops in the very frame in which the monster is inside the wall.
  RunUntil([&] { return Foe().toXY == Cell{0, 7}; });
  CloseAndContinue();
  ExpectEveryoneOnTheirOwnCell();
  EXPECT_TRUE(GameUtil::IsAround(Game().enemies.at(0)->toXY, {0, 7}, 1));
}

TEST_F(ArtsTest, AMonsterThatADashStoppedOnAndWasSavedWithMakesWayAtItsTurnStart) {
  Arm(Arts::ThroughForward, {.player = {12, 13}, .monsters = {Dummy({13, 13})}});
  BeginToUse(Arts::ThroughForward);
  // Stops while the player and the monster share the corner.
  RunUntil([&] { return HeroCell() == Cell{13, 13}; });
  CloseAndContinue();
  EXPECT_EQ(HeroCell(), (Cell{13, 13}));
  EXPECT_EQ(Game().enemies.at(0)->toXY, (Cell{13, 13}));

  // Ends the player's turn by hand, so that the monsters get theirs.
  Me().myTurn = false;
  Settle();
  EXPECT_EQ(HeroCell(), (Cell{13, 13}));
  ExpectEveryoneOnTheirOwnCell();
}

TEST_F(ArtsTest, ACopyThatThePlayerStepsOnGivesWay) {
  // The only room for the pushed monster's copy is the cell that it has left.
  Arm(Arts::HeadBreak,
      {.player = {11, 13},
       .monsters = {Dummy({12, 13}, Monster::Smog), Dummy({12, 12}), Dummy({13, 12})}});
  // The monster is pushed into the corner {13, 13}, so its copy appears at {12, 13} just as the
  // player follows there.
  Use(Arts::HeadBreak);
  EXPECT_TRUE(Logged("は分裂した"));
  EXPECT_EQ(HeroCell(), (Cell{12, 13}));
  ExpectEveryoneOnTheirOwnCell();
}

TEST_F(ArtsTest, StepStartlesNewNeighboursAndHiddenOnes) {
  // The step leads from {7, 7} to {8, 7}. The first monster becomes a neighbour only by it, while
  // the other two were neighbours before, one of them unseen.
  Arm(Arts::Step, {.monsters = {Dummy({9, 8}), Dummy({8, 8}), Dummy({8, 6})}});
  Record(0).name = "new";
  Record(1).name = "old";
  Record(2).name = "hidden";
  Record(2).isInvisivle = true;
  Use(Arts::Step);
  EXPECT_EQ(HeroCell(), (Cell{8, 7}));
  EXPECT_TRUE(Logged("newは怯んだ"));
  EXPECT_FALSE(Logged("oldは怯んだ"));
  EXPECT_TRUE(Logged("hiddenは怯んだ"));
  EXPECT_EQ(Hero().step, 1);
}

TEST_F(ArtsTest, AnElementalArtGainsFromASwordOfItsElement) {
  Arm(Arts::Fire3, {.monsters = {Dummy({8, 7})}}, 5, Sword::Galatine);
  Use(Arts::Fire3);
  // 125 * 135 / 100 is 168, as the division drops the fraction.
  EXPECT_EQ(Harm(), 125 * (80 + 55) / 100);
}

TEST_F(ArtsTest, AddAtackPunishesTheAfflicted) {
  Arm(Arts::AddAtack, {.monsters = {Dummy({8, 7}), Dummy({6, 7})}});
  Afflict(Record(1), BADSTATUS::Darkness, 9);
  Use(Arts::AddAtack);
  // Both are struck, but the afflicted one takes 155 instead of 30.
  EXPECT_EQ(Harm(0), 30);
  EXPECT_EQ(Harm(1), 155);
}

TEST_F(ArtsTest, PowerAndTumbleSometimesFailButNeverOnTheAfflictedOrFromHiding) {
  static constexpr int TRIES = 16;
  for (Arts art : {Arts::Power, Arts::Tumble}) {
    // Counts the uses that succeed on a new floor from a fixed seed. The preparation is repeated
    // before each use, so that its effect cannot run out in between.
    const auto successes = [&](const auto& prepare) {
      Arm(art, {.monsters = {Dummy({8, 7}, Monster::Slime, 5000)}});
      Random::Seed(1);
      int count = 0;
      for (int use = 0; use < TRIES; ++use) {
        // Empties the log, or a success of an earlier use would be counted again.
        Forget();
        prepare();
        Use(art);
        if (Logged(art == Arts::Power ? "のダメージ" : "は体勢を完全に崩されて")) ++count;
      }
      return count;
    };
    EXPECT_THAT(successes([] {}), testing::AllOf(testing::Gt(6), testing::Lt(TRIES)));
    EXPECT_EQ(successes([this] { Hero().sneak = 3; }), TRIES);
    EXPECT_EQ(successes([this] { Afflict(Record(), BADSTATUS::Darkness, 9); }), TRIES);
    // Covers the last series alone, as each starts a new floor. 16 uses of Power make 3280, which
    // the monster's 5000 outlasts.
    EXPECT_EQ(Harm(), TRIES * (art == Arts::Power ? 205 : 50));
  }
}

TEST_F(ArtsTest, EasyHealsAndStatusCuresOnlyOnAKill) {
  // The monster outlives the first use and dies of the second, which alone heals.
  Arm(Arts::Easy, {.monsters = {Dummy({8, 7}, Monster::Slime, 100)}});
  Hero().hp = 10;
  Use(Arts::Easy);
  EXPECT_FALSE(Logged("回復した"));
  Use(Arts::Easy);
  EXPECT_TRUE(Logged("125回復した"));

  Arm(Arts::Status, {.monsters = {Dummy({8, 7}, Monster::Slime, 200)}});
  Afflict(Hero(), BADSTATUS::Darkness, 9);
  Use(Arts::Status);
  // 145 of 200 leaves it alive, so the darkness stays; the second hit kills.
  EXPECT_EQ(Harm(), 145);
  EXPECT_TRUE(Hero().Darkness());
  // Lowered so that the cure can be seen to fill the resistances again too.
  Hero().resist.fill(0);
  Use(Arts::Status);
  EXPECT_TRUE(Hero().IsNormal());
  EXPECT_EQ(Hero().resist, Hero().maxResist);
}

TEST_F(ArtsTest, GuardThroughIgnoresDefenceAndSplitsNothing) {
  Arm(Arts::GuardThrough, {.monsters = {Dummy({8, 7}, Monster::Smog)}});
  // The art must pass over this defence without changing it. A Smog would otherwise split when
  // hit.
  Record().deffense.fill(90);
  Use(Arts::GuardThrough);
  EXPECT_EQ(Harm(), 80);
  EXPECT_EQ(Record().deffense[ATTR::Physics], 90);
  EXPECT_FALSE(Logged("は分裂した"));
}

TEST_F(ArtsTest, SomeArtsDrawOnThePlayersState) {
  // Each damage is the art's own power plus what the player's state adds. With 5 of 12 MP, MpHigh
  // gains 10, or 2 for each point left, and MpLow 28, or 4 for each point missing.
  for (const auto& [art, damage] : {std::pair{Arts::Angry, 40 + 80},
                                    {Arts::LpLow, 60 + 60},
                                    {Arts::MpHigh, 70 + 10},
                                    {Arts::MpLow, 40 + 28}}) {
    Arm(art, {.monsters = {Dummy({8, 7})}});
    Hero().hp -= 200;
    Hero().lp -= 2;
    Hero().mp = 5;  // of 12
    Use(art);
    EXPECT_EQ(Harm(), damage) << Index(art);
  }
}

TEST_F(ArtsTest, AStatusArtAddsItsExtraPowerToTheWeaponsStrength) {
  // The sword attacks for 135 and carries poison 15.
  Arm(Arts::Poison, {.monsters = {Dummy({8, 7})}}, 5, Sword::Mistilteinn);
  Use(Arts::Poison);
  // 135 * 80 / 100 is 108. The 45 taken off the poison resistance are the sword's 15 and 30 from
  // the art.
  EXPECT_EQ(Harm(), 108);
  EXPECT_EQ(Record().resist, (BadStatusArray{55, 100, 100, 100, 100, 100}));

  Arm(Arts::SealAround, {.monsters = {Dummy({6, 6})}}, 5, Sword::Mistilteinn);
  Use(Arts::SealAround);
  // 135 * 50 / 100 is 67 without its fraction. The sword still takes its 15 off poison, while the
  // art takes 18 off another resistance.
  EXPECT_EQ(Harm(), 67);
  EXPECT_EQ(Record().resist, (BadStatusArray{85, 100, 100, 82, 100, 100}));
}

TEST_F(ArtsTest, DoubleStrikesMoreOftenWithDex) {
  // Each strike does 40, so the total tells their number.
  for (const auto& [dex, strikes] : {std::pair{6, 3}, {10, 4}}) {
    Arm(Arts::Double, {.monsters = {Dummy({8, 7})}}, dex);
    Use(Arts::Double);
    EXPECT_EQ(Harm(), 40 * strikes);
  }
}

TEST_F(ArtsTest, DanceGrowsWithEachHitAndStartsAfreshNextTime) {
  FloorSetup ring;
  for (Cell step : AROUND) ring.monsters.push_back(Dummy(ring.player + step));
  Arm(Arts::Dance, ring, 3);
  Use(Arts::Dance);
  Use(Arts::Dance);

  int total = 0;
  // Adds up all eight, so that it does not matter which monster is struck first.
  for (int i = 0; i < 8; ++i) total += Harm(i);
  // The extra steps 0 to 7 add up to 28, so one dance does 640 + 448 = 1088. Had the growth
  // carried over into the second dance, the total would be higher than twice that.
  EXPECT_EQ(total, 2 * (8 * 80 + 28 * 16));  // eight strikes, each 16 above the last
}

TEST_F(ArtsTest, AForcedStatusIsFreeExceptForStone) {
  Arm(Arts::ForcePoison, {});
  const int turn = Turn();
  // The second use sets the poison to 3 turns again instead of adding to it, and the turn count
  // stands still both times.
  for (int use = 0; use < 2; ++use) {
    Use(Arts::ForcePoison);
    EXPECT_EQ(Hero().badstatus[BADSTATUS::Poison].turn, 3);
    EXPECT_EQ(Turn(), turn);
  }

  Arm(Arts::ForceStone, {});
  Use(Arts::ForceStone);
  EXPECT_TRUE(Logged("ザルムは石化状態になった"));
  EXPECT_GT(Turn(), turn);
}

}  // namespace
}  // namespace kelvantor
