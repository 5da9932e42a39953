/*
 * Covers what LoseHp sets off: the size of the damage, the reactions of monsters that are hit, and
 * the rewards and counters when one falls. Many tests call LoseHp directly, without playing a
 * turn, so the player's blow or a monster's is told apart by playersTurn alone. Copies appear and
 * bodies vanish only as frames pass, which is why some tests step before they look at the list of
 * enemies.
 */
#include "enemies/monster_test.h"

namespace kelvantor {
namespace {

using MonsterDamage = MonsterTest;
using MonsterDefeat = MonsterTest;

TEST_F(MonsterDamage, CalamityAndFallingOutRaiseIt) {
  Face({.monsters = {Dummy(Right(3))}, .skills = {Skill::FallingOut}});
  const auto damageOf = [this](int value) {
    // HP is refilled before each blow, so the results don't depend on one another.
    Record().hp = 1000;
    Foe().LoseHp(value);
    return 1000 - Record().hp;
  };
  Foe().scapegoat = true;
  EXPECT_EQ(damageOf(10), 10);
  Afflict(Record(), BADSTATUS::Calamity);
  // Calamity adds half, and the fraction is dropped: 11 becomes 16.5 and then 16.
  EXPECT_EQ(damageOf(11), 16);

  Game().playersTurn = false;
  // Off the player's turn FallingOut adds the whole value again. The bonuses are summed, not
  // multiplied: 10 + 5 + 10 makes 25, where multiplying would make 30.
  EXPECT_EQ(damageOf(10), 25);
  Record().badstatus = {};
  EXPECT_EQ(damageOf(10), 20);
}

TEST_F(MonsterDamage, HitUnveilsAMonsterAndTurnsItToThePlayer) {
  Face({.monsters = {{Monster::Chamaeleon, Right(3)}}});
  EXPECT_FALSE(Foe().IsShown());
  Foe().LoseHp(5);
  EXPECT_TRUE(Foe().IsShown());
  EXPECT_TRUE(Logged("カメレオンは5のダメージを受けた"));
  EXPECT_EQ(Foe().direction, (Cell{-1, 0}));
}

TEST_F(MonsterDamage, BullEnduresALethalBlowFromHalfItsHp) {
  Face({.monsters = {{Monster::Gozuki, Right(3)}, {Monster::Gozuki, Right(4)}}});
  // 84 still counts as half and leaves the monster 1 HP; 83 is below it and the same blow kills.
  Record(0).hp = 84;
  Record(1).hp = 83;
  Foe(0).LoseHp(500);
  Foe(1).LoseHp(500);
  EXPECT_EQ(Record(0).hp, 1);
  EXPECT_EQ(Record(1).hp, 0);
  EXPECT_TRUE(Logged("牛頭鬼は死の寸前で踏みとどまった"));
}

TEST_F(MonsterDamage, WispSplitsUnlessAfflicted) {
  Face({.monsters = {{Monster::Smog, Right(3)}}});
  Foe().LoseHp(40);
  // The copy joins the list of enemies only when a frame passes.
  Step();
  ASSERT_EQ(Game().enemies.size(), 2);
  const Enemy& copy = *Game().enemies.back();
  EXPECT_EQ(copy.enemyData.hp, 200);
  EXPECT_EQ(Distance(copy.toXY, Right(3)), 1);
  EXPECT_TRUE(copy.IsShown());

  // Two hits that must not split: the first is told not to by its argument, the second falls on an
  // afflicted monster. One step then suffices to show that neither left a copy.
  Foe().LoseHp(1, true, /*wisp=*/false);
  Afflict(Record(), BADSTATUS::Seal);
  Foe().LoseHp(1);
  Step();
  EXPECT_EQ(Game().enemies.size(), 2);
}

TEST_F(MonsterDamage, ElitesReactToAHitEvenWhileAfflicted) {
  struct Row {
    Elite elite;
    int damage;
    std::string_view reaction;
  };
  // Reactions that any hit sets off get 1 damage; those that need a deadly blow get 999. The seal
  // would have silenced a wisp's split, but not these.
  const Row rows[] = {
      {Elite::Poison, 1, "は分裂した"},
      {Elite::Deffense, 1, "は分裂した"},
      {Elite::Mushroom, 1, "から胞子が噴き出した"},
      {Elite::Power, 999, "は死の寸前で踏みとどまった"},
      {Elite::Regenerate, 999, "は死の寸前で踏みとどまった"},
  };
  for (const Row& row : rows) {
    Face({.monsters = {{Monster::Slime, Right(1), row.elite}}});
    Afflict(Record(), BADSTATUS::Seal);
    Foe().LoseHp(row.damage);
    EXPECT_TRUE(Logged(row.reaction)) << Record().name;
  }
}

TEST_F(MonsterDamage, DyingMushroomStillSporesThePlayer) {
  Face({.monsters = {{Monster::Amanita, Right(1)}, Dummy({1, 1})}});
  Foe().LoseHp(999);
  EXPECT_TRUE(Logged("ベニテンから胞子が噴き出した"));
  EXPECT_TRUE(Logged("耐性が50減少した"));
}

TEST_F(MonsterDamage, SvalinTurnsSporesOnThePlayersOtherNeighbours) {
  // The first dummy touches the player but not the mushroom, the second touches the mushroom but
  // not the player. Only the first falls ill, so the shield spreads the spores round the player.
  Face({.monsters = {{Monster::Matango, Right(1)}, Dummy(Right(-1)), Dummy(Right(2))},
        .items = {Worn(Shield::Svalin)}});
  Foe().LoseHp(1);
  EXPECT_EQ(Hero().resist, Hero().maxResist);
  EXPECT_FALSE(Record(1).IsNormal());
  EXPECT_TRUE(Record(2).IsNormal());
  EXPECT_TRUE(Earned(Medal::Mushroom));
}

TEST_F(MonsterDamage, MushroomSporesTheMonsterThatStrikesIt) {
  Face({.monsters = {{Monster::Slime, Right(2)}, {Monster::Matango, Right(1)}}});
  // With no resistance left, the spores show as a status at once.
  Record(0).resist = {};
  Foe(1).scapegoat = true;
  PassTurn();
  EXPECT_FALSE(Record(0).IsNormal());
  EXPECT_FALSE(Logged("ザルムの"));
  EXPECT_TRUE(Earned(Medal::Mushroom));
}

TEST_F(MonsterDamage, TimeStopStoresItAndReleasesItAsThePlayersBlow) {
  Face({.monsters = {Dummy(Right(3), 100), {Monster::Slime, {1, 1}}}, .skills = {Skill::MpDrain}});
  Hero().mp = 0;
  Hero().stop = 2;
  Game().EnemiesStop();
  // While time stands still the blows are only stored. Together they make 110, more than the
  // dummy's 100 HP, but it keeps them all through the first turn and falls in the second.
  Foe().LoseHp(60);
  Foe().LoseHp(50);

  PassTurn();
  EXPECT_EQ(Record().hp, 100);
  EXPECT_EQ(Foe(1).toXY, (Cell{1, 1}));
  EXPECT_FALSE(Foe(1).animator.enabled);

  PassTurn();
  EXPECT_TRUE(Logged("スライムは110のダメージを受けた"));
  EXPECT_EQ(Hero().mp, 3);
  // The release comes after a monsters' turn, yet it counts as the player's kill, which is also
  // why MP is drained.
  EXPECT_EQ(Game().systemData.defeatedByNP, 0);
}

TEST_F(MonsterDefeat, IsCountedOnceHoweverOftenTheBodyIsHit) {
  Face({.monsters = {{Monster::Python, Right(1), Elite::Fire}, Dummy({1, 1})}});
  Foe().LoseHp(999);
  // Empties the log, so that the check below sees only what the second blow and the healing write.
  Forget();
  Foe().LoseHp(999);
  Foe().HealHp(10);
  EXPECT_FALSE(Logged("パイソン"));
  EXPECT_EQ(Record().hp, 0);

  const SystemData& system = Game().systemData;
  EXPECT_EQ(system.defeatedEnemies[Monster::Python], 1);
  EXPECT_EQ(system.defeatedElites[Monster::Python], 1);
  EXPECT_TRUE(system.eliteFound[Elite::Fire]);
}

// The fall changes nothing but the look: the body goes when it always went.
TEST_F(MonsterDefeat, FadesAwayInTheTimeBeforeItIsDestroyed) {
  Face({.monsters = {Dummy(Right(1)), Dummy({1, 1})}});
  Enemy& fallen = Foe();
  const float size = fallen.spriteRenderer.size;
  fallen.LoseHp(DUMMY_HP);
  std::vector<float> alphas;
  // Takes the alpha before each step. The ten values fall by a ninth at a time, from 1 through 8/9
  // to 0, so the body is fully clear in its last frame.
  while (!fallen.IsDestroyed()) {
    alphas.push_back(fallen.spriteRenderer.color.a);
    Step();
  }
  EXPECT_EQ(alphas.size(), 10);
  EXPECT_TRUE(std::ranges::is_sorted(alphas, std::greater{}));
  EXPECT_NEAR(alphas.at(1), 8.0F / 9, 1e-3);
  EXPECT_EQ(alphas.back(), 0);
  EXPECT_LT(fallen.spriteRenderer.size, size);
}

TEST_F(MonsterDefeat, RewardsFollowTheSkillsTheDistanceAndTheKiller) {
  struct Case {
    int distance;
    bool byPlayer;
    bool afflicted;
    int hp;
    int mp;
    int resist;
  };
  // The HP gains are 3.5, 4, 1 and 1.5 times 82, what the player heals in a turn. An afflicted
  // victim is worth 41 more, and resistance comes only from kills at distance 1. The last row is a
  // kill off the player's turn, the one that defeatedByNP counts.
  const Case cases[] = {
      {1, true, false, 287, 0, 70},
      {1, true, true, 328, 0, 70},
      {2, true, false, 82, 8, 0},
      {3, false, false, 123, 2, 0},
  };
  FloorSetup floor{.skills = {Skill::HpDrain, Skill::HpDrain2, Skill::MpDrain, Skill::MpDrain2,
                              Skill::FallingOut, Skill::Heartless}};
  // The first two dummies share a cell. That does no harm, as no frame passes and they are
  // addressed by index.
  for (const Case& row : cases) floor.monsters.push_back(Dummy(Right(row.distance), 1));
  Face(floor);

  int index = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(index);
    Hero().hp = 1;
    Hero().mp = 0;
    Hero().resist = {};
    Game().playersTurn = row.byPlayer;
    if (row.afflicted) Afflict(Record(index), BADSTATUS::Seal);
    Foe(index++).LoseHp(1);
    EXPECT_EQ(Hero().hp, 1 + row.hp);
    EXPECT_EQ(Hero().mp, row.mp);
    EXPECT_EQ(Hero().resist[BADSTATUS::Stone], row.resist);
  }
  EXPECT_EQ(Game().systemData.defeatedByNP, 1);
}

TEST_F(MonsterDefeat, PassesItsStatusesOnToItsNeighbours) {
  Face({.monsters = {Dummy(Right(3), 1), Dummy(Right(4)), Dummy(Right(5))},
        .skills = {Skill::Influence2}});
  // The status travels one cell and no further: the neighbour that catches it doesn't hand it on.
  Afflict(Record(), BADSTATUS::Poison);
  Foe().LoseHp(1);
  EXPECT_TRUE(Record(1).Poison());
  EXPECT_TRUE(Record(2).IsNormal());
}

TEST_F(MonsterDefeat, ByTheBladeStopsTimeForAPlayerWithoutAShield) {
  for (const bool hasShield : {false, true}) {
    // The dummy stands above the player, the way Face makes them look, so the attack meets it.
    FloorSetup floor{.monsters = {Dummy(HOME + Cell{0, -1}, 1), Dummy({1, 1})},
                     .skills = {Skill::Stop2}};
    if (hasShield) floor.items = {Worn(Shield::Heater)};
    Face(floor);
    Press("Attack");
    EXPECT_EQ(Hero().stop, hasShield ? 0 : 2);
  }
}

}  // namespace
}  // namespace kelvantor
