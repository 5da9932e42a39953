/*
 * Checks what potions restore, how long the player must wait between two of them, and what the
 * special ones do to hiding, time, life and the floor. Tests that need a worn-down player change
 * the hero after StartWith and before Use, since StartWith begins a new floor.
 */
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

using Potions = ItemTest;

// Hurt, drained and poisoned, with one resistance worn down and one raised almost to the limit.
void Batter(PlayerData& hero) {
  // An odd maximum makes the rounding visible: 30% of 535 is 160.5 and must heal 161, and half of
  // it is 267.5 and must heal 268.
  hero.maxHp = 535;
  hero.hp = 100;
  hero.mp = 1;
  hero.lp = 2;
  hero.badstatus[BADSTATUS::Poison].turn = 3;
  hero.resist[BADSTATUS::Stone] = 2;
  hero.resist[BADSTATUS::Seal] = 980;
}

TEST_F(Potions, RestoreWhatTheyPromise) {
  // The defaults repeat the state Batter leaves, so a case names only what its potion changes and
  // the rest is checked to stay as it was.
  struct Case {
    Potion potion;
    int hp = 100;
    int mp = 1;
    int lp = 2;
    bool poisoned = true;
    int stoneResist = 2;
    int sealResist = 980;
  };
  // A cure lifts the worn Stone resistance back to 24 but leaves the raised Seal at 980. The
  // stronger potions go past the normal value, and Seal then stops at 999.
  const std::vector<Case> cases{
      {.potion = Potion::HpPotion, .hp = 100 + 161},  // 160.5
      {.potion = Potion::HpPotion2, .hp = 100 + 268},
      {.potion = Potion::MpPotion, .mp = 1 + 29},
      {.potion = Potion::CureAll, .poisoned = false, .stoneResist = 24},
      {.potion = Potion::ResistAll, .stoneResist = 54, .sealResist = 999},
      {.potion = Potion::Elixir, .hp = 535, .mp = 58, .poisoned = false, .stoneResist = 24},
      {Potion::Ochimizu, 535, 58, 1, false, 74, 999},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(ItemData(expected.potion).name);
    StartWith(ItemData(expected.potion));
    Batter(Hero());
    Use(expected.potion);
    EXPECT_EQ(Hero().hp, expected.hp);
    EXPECT_EQ(Hero().mp, expected.mp);
    EXPECT_EQ(Hero().lp, expected.lp);
    EXPECT_EQ(Hero().Poison(), expected.poisoned);
    EXPECT_EQ(Hero().resist[BADSTATUS::Stone], expected.stoneResist);
    EXPECT_EQ(Hero().resist[BADSTATUS::Seal], expected.sealResist);
  }
}

TEST_F(Potions, AnElixirAnnouncesTheFullHpSkillOnlyWhenItFillsHp) {
  // One HP below the maximum of 530 is enough for the message; at 530 there is nothing to fill.
  for (const int hp : {529, 530}) {
    StartWith(ItemData(Potion::Elixir), {.skills = {Skill::HpMax}});
    Game().configData.skillMessage = true;
    Hero().hp = hp;
    Use(Potion::Elixir);
    EXPECT_EQ(Logged("」が発動した"), hp < 530);
  }
}

TEST_F(Potions, TheNextMustWaitThreeTurnsOrOneWithTheSkill) {
  Try(Potion::HpPotion);
  EXPECT_EQ(Hero().potion, 3);

  Try(Potion::HpPotion, {.skills = {Skill::Potion}});
  Press("Attack");
  Use(Potion::HpPotion);
  // One of three potions left proves that the second was drunk; a refusal would have left two.
  EXPECT_EQ(Hero().itemList.at(0).num, 1);
}

TEST_F(Potions, OneHidesThePlayerAndAnyOtherEndsThat) {
  // The Potion skill shortens the wait, so the Elixir can be drunk after a single step.
  Try(Potion::Sneak, {.items = {ItemData(Potion::Elixir, 1)}, .skills = {Skill::Potion}});
  Press("Up");
  EXPECT_EQ(Hero().sneak, 5);
  Use(Potion::Elixir);
  EXPECT_TRUE(Logged("隠密状態が解除された"));
}

TEST_F(Potions, StoppedTimeHoldsAllButTheAdjacentAtOnce) {
  // The dummy on (8, 8) touches the player diagonally and goes on moving, while the one two cells
  // away is held.
  Try(Potion::Stop, {.monsters = {Dummy({8, 8}), Dummy({9, 7})}});
  EXPECT_EQ(Hero().stop, 4);
  EXPECT_FALSE(Foe(0).enemyData.stop);
  EXPECT_TRUE(Foe(1).enemyData.stop);
}

TEST_F(Potions, OchimizuKillsOnTheLastLp) {
  Try(Potion::Ochimizu, {.edit = [](PlayerData& hero) { hero.lp = 1; }});
  EXPECT_TRUE(Logged("変若水は死に至る毒と化した"));
  EXPECT_TRUE(Game().player->isGameOver);
  EXPECT_EQ(Hero().lp, 0);
}

TEST_F(Potions, RestartRefillsThePlayerButRefundsNothing) {
  StartWith(ItemData(Potion::Restart), {.items = {ItemData(Wand::Fire, 2)}, .floor = 2});
  const int lp = Hero().lp;
  Use(Wand::Fire);
  Hero().hp = 10;
  Use(Potion::Restart);
  // The potion comes first in the list although the wand was given first: 3 - 1 = 2 potions and 2
  // - 1 = 1 wand use remain. The turn spent on the wand is wiped from the count.
  EXPECT_EQ(Hero().itemList.at(0).num, 2);
  EXPECT_EQ(Hero().itemList.at(1).num, 1);
  EXPECT_EQ(Hero().hp, 530);
  EXPECT_EQ(Hero().lp, lp);
  EXPECT_EQ(Game().floorData.floor, 2);
  EXPECT_EQ(Turn(), 0);
}

}  // namespace
}  // namespace kelvantor
