/*
 * Follows monsters' specials from the choice to their last effect: damage, lost resistance, moved
 * characters, stolen things and the shields that answer them. Simple cases are rows of Outcome,
 * which Expect plays on a fresh floor for one turn. The longer tests build their own floor, and
 * some cut in while a special is running to see that it ends properly. Foe and Record keep the
 * order of the setup even after monsters have left the list of enemies, so an index stays with its
 * monster.
 */
#include <algorithm>
#include <optional>

#include "enemies/monster_test.h"
#include "engine/game_util.h"

namespace kelvantor {
namespace {

// One special used on the player, and what comes of it.
struct Outcome {
  Special special;
  Monster kind;
  int distance;
  int damage;  // 0 for none
  std::string_view message{};
  std::optional<Shield> shield{};
  std::optional<BADSTATUS> heroStatus{};
};

class Specials : public MonsterTest {
 protected:
  // Starts a new floor, so rows don't affect one another, and leaves it standing, so a test can go
  // on to check cells and records. The status has to come after Face, which makes the player anew.
  void Expect(const Outcome& row) {
    SCOPED_TRACE(Cat(ItemData(row.special).name, ": ", row.message));
    FloorSetup floor{.monsters = {Using(row.special, row.kind, Right(row.distance))}};
    if (row.shield) floor.items = {Worn(*row.shield)};
    Face(floor);
    if (row.heroStatus) Afflict(Hero(), *row.heroStatus);

    PassTurn();
    EXPECT_TRUE(Logged(ItemData(row.special).name));
    // A row without damage must not hit the player at all. HeroWasHit also asks for the sound of a
    // blow, because messages about lost resistance name the player too.
    EXPECT_TRUE(row.damage > 0 ? HeroTook(row.damage) : !HeroWasHit()) << Game().JoinedMessages();
    EXPECT_TRUE(Logged(row.message)) << Game().JoinedMessages();
    EXPECT_TRUE(Foe().IsEffectEnd());
  }

