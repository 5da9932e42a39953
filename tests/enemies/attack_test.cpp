/*
 * Checks when a monster decides to attack and what its plain blow then does. Tests build a floor
 * with Face, bend the records of player and monsters by hand, and either ask CanAttack directly or
 * let PassTurn play a whole monsters' turn. CanAttack leaves its choice in specialAttack, where it
 * stays until the turn ends, so a test that asks again under new conditions has to clear it first.
 * Outcomes are read from the message log, HP, resistances and cells.
 */
#include <optional>

#include "enemies/monster_test.h"

namespace kelvantor {
namespace {

using MonsterAttack = MonsterTest;

TEST_F(MonsterAttack, EachSpecialHasItsOwnConditions) {
  using enum BADSTATUS;
  struct Case {
    Special special;
    Cell from;  // seen from the player
    // Means that the special itself was picked. A monster next to the player may still strike a
    // plain blow when this is false.
    bool isChosen;
    std::optional<BADSTATUS> heroStatus;
    // Where the second monster stands, also seen from the player. Two cells off it blocks a
    // WindArrow from four cells but not a FireBreath. For a FireDash from two cells, -4 is the
    // landing cell, so a monster there forbids the dash and one at -5 does not.
    std::optional<Cell> other;
  };
  const Case cases[] = {
      {Special::Thunder, {3, -2}, true},
      {Special::Thunder, {4, 0}, false},
      {Special::FireBurn, {2, 0}, false},
      {Special::WindArrow, {-5, 5}, true},
      {Special::WindArrow, {6, 0}, false},
      {Special::WindArrow, {2, 1}, false},
      {Special::WindArrow, {4, 0}, false, {}, Cell{2, 0}},
      {Special::WindArrow2, {3, 0}, false},
      {Special::FireBreath, {4, 0}, true, {}, Cell{2, 0}},
      {Special::Song, {3, 0}, false, Stone},
      {Special::Howl, {3, 0}, false, Calamity},
      {Special::EvilEye, {3, 0}, false, Seal},
      {Special::PoisonFog, {3, 0}, true, Darkness},
      {Special::DarknessFog, {3, 0}, false, Darkness},
      {Special::PoisonFog, {3, 0}, false, Stone},
      {Special::FireDash, {5, 0}, true},
      {Special::FireDash, {2, 0}, false, {}, Cell{-4, 0}},
      {Special::FireDash, {2, 0}, true, {}, Cell{-5, 0}},
      {Special::Charge, {1, 0}, false},
      {Special::Inhale, {3, 3}, false, {}, Cell{1, 1}},
      {Special::Call, {2, 0}, false},
      {Special::Call2, {2, 0}, true},
      {Special::Curse, {1, 0}, false},
      {Special::Curse, {1, 0}, true, Seal},
      {Special::Rob, {1, 0}, false},
      {Special::Rob, {1, 0}, true, Darkness},
      {Special::DrainMp, {1, 0}, false, Stone},
      {Special::Eat, {1, 0}, false},
      {Special::Heal, {2, 0}, false, {}, Cell{3, 0}},
      {Special::Mushroom, {1, 0}, false},
      {Special::TidalWave, {1, 0}, false},
  };
  // One floor serves all the rows. The potion and the art give Rob and Curse something to take, so
  // their refusals come from the missing status and not from empty hands.
  Face({.monsters = {{Monster::Slime, Right(1)}, Dummy({1, 1})},
        .items = {ItemData(Potion::HpPotion)},
        .arts = {Arts::Three}});
  for (const Case& row : cases) {
    // Only the edit function of the setup is used here; its kind and cell are ignored. It replaces
    // the special left by the previous row.
    Using(row.special, Monster::Slime, {}).edit(Record());
    Foe(0).SnapTo(HOME + row.from);
    Foe(1).SnapTo(row.other ? HOME + *row.other : Cell{1, 2});
    // Without this, CanAttack would repeat the answer it gave for the previous row.
    Foe().specialAttack = Enemy::NOTHING_CHOSEN;
    Hero().badstatus = {};
    if (row.heroStatus) Afflict(Hero(), *row.heroStatus);

    Foe().CanAttack();
    EXPECT_EQ(Foe().specialAttack == 0, row.isChosen) << "case " << &row - cases;
  }
}

TEST_F(MonsterAttack, NoDashAtAPlayerWithTheirBackToTheWall) {
  Face({.player = {1, 7}, .monsters = {{Monster::ThunderBird, {4, 7}}}});
  EXPECT_FALSE(Foe().CanAttack());
}

// TurnEnd is what permits a new roll; further questions within a turn must repeat the first
// answer. Face seeds the random numbers, so the count, which may lie from 35 to 65, is the same on
// each run.
TEST_F(MonsterAttack, ChanceIsRolledOnceHoweverOftenTheMonsterIsAsked) {
  Face({.monsters = {{Monster::Wyvern, Right(3)}}});
  int chosen = 0;
  for (int turn = 0; turn < 100; ++turn) {
    const bool attacks = Foe().CanAttack();
    for (int again = 0; again < 3; ++again) ASSERT_EQ(Foe().CanAttack(), attacks);
    chosen += attacks ? 1 : 0;
    Foe().TurnEnd();
  }
  EXPECT_NEAR(chosen, 50, 15);
}

TEST_F(MonsterAttack, BlowWearsResistanceDownAndTheShieldAnswers) {
  Face({.monsters = {{Monster::PoisonSlime, Right(1)}}, .items = {Worn(Shield::Achilles)}});
  PassTurn();
  EXPECT_TRUE(Logged("ポイズンスライムの攻撃"));
  EXPECT_TRUE(HeroTook(75));
  EXPECT_TRUE(Logged("ザルムの猛毒耐性が20減少した"));
  EXPECT_EQ(Record().resist[BADSTATUS::Seal], 0);
  EXPECT_EQ(Foe().position, MovingObject::StandingPoint(Right(1)));
}

TEST_F(MonsterAttack, EachCounterShieldAnswersWithItsOwnStatus) {
  const std::pair<Shield, BADSTATUS> rows[] = {{Shield::Fin, BADSTATUS::Poison},
                                               {Shield::Aigis, BADSTATUS::Calamity},
                                               {Shield::Evalach, BADSTATUS::Confusion},
                                               {Shield::Achilles, BADSTATUS::Seal}};
  for (const auto& [shield, status] : rows) {
    Face({.monsters = {{Monster::Slime, Right(1)}}, .items = {Worn(shield)}});
    // With 100 points everywhere, the loss of 15 can't be hidden by a resistance that is already
    // at zero. Comparing the whole array below also shows that the other statuses stay at 100.
    Record().maxResist.fill(100);
    BadStatusArray expected = Record().resist = Record().maxResist;
    expected[status] -= 15;
    PassTurn();
    EXPECT_EQ(Record().resist, expected) << ItemData(shield).name;
  }
}

TEST_F(MonsterAttack, CorneredCasterDoesNothingUnlessItIsSealed) {
  Face({.monsters = {Using(Special::ThunderDash, Monster::ThunderBird, Right(1))}});
  EXPECT_FALSE(Foe().CanAttack());

  Afflict(Record(), BADSTATUS::Seal);
  PassTurn();
  EXPECT_TRUE(Logged("サンダーバードの攻撃"));
  EXPECT_TRUE(HeroTook(124));
  // The dash also deals 124 to a bare-armed player, so damage can't tell it from a plain blow. The
  // dash would have worn down confusion resistance, and this message shows that it didn't.
  EXPECT_FALSE(Logged("混乱耐性"));
}

TEST_F(MonsterAttack, SealedPlayerWithTheSkillIsSafeFromDistantSpecials) {
  Face({.monsters = {Using(Special::Thunder, Monster::Wyvern, Right(3))}, .skills = {Skill::Seal}});
  Afflict(Hero(), BADSTATUS::Seal);
  PassTurn();
  EXPECT_FALSE(HeroWasHit());
  EXPECT_EQ(Foe().toXY, Right(2));
}

TEST_F(MonsterAttack, ConfusedMonsterPrefersAVisibleNeighbourToThePlayer) {
  Face({.monsters = {{Monster::Slime, Right(1)}, Dummy(Right(2))}});
  // Three turns of confusion outlast both turns played here, so the second blow goes to the player
  // because the neighbour is unseen, not because the monster has recovered.
  Afflict(Record(), BADSTATUS::Confusion, 3);
  PassTurn();
  EXPECT_EQ(Record(1).hp, 1000 - 180);
  EXPECT_EQ(Game().systemData.maxDamage, 180);
  EXPECT_FALSE(HeroWasHit());

  Record(1).isInvisivle = true;
  PassTurn();
  EXPECT_TRUE(HeroTook(102));
}

TEST_F(MonsterAttack, CalamityDrawsTheBlowsOfThoseOutOfThePlayersReach) {
  Face({.monsters = {{Monster::Slime, Right(1)}, Dummy(Right(2)), {Monster::Slime, Right(3)}}});
  Afflict(Record(1), BADSTATUS::Calamity);
  PassTurn();
  EXPECT_TRUE(HeroTook(102));
  // Both slimes stand next to the afflicted dummy, yet it loses 180 just once: the near slime hits
  // the player, and only the far one turns on the dummy.
  EXPECT_EQ(Record(1).hp, 1000 - 180);
}

TEST_F(MonsterAttack, StunnedOrUnawareMonsterLeavesThePlayerAlone) {
  Face({.monsters = {{Monster::Slime, Right(1)}}});
  // Sets one flag, asks, and clears it again, so that each refusal has a single cause. The last
  // check, with no flag set, shows that the slime would otherwise attack.
  const auto attacksWhile = [this](auto& flag) {
    flag = 1;
    const bool attacks = Foe().CanAttack();
    flag = 0;
    return attacks;
  };
  EXPECT_FALSE(attacksWhile(Foe().statusStun));
  EXPECT_FALSE(attacksWhile(Hero().sneak));
  EXPECT_FALSE(attacksWhile(Hero().peace));
  EXPECT_TRUE(Foe().CanAttack());
}

TEST_F(MonsterAttack, BlindMonsterMetFaceToFaceIsATargetOnlyWhileItLives) {
  // The player is at HOME, far out of reach, so a yes from CanAttack can only be about the dummy.
  Face({.monsters = {{Monster::Slime, {2, 2}}, Dummy({3, 2})}});
  Foe(0).SetDirection({1, 0});
  Foe(1).SetDirection({-1, 0});
  Afflict(Record(1), BADSTATUS::Darkness);
  EXPECT_TRUE(Foe(0).CanAttack());

  Foe(1).LoseHp(1000);
  EXPECT_FALSE(Foe(0).CanAttack());
}

TEST_F(MonsterAttack, BrokenChoiceIsReportedAndEndsTheAttack) {
  Face({.monsters = {{Monster::Slime, Right(1)}}});
  // An index with no special behind it. AttackAfter must return true even so, or the turn would
  // wait for this monster without end.
  Foe().specialAttack = 5;
  EXPECT_TRUE(Foe().AttackAfter());
  // Reads the error flag and clears it in one go, since the error is expected here.
  EXPECT_TRUE(std::exchange(Game().player->errorHappen, false));
}

}  // namespace
}  // namespace kelvantor
