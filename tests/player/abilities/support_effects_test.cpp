/*
 * Checks the spells and wands that support the hero instead of striking: search, peace, sneaking,
 * stopped time, healing and resistance. Each test hands a source to the shared fixture, uses it,
 * and reads back the log, the foes and the hero's counters. Where a wand and a spell share an
 * effect, one loop holds both to the same expectations.
 */
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

using Supporting = ItemTest;

TEST_F(Supporting, ASearchRevealsAndHalvesTheHiddenWithinThreeCells) {
  for (const ItemData& source : {ItemData(Wand::Search), ItemData(Magic::Search)}) {
    StartWith(source, {.monsters = {Dummy({10, 4}, Monster::Slime, 7),
                                    Dummy({5, 7}, Monster::Slime, 1), Dummy({11, 7})}});
    for (int foe : {0, 1, 2}) Foe(foe).enemyData.isInvisivle = true;
    Use(source.type, source.id);
    // Halving rounds down, so 7 becomes 3, but 1 stays at 1 and the search does not kill.
    EXPECT_EQ(Foe(0).enemyData.hp, 3);
    EXPECT_EQ(Foe(1).enemyData.hp, 1);
    EXPECT_TRUE(Foe(2).enemyData.isInvisivle);
    EXPECT_TRUE(Logged("スライムを発見した"));
    EXPECT_TRUE(GameUtil::HaveMedal(Medal::Search));

    // Both foes in range are visible by now, and the third, four cells from the hero, is still
    // hidden, so nothing is found.
    Use(source.type, source.id);
    EXPECT_TRUE(Logged("周囲3マス以内に隠れた魔物はいなかった"));
  }
}

TEST_F(Supporting, PeaceLastsOneTurn) {
  for (const ItemData& source : {ItemData(Wand::Peace), ItemData(Magic::Peace)}) {
    Try(source, {.monsters = {{Monster::Slime, {6, 7}}}});
    EXPECT_FALSE(Heard(SE::Damage));
    Press("Attack");
    EXPECT_TRUE(Heard(SE::Damage));
  }
}

TEST_F(Supporting, SneakingLastsFiveTurnsMoreAndStoppedTimeThree) {
  Try(Magic::Sneak);
  EXPECT_EQ(Hero().sneak, 5);
  Try(Magic::Stop);
  EXPECT_EQ(Hero().stop, 3);
}

TEST_F(Supporting, HealingHurtsAdjacentGhostsWhateverTheirDefence) {
  for (const auto& [spell, power] : {std::pair(Magic::Heal1, 160), {Magic::Heal2, 270}}) {
    StartWith(ItemData(spell), {.monsters = {Dummy({6, 8}, Monster::Slime, 200),
                                             Dummy({8, 7}, Monster::Python), Dummy({9, 7})}});
    Hero().hp = 100;
    // Taking the full 160 or 270 in spite of 95 in every defence shows that defence is skipped.
    Foe(0).enemyData.deffense.fill(95);
    Use(spell);
    EXPECT_TRUE(Logged(Cat("のＨＰが", power, "回復した")));
    EXPECT_TRUE(Logged(Cat("スライムは", power, "のダメージを受けた")));
    EXPECT_EQ(Harm(1) + Harm(2), 0);
    EXPECT_EQ(GameUtil::HaveMedal(Medal::BadHeal), power >= 200);
  }
}

TEST_F(Supporting, AResistanceSpellIsFreeOnceATurn) {
  Try(Magic::PoiStoResist, {.magic = {Magic::DarSeaResist, Magic::CalConResist}});
  EXPECT_EQ(Hero().resist, (BadStatusArray{{49 + 35, 24 + 35, 24, 74, 44, 34}}));
  EXPECT_TRUE(Logged("猛毒・石化耐性が35増加した"));
  EXPECT_EQ(Turn(), 0);

  Use(Magic::DarSeaResist);
  EXPECT_TRUE(Logged("抵抗魔法は連続して使用できない"));
  // Any action that ends the turn lifts the limit, so the same spell works right after it.
  Press("Attack");
  Use(Magic::DarSeaResist);
  EXPECT_EQ(Hero().resist[BADSTATUS::Seal], 74 + 35);
}

TEST_F(Supporting, AResistanceSpellThatCuresTakesTheTurn) {
  StartWith(ItemData(Magic::CalConResist));
  Hero().badstatus[BADSTATUS::Calamity].turn = 3;
  Use(Magic::CalConResist);
  EXPECT_TRUE(Hero().IsNormal());
  EXPECT_EQ(Turn(), 1);
}

}  // namespace
}  // namespace kelvantor