  std::vector<std::string> CarriedNames() {
    std::vector<std::string> names;
    for (const ItemData& item : Hero().itemList) names.push_back(item.name);
    return names;
  }
};

TEST_F(Specials, ArrowsAndSpellsDealTheirShareOfTheMonstersPower) {
  // Specials of one monster can be compared: Explosion deals about four fifths of FireBurn (229 to
  // 286), and IceWhirl the same share of IceWall (242 to 303).
  const Outcome rows[] = {
      {Special::WindArrow, Monster::Pixie, 5, 96, "ピクシーは風の矢を使った"},
      // Kyte stops 45% of a physical blow, but only 15% of fire.
      {Special::FireArrow2, Monster::Slime, 2, 122, "", Shield::Kyte},
      {Special::FireBreath, Monster::Dragon, 5, 170},
      {Special::WindBlast, Monster::Dragon, 3, 120},
      {Special::FireBurn, Monster::Lucifer, 1, 286},
      {Special::Explosion, Monster::Lucifer, 3, 229},
      {Special::IceWall, Monster::Hel, 1, 303},
      {Special::IceWhirl, Monster::Hel, 2, 242},
      {Special::Thunder, Monster::Wyvern, 3, 146},
      {Special::ThunderHammer, Monster::Bastet, 1, 310},
  };
  for (const Outcome& row : rows) Expect(row);
}

TEST_F(Specials, SongsGazesFogsAndPumpkinsWearResistanceDown) {
  // Specials listed twice show the two sides of a status. A healthy player loses resistance; one
  // who already has the status is hurt instead, by 297 for Randam, or hurt more, 108 instead of 70
  // for Pumpkin.
  const Outcome rows[] = {
      {Special::Song2, Monster::Undine, 3, 0, "石化耐性が30減少した"},
      {Special::Howl4, Monster::Fenrir, 3, 0, "災厄耐性が50減少した"},
      {Special::EvilEye2, Monster::EvilEye, 3, 0, "耐性が40減少した"},
      {Special::Randam, Monster::Faun, 3, 0, "封印耐性が20減少した"},
      {Special::Randam, Monster::Faun, 3, 297, "", Shield::Tower, BADSTATUS::Seal},
      {Special::DarknessFog, Monster::Goblin, 3, 0, "暗闇耐性が20減少した"},
      {Special::Pumpkin, Monster::UnripePumpkin, 3, 70, "混乱耐性が20減少した", Shield::Round},
      {Special::Pumpkin, Monster::UnripePumpkin, 3, 108, "", Shield::Round, BADSTATUS::Confusion},
  };
  for (const Outcome& row : rows) Expect(row);
}

TEST_F(Specials, ShieldsBlockTheirFamiliesAtTheRightDistance) {
  // Shields listed twice are tried on both sides of their limit: Duban stops a howl from two cells
  // but not from one, Scutum a fog from one cell but not from two.
  const Outcome rows[] = {
      {Special::Howl, Monster::Wolf, 2, 0, "ザルムは盾の効果で遠吠えを防いだ", Shield::Duban},
      {Special::Howl, Monster::Wolf, 1, 0, "災厄耐性が20減少した", Shield::Duban},
      {Special::PoisonFog, Monster::Lamia, 1, 0, "盾の効果で毒霧を防いだ", Shield::Scutum},
      {Special::PoisonFog, Monster::Lamia, 2, 0, "猛毒耐性が20減少した", Shield::Scutum},
      {Special::Song, Monster::Mermaid, 2, 0, "ザルムの石化耐性", Shield::Prydwen},
      {Special::EvilEye, Monster::GreenEvilEye, 1, 0, "ザルムの", Shield::Mirror},
      {Special::Pumpkin, Monster::UnripePumpkin, 2, 64, "盾の効果で混乱を防いだ", Shield::Judas},
      {Special::Inhale, Monster::Rafflesia, 3, 0, "盾の効果で吸い寄せを防いだ", Shield::Ajax},
      {Special::DrainMp3, Monster::Lilin, 1, 0, "ザルムのＭＰが4減少した", Shield::Evalach},
      // A petrified player has 75% defence, and a shield of stone.
      {Special::Inhale, Monster::Rafflesia, 2, 41, "", Shield::Ajax, BADSTATUS::Stone},
  };
  for (const Outcome& row : rows) Expect(row);
}

TEST_F(Specials, ArrowTakesAsLongFromEverySide) {
  Face({.monsters = {Using(Special::WindArrow, Monster::Slime, Right(5))}});
  for (const Cell side : AROUND) {
    // Ends the previous shot, so that CanAttack chooses again from the new side.
    Foe().TurnEnd();
    Foe().SnapTo(HOME + side * 5);
    // Eight arrows land in this test, and the player must outlive them.
    Hero().hp = Hero().maxHp;
    // The choice has to come first, since Attack carries out what CanAttack has picked. The attack
    // is driven by hand from here on, one AttackAfter for each frame, so diagonal and straight
    // shots can be compared exactly.
    ASSERT_TRUE(Foe().CanAttack() && Foe().Attack());
    int frames = 1;
    while (!Foe().AttackAfter()) ++frames;
    EXPECT_EQ(frames, 37);
  }
}

TEST_F(Specials, DashRunsThroughThePlayerUnlessFinStopsIt) {
  Expect({Special::ThunderDash, Monster::ThunderBird, 2, 124, "混乱耐性が30減少した"});
  // The dash covers six cells, from 2 on the right to 4 on the left.
  EXPECT_EQ(Foe().toXY, Right(-4));
  EXPECT_TRUE(Foe().IsShown());

  // Here the dash runs out of floor and ends in the corner behind the player, three cells on.
  Face({.player = {2, 2}, .monsters = {{Monster::ThunderBird, {4, 4}}}});
  PassTurn();
  EXPECT_EQ(Foe().toXY, (Cell{1, 1}));

  // Fin halves the 124, stops the monster in front of the player and poisons it.
  Expect({Special::ThunderDash, Monster::ThunderBird, 5, 62, "貫通を防いだ", Shield::Fin});
  EXPECT_EQ(Foe().toXY, Right(1));
  EXPECT_TRUE(Record().Poison());
}

TEST_F(Specials, PullAndChargeHitHarderFromAfar) {
  Expect({Special::Inhale, Monster::Rafflesia, 3, 153});
  // The player is dragged from HOME to the cell just before the monster at Right(3).
  EXPECT_EQ(HeroCell(), Right(2));

  Expect({Special::Charge, Monster::Bonnacon, 5, 209});
  EXPECT_EQ(Foe().toXY, Right(1));
}

TEST_F(Specials, KnockBackCarriesThePlayerFiveCellsOrIntoAMonster) {
  Expect({Special::Rejection, Monster::Bonnacon, 1, 116});
  EXPECT_EQ(HeroCell(), Right(-5));
  // The monster follows its blow into the cell that the player has left.
  EXPECT_EQ(Foe().toXY, HOME);

  Face({.monsters = {{Monster::Bonnacon, Right(1)}, Dummy(Right(-3))}});
  PassTurn();
  // The dummy at Right(-3) stops the flight one cell short and is hurt by the collision.
  EXPECT_EQ(HeroCell(), Right(-2));
  EXPECT_EQ(Record(1).hp, 1000 - 150);

  Expect({Special::Rejection, Monster::Bonnacon, 1, 75, "弾き飛ばしを防いだ", Shield::Pavise});
  EXPECT_EQ(HeroCell(), HOME);
  EXPECT_EQ(Foe().toXY, Right(1));
}

TEST_F(Specials, CorneredPlayerIsKnockedOutTheWayTheMonsterCame) {
  // Behind the player are walls, and the two dummies close the other cells. The only way out is
  // through the monster's own cell, so the two change places and the player flies on to x = 1 + 5.
  Face({.player = {1, 1}, .monsters = {{Monster::Bonnacon, {2, 1}}, Dummy({1, 2}), Dummy({2, 2})}});
  PassTurn();
  EXPECT_EQ(HeroCell(), (Cell{6, 1}));
  EXPECT_EQ(Foe().toXY, (Cell{1, 1}));
}

TEST_F(Specials, HeavyBlowMissesOnlyAFitPlayer) {
  Face({.monsters = {Using(Special::PowerAttack, Monster::Gozuki, Right(1))}});
  // At this value the blow misses a player without a status, while an afflicted one is hit all the
  // same.
  Record().specialList.front().value = 0;
  PassTurn();
  EXPECT_TRUE(Logged("牛頭鬼の攻撃は外れた"));

  Afflict(Hero(), BADSTATUS::Seal);
  PassTurn();
  EXPECT_TRUE(HeroTook(256));
}

TEST_F(Specials, MandrakeBurstsBelowHalfItsHp) {
  Face({.monsters = {{Monster::Mandragora, Right(1)}, Dummy(Right(2), 120), Dummy(Right(3))},
        .items = {Worn(Shield::Tower)}});
  // 140 is exactly half and not yet low enough; 139 sets off the burst.
  Record().hp = 140;
  PassTurn();
  EXPECT_TRUE(Foe().IsAlive());

  Record().hp = 139;
  PassTurn();
  EXPECT_TRUE(Logged("マンドラゴラは悲痛な叫び声と共に破裂した"));
  EXPECT_TRUE(HeroTook(120));
  // The burst reaches one cell. It fells the dummy beside it, whose 120 HP equal the damage, and
  // spares the one two cells away.
  EXPECT_EQ(Game().enemies, std::vector{&Foe(2)});
  EXPECT_EQ(Record(2).hp, 1000);
  EXPECT_TRUE(Earned(Medal::Bomb));
  EXPECT_TRUE(Sound().seOn);
}

// The copies that one burst splits off do not see one another, so three smogs whose only free
// neighbour is the burst's corner all split into it, and stay there until the next turn starts.
// A save made on the player's turn holds all three on that cell, and the run goes on from it:
// they move off it when their turn starts.
TEST_F(Specials, CopiesThatOneBurstPilesOnACellAreSavedAndTakenUpAgain) {
  FloorSetup corner{.monsters = {Using(Special::Shout, Monster::Mandragora, {1, 1})}};
  for (const Cell cell : {Cell{2, 1}, Cell{1, 2}, Cell{2, 2}}) {
    // Takes over the dummy's edited record and changes only the kind, so the smogs survive the
    // burst and split.
    MonsterSetup smog = Dummy(cell);
    smog.kind = Monster::Smog;
    corner.monsters.push_back(smog);
  }
  // These five fill the remaining cells round the smogs, so that the corner is the only one free.
  for (const Cell cell : {Cell{3, 1}, Cell{3, 2}, Cell{3, 3}, Cell{1, 3}, Cell{2, 3}}) {
    corner.monsters.push_back(Dummy(cell));
  }
  Face(corner);
  Record().hp = 1;
  PassTurn();
  Step();  // the copies join the list
  const auto inTheCorner = [] {
    return std::ranges::count_if(Game().enemies, [](const Enemy* monster) {
      // The burst monster's body may still lie in the corner while it fades, hence the check for
      // life.
      return monster->IsAlive() && monster->toXY == Cell{1, 1};
    });
  };
  ASSERT_EQ(inTheCorner(), 3);

  CloseAndContinue();
  // Three smogs, five dummies and three copies; the monster that burst is gone.
  EXPECT_EQ(Game().enemies.size(), 11);
  EXPECT_EQ(inTheCorner(), 3);

  PassTurn();
  for (const Enemy* monster : Game().enemies) {
    EXPECT_EQ(GameUtil::CountCharacter(monster->toXY), 1)
        << monster->toXY.x << ',' << monster->toXY.y;
  }
}

TEST_F(Specials, AigisWidensTheBurstAndSparesThePlayer) {
  // With this shield the burst reaches three cells, to Right(4), instead of one.
  Face({.monsters = {{Monster::Mandragora, Right(1)}, Dummy(Right(4)), Dummy(Right(5))},
        .items = {Worn(Shield::Aigis)}});
  Record().hp = 1;
  // Given for four turns, so its absence after a single turn is the shield's doing and not the
  // passing of time.
  Afflict(Hero(), BADSTATUS::Calamity, 4);
  PassTurn();
  EXPECT_FALSE(HeroWasHit());
  EXPECT_FALSE(Hero().Calamity());
  EXPECT_EQ(Record(1).hp, 880);
  EXPECT_EQ(Record(2).hp, 1000);
  EXPECT_FALSE(Earned(Medal::Bomb));
}

TEST_F(Specials, WoundedMermaidScattersEveryoneUnlessPrydwenHolds) {
  for (const bool isShielded : {false, true}) {
    FloorSetup floor{.monsters = {{Monster::Mermaid, {1, 1}}, Dummy({13, 13})}};
    if (isShielded) floor.items = {Worn(Shield::Prydwen)};
    Face(floor);
    // The slightest wound is enough to bring on the wave.
    Foe().LoseHp(1);
    PassTurn();
    EXPECT_TRUE(Logged("マーメイドは大津波を起こした"));
    // The wave moves people at random. The seed set by Face keeps the result the same on each run,
    // so nobody lands on the old cell by chance.
    EXPECT_EQ(HeroCell() == HOME, isShielded);
    EXPECT_EQ(Foe(1).toXY == (Cell{13, 13}), isShielded);
  }
}

TEST_F(Specials, PrydwenTurnsASongOnTheSingerAndItsAudience) {
  // The song turns back on the singer and reaches three cells from it: Right(4) is caught,
  // Right(5) is not.
  Face({.monsters = {Using(Special::Song, Monster::Mermaid, Right(1)), Dummy(Right(4)),
                     Dummy(Right(5))},
        .items = {Worn(Shield::Prydwen)}});
  PassTurn();
  EXPECT_TRUE(Record(0).Stone() && Record(1).Stone());
  EXPECT_FALSE(Record(2).Stone());
  EXPECT_TRUE(Earned(Medal::Mermaid));
}

TEST_F(Specials, MirrorTurnsAGazeOnTheGazersNeighbours) {
  Face({.monsters = {Using(Special::EvilEye, Monster::DemonsEye, Right(2)), Dummy(Right(3))},
        .items = {Worn(Shield::Mirror)}});
  Record(0).resist.fill(100);
  PassTurn();
  // Six resistances of 100 make 600. The sum is checked because it doesn't matter which of them
  // the gaze wears down.
  EXPECT_EQ(GameUtil::Total(Record(0).resist), 600 - 60);
  EXPECT_FALSE(Record(1).IsNormal());
  EXPECT_TRUE(Earned(Medal::EvilEye));
}

TEST_F(Specials, AchillesTurnsTheStrangeSongIntoHealing) {
  Face({.monsters = {Using(Special::Randam, Monster::Faun, Right(3))},
        .items = {Worn(Shield::Achilles)}});
  Afflict(Hero(), BADSTATUS::Seal);
  Hero().hp = 1;
  PassTurn();
  // The 297 that the song would have taken from a sealed player, plus the 82 healed in a turn.
  EXPECT_EQ(Hero().hp, 1 + 297 + 82);
  EXPECT_TRUE(Earned(Medal::Healer));
}

TEST_F(Specials, FogCatchesTheMonstersInFrontButNotThoseBeside) {
  // The monster at {10, 7} looks left. {9, 8} lies diagonally before it and is poisoned; {10, 8}
  // is level with it and stays clear.
  Face({.monsters = {Using(Special::PoisonFog, Monster::Lamia, Right(3)), Dummy({9, 8}),
                     Dummy({10, 8})}});
  PassTurn();
  EXPECT_TRUE(Record(1).Poison());
  EXPECT_FALSE(Record(2).Poison());
}

TEST_F(Specials, HealingMendsTheLivingAndKillsAGhost) {
  Face({.monsters = {{Monster::Pixie, {2, 3}}, Dummy({1, 3}), Dummy({2, 2})}});
  // Only the first patient becomes a Beast, and it is mended up to its full 1000. The other keeps
  // the type from Dummy, to which healing is harmful, and its 120 HP don't outlast it.
  Record(1).type = MONSTER_TYPE::Beast;
  Record(1).hp = 900;
  Record(2).hp = 120;
  PassTurn();
  EXPECT_TRUE(Logged("スライムのＨＰが100回復した"));
  EXPECT_EQ(Foe().direction, (Cell{-1, 0}));

  PassTurn();
  EXPECT_FALSE(Foe(2).IsAlive());
  EXPECT_TRUE(Earned(Medal::BadHeal2));
}

TEST_F(Specials, HealingComesToNothingWhenThePatientHasFallen) {
  Face({.monsters = {{Monster::Pixie, {2, 3}}, Dummy({1, 3})}});
  Record(1).hp = 1;
  StartMonstersTurn();
  RunUntil([this] { return Foe().isAttacking; });
  // The patient falls after the healer has begun. The healing must then neither raise it nor count
  // as a second kill.
  Foe(1).LoseHp(1);
  Settle();
  EXPECT_EQ(Game().floorData.defeated, 1);
  EXPECT_FALSE(Earned(Medal::BadHeal2));
}

TEST_F(Specials, AttackerThatFallsHalfwayLandsNothingAndLeavesNothingBehind) {
  const std::pair<Special, int> rows[] = {
      {Special::FireArrow, 5}, {Special::FireBreath, 5}, {Special::FireDash, 3},
      {Special::Pumpkin, 3},   {Special::Thunder, 3},    {Special::Shout, 1},
      {Special::DrainMp, 1},   {Special::Rejection, 1},
  };
  for (const auto& [special, distance] : rows) {
    SCOPED_TRACE(ItemData(special).name);
    Face({.monsters = {Using(special, Monster::Slime, Right(distance)), Dummy({1, 1})}});
    Record().hp = 1;
    StartMonstersTurn();
    RunUntil([this] { return Foe().isAttacking; });
    // Far enough in for the special to be under way, but before it has landed.
    Step(3);
    // Kept before the monster falls, so that the thrown object can still be checked afterwards. It
    // is null for specials that throw nothing.
    const SceneObject* thrown = Foe().throwingObject;
    Foe().LoseHp(1);
    Settle();

    EXPECT_EQ(Turn(), 1);
    EXPECT_FALSE(HeroWasHit());
    EXPECT_EQ(Game().floorData.defeated, 1);
    EXPECT_TRUE(Foe().IsEffectEnd());
    EXPECT_TRUE(!thrown || thrown->IsDestroyed());
    EXPECT_EQ(Foe().scale, 1);
  }
}

TEST_F(Specials, CurseTakesAbilitiesUntilNoneAreLeft) {
  Face({.monsters = {Using(Special::Curse2, Monster::Grudge, Right(1))},
        .arts = {Arts::Three, Arts::Eight},
        .magic = {Magic::Heal1}});
  // The curse needs a sealed player, so the seal has to last through all three turns.
  Afflict(Hero(), BADSTATUS::Seal, 4);
  PassTurn();
  // Two of the three abilities go in the first turn and the last in the second. With none left to
  // take, the third turn costs HP.
  EXPECT_EQ(Hero().artsList.size() + Hero().magicList.size(), 1);
  PassTurn();
  EXPECT_TRUE(Hero().artsList.empty() && Hero().magicList.empty());
  EXPECT_TRUE(Logged(Cat("魔法「", ItemData(Magic::Heal1).name, "」を忘れてしまった")));
  PassTurn();
  EXPECT_TRUE(HeroTook(145));
}

TEST_F(Specials, WhiteShieldTurnsACurseOnAllAroundThePlayer) {
  // The ghost and the first dummy touch the player and fall; the second dummy is two cells away
  // and lives.
  Face({.monsters = {{Monster::Ghost, Right(1)}, Dummy(Right(-1)), Dummy(Right(2))},
        .items = {Worn(Shield::White)},
        .arts = {Arts::Three}});
  Afflict(Hero(), BADSTATUS::Seal, 4);
  PassTurn();
  EXPECT_EQ(Game().enemies, std::vector{&Foe(2)});
  EXPECT_EQ(Hero().artsList.size(), 1);
  EXPECT_FALSE(Hero().Seal());
  EXPECT_TRUE(Earned(Medal::Curse));
}

TEST_F(Specials, HelpersComeToThePlayersFarSideAndNeverCall) {
  Face({.monsters = {{Monster::Dinosauroid, Right(2)}}});
  PassTurn();
  ASSERT_EQ(Game().enemies.size(), 3);
  EXPECT_FALSE(HeroWasHit());
  // Both helpers arrive in the column on the other side of the player and already face them.
  for (const Enemy* helper : {Game().enemies[1], Game().enemies[2]}) {
    EXPECT_EQ(helper->toXY.x, HOME.x - 1);
    EXPECT_EQ(helper->toXY + helper->direction, HOME);
  }

  PassTurn();
  EXPECT_EQ(Game().enemies.size(), 3);
  // A turn later the number of monsters is unchanged: the caller and its helpers strike instead of
  // calling again.
  EXPECT_TRUE(HeroTook(164));
}

TEST_F(Specials, CallBringsOnlyAsManyAsThereIsRoomFor) {
  // With the player in the corner, {2, 2} is the only free cell beside them, so a single helper
  // comes.
  Face({.player = {1, 1}, .monsters = {{Monster::Dinosauroid, {2, 1}}, Dummy({1, 2})}});
  PassTurn();
  EXPECT_EQ(Game().enemies.size(), 3);
  EXPECT_EQ(Record().specialList.front().value, 1);

  Record().canThroughWall = true;
  PassTurn();
  EXPECT_TRUE(Logged("しかし、誰もやってこなかった"));
  // A call that nobody answers doesn't use up this value.
  EXPECT_EQ(Record().specialList.front().value, 1);
}

TEST_F(Specials, ThiefTakesHeldThingsLastAndWarpsAway) {
  Face({.monsters = {Using(Special::Rob2, Monster::Gremlin, Right(1))},
        .items = {Worn(Sword::Long), ItemData(Potion::HpPotion), ItemData(Wand::Fire)}});
  Afflict(Hero(), BADSTATUS::Darkness, 4);
  PassTurn();
  // Two things go in one theft, and the potion and the wand are taken before the sword in the
  // player's hand.
  EXPECT_THAT(CarriedNames(), testing::ElementsAre("ロングソード"));
  EXPECT_FALSE(Foe().IsNearPlayer(4));

  // The thief has warped off, so it is put back to steal what is left.
  Foe().SnapTo(Right(1));
  PassTurn();
  EXPECT_TRUE(Logged("グレムリンはロングソードを盗んだ"));
  EXPECT_TRUE(Hero().currentSword.IsPlaceholder());
}

TEST_F(Specials, StolenCharmCostsTheShieldThatNeededIt) {
  Face({.monsters = {{Monster::Goblin, Right(1)}},
        .status = StatusArray{10, 4, 10, 10, 10, 10},
        .items = {Worn(Shield::Tower), ItemData(Ring::EquipEasierStr)}});
  Afflict(Hero(), BADSTATUS::Darkness);
  PassTurn();
  EXPECT_TRUE(Logged("装備条件を満たしていないためタワーシールドは使えなくなってしまった"));
  EXPECT_THAT(CarriedNames(), testing::ElementsAre("タワーシールド"));
  EXPECT_TRUE(Hero().currentShield.IsPlaceholder());
}

TEST_F(Specials, AncileKillsTheThiefAndRechargesWhatIsCarried) {
  Face({.monsters = {{Monster::Goblin, Right(1)}, Dummy({1, 1})},
        .items = {ItemData(Potion::HpPotion, 1), ItemData(Wand::Fire), Worn(Shield::Ancile)}});
  // Noted before the theft to show that recharging doesn't lift a full wand above its number,
  // while the potion goes from 1 to 2.
  const int fullWand = Hero().itemList[1].num;
  Afflict(Hero(), BADSTATUS::Darkness, 4);
  PassTurn();
  EXPECT_FALSE(Foe().IsAlive());
  EXPECT_EQ(Hero().itemList[0].num, 2);
  EXPECT_EQ(Hero().itemList[1].num, fullWand);
  EXPECT_FALSE(Hero().Darkness());
  EXPECT_TRUE(Earned(Medal::Rob));
}

TEST_F(Specials, DrainTakesMpThenLpThenLife) {
  Face({.monsters = {{Monster::Succubus, Right(1)}}});
  // Just enough for one step a turn: the first drain empties MP, the second takes an LP, and the
  // third, with one LP left, kills.
  Hero().mp = 5;
  Hero().lp = 2;
  PassTurn();
  EXPECT_TRUE(Logged("ザルムのＭＰが5減少した"));
  PassTurn();
  EXPECT_EQ(Hero().lp, 1);
  PassTurn();
  EXPECT_TRUE(Logged("ザルムはサキュバスに全てを吸い尽くされた"));
  EXPECT_EQ(Hero().hp, 0);
}

TEST_F(Specials, BeingDevouredWholeEndsTheRun) {
  Face({.monsters = {{Monster::Harpy, Right(1)}}});
  Hero().hp = Hero().maxHp = 20;
  Afflict(Hero(), BADSTATUS::Stone, 4);
  PassTurn();
  // The first bite takes 12 of the 20 maximum HP. The 8 that remain are less than another such
  // bite, so the next one ends the run.
  EXPECT_EQ(Hero().maxHp, 8);

  Settle();
  EXPECT_TRUE(Logged("ザルムはハーピーに食い尽くされた"));
  EXPECT_EQ(Hero().lp, 0);
}

}  // namespace
}  // namespace kelvantor
