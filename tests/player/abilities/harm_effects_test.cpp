/*
 * Checks attack items and spells for the cells they reach, the damage they deal, the statuses they
 * inflict and how repeated hits are spread and paid for. Dummies are placed just inside and just
 * outside an effect's reach, and Harm reads the HP they lost. Most tests run a use to its end,
 * while two start a barrage through UseItem and step in before it finishes.
 */
#include <algorithm>

#include "data/setting.h"
#include "engine/facing.h"
#include "platform/strings.h"
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

using Harming = ItemTest;

// Each dummy's index stands for a position, and a family lists the indices it must hit. The last
// one, at (13, 7), belongs to no family: the longest line ends at (12, 7), five cells away. The
// damages include the armour, so a power of 120 gives 120 for wind, 108 for fire, 96 for ice and
// 60 for thunder.
TEST_F(Harming, EachShapeHitsItsOwnCellsWithItsOwnAttribute) {
  // The player stands on (7, 7) and faces right.
  const FloorSetup range{.monsters = {Dummy({8, 7}), Dummy({9, 7}), Dummy({10, 8}), Dummy({6, 6}),
                                      Dummy({4, 10}), Dummy({12, 7}), Dummy({13, 7})}};
  struct Family {
    std::vector<int> hit;
    std::vector<std::pair<ItemData, int>> damage;
  };
  const auto deals = [](auto row, int damage) { return std::pair(ItemData(row), damage); };
  const std::vector<Family> families{
      {{0},
       {deals(Wand::Wind, 120), deals(Wand::Fire, 108), deals(Wand::Ice, 96),
        deals(Wand::Thunder, 60), deals(Magic::WindArrow, 120), deals(Magic::FireArrow, 108),
        deals(Magic::IceArrow, 96), deals(Magic::ThunderArrow, 60), deals(Magic::WindArrow3, 220),
        deals(Magic::FireArrow3, 198), deals(Magic::IceArrow3, 176),
        deals(Magic::ThunderArrow3, 110), deals(Magic::FireBurn, 243), deals(Magic::IceWall, 216),
        deals(Magic::ThunderHammer, 135)}},
      {{0, 1, 5},
       {deals(Magic::WindArrow2, 160), deals(Magic::FireArrow2, 144), deals(Magic::IceArrow2, 128),
        deals(Magic::ThunderArrow2, 80)}},
      {{0, 3}, {deals(Magic::WindSlash, 200)}},
      {{0, 1, 2}, {deals(Magic::Explosion, 180), deals(Magic::IceWhirl, 160)}},
      {{0, 1, 2, 3, 4},
       {deals(Scroll::VibrationWave, 200), deals(Scroll::FireWave, 180),
        deals(Scroll::IceWave, 160), deals(Scroll::ThunderWave, 100)}},
  };
  for (const Family& family : families) {
    for (const auto& [source, damage] : family.damage) {
      Try(source, range);
      for (int foe = 0; foe < std::ssize(range.monsters); ++foe) {
        // The count is 1 for a listed dummy and 0 for the rest, so a stray hit fails as surely as
        // a missed one.
        EXPECT_EQ(Harm(foe), damage * std::ranges::count(family.hit, foe))
            << source.name << " on dummy " << foe;
      }
    }
  }
}

TEST_F(Harming, WhatFliesReachesSoFarAndNoFurther) {
  const std::vector<std::pair<ItemData, int>> reaches{
      {ItemData(Wand::Wind), 5}, {ItemData(Magic::IceArrow), 5}, {ItemData(Magic::FireArrow3), 2}};
  // With a reach of 5, a dummy at (13, 7) must stay unhurt, and then eight dummies exactly five
  // steps away must each be hit. Diagonal steps count like straight ones.
  for (const auto& [source, reach] : reaches) {
    Try(source, {.monsters = {Dummy({7 + reach + 1, 7})}});
    EXPECT_EQ(Harm(), 0) << source.name;

    FloorSetup star;
    for (Cell step : AROUND) star.monsters.push_back(Dummy(star.player + step * reach));
    StartWith(source, star);
    for (int foe = 0; foe < std::ssize(AROUND); ++foe) {
      Game().player->SetDirection(AROUND.at(foe));
      // The three uses from StartWith would not last for eight directions, so a wand is handed out
      // again before each shot. The spells leave it unused.
      Hero().itemList.assign(1, ItemData(Wand::Wind, 1));
      Use(source.type, source.id);
      EXPECT_GT(Harm(foe), 0) << source.name << ' ' << FacingOf(AROUND.at(foe))->name;
    }
  }
}

TEST_F(Harming, AWallStopsAnArrowButNotASpear) {
  for (const auto& [spell, damage] : {std::pair(Magic::WindArrow, 0), {Magic::WindArrow2, 160}}) {
    StartWith(ItemData(spell), {.monsters = {Dummy({10, 7})}});
    // The wall goes in once StartWith has set up the floor, between the player on (7, 7) and the
    // dummy on (10, 7).
    Game().floorData.mapData.at(8, 7) = 1;
    Use(spell);
    EXPECT_EQ(Harm(), damage);
  }
}

TEST_F(Harming, EachBadStatusComesWithItsOwnStrengthAndAlone) {
  struct Family {
    ItemData poison;  // the other five follow it in its table
    int strength;
    bool spreads;
  };
  const std::vector<Family> families{{ItemData(Scroll::Poison), 30, true},
                                     {ItemData(Wand::Poison), 30, false},
                                     {ItemData(Magic::Poison), 15, false},
                                     {ItemData(Magic::PoisonAround), 9, true}};
  for (const auto& [poison, strength, spreads] : families) {
    for (BADSTATUS status : Values<BADSTATUS>()) {
      // This relies on the six rows of a family standing in the same order as BADSTATUS.
      const ItemData source(poison.type, poison.id + Index(status));
      SCOPED_TRACE(source.name);
      // The first dummy keeps its resistance, so the log can show how much was taken off. The
      // other two have none left and would fall ill if reached: the one three cells away only from
      // a spreading source, the one four cells away from none.
      StartWith(source, {.monsters = {Dummy({9, 7}), Dummy({4, 4}), Dummy({7, 11})}});
      Foe(1).enemyData.resist.fill(0);
      Foe(2).enemyData.resist.fill(0);
      Use(source.type, source.id);
      EXPECT_TRUE(Logged(Cat(Setting::BADSTATUS_NAME[status], "耐性が", strength, "減少した")));
      EXPECT_EQ(Foe(1).enemyData.Has(status), spreads);
      EXPECT_EQ(Foe(1).enemyData.CountAbnormal(), spreads ? 1 : 0);
      EXPECT_TRUE(Foe(2).enemyData.IsNormal());
    }
  }
}

// The three enemies are the Smog, its copy and the dummy in the corner. The copy, last in the
// list, starts with the HP left after the blast; a second hit would have put it 400 below full
// instead of 200.
TEST_F(Harming, ABlastSparesTheCopiesThatItSplitsOff) {
  Try(Scroll::VibrationWave, {.monsters = {Dummy({9, 7}, Monster::Smog)}});
  ASSERT_EQ(Game().enemies.size(), 3);
  EXPECT_EQ(Game().enemies.back()->enemyData.hp, DUMMY_HP - 200);
}

// With Int 2 the spell strikes 1 + 2 = 3 times for 60, at a single cost of 8 MP. The hits may fall
// on either of the two dummies three cells away, so only their sum is fixed; the one four cells
// away is out of range.
TEST_F(Harming, ABarrageHitsOncePlusOnceForTwoMinAtOnePrice) {
  Try(Magic::Thunder, {.monsters = {Dummy({4, 4}), Dummy({9, 10}), Dummy({11, 7})}});
  EXPECT_EQ(Harm(0) + Harm(1), 3 * 60);
  EXPECT_EQ(Harm(2), 0);
  EXPECT_EQ(Hero().mp, 58 - 8);
  EXPECT_EQ(Turn(), 1);
}

TEST_F(Harming, ABarrageMovesOnFromTheFallenThoughItsCasterIsSealed) {
  StartWith(ItemData(Magic::WindBlast),
            {.monsters = {Dummy({8, 7}, Monster::Slime, 1), Dummy({6, 7}, Monster::Slime, 1),
                          Dummy({7, 9}, Monster::Slime, 1)}});
  Game().player->UseItem(Hero().magicList.at(0));
  // The seal is set only after the cast has begun, so it meets a barrage already under way. Three
  // hits must then fell three slimes of 1 HP, which leaves none to waste on a fallen target.
  Hero().badstatus[BADSTATUS::Seal].turn = 3;
  Settle();
  EXPECT_EQ(Game().floorData.defeated, 3);
  EXPECT_FALSE(Heard(SE::Miss));
}

TEST_F(Harming, ABarrageCutShortByASaveIsPaidForAgain) {
  StartWith(ItemData(Magic::WindBlast), {.monsters = {Dummy({9, 7})}});
  Game().player->UseItem(Hero().magicList.at(0));
  // Stops right after the first hit, while the turn is still unspent. That hit and the 8 MP
  // survive the reload, so the full cast afterwards brings the totals to 1 + 3 = 4 hits and 16 MP.
  RunUntil([&] { return Harm() > 0; });
  CloseAndContinue();
  EXPECT_EQ(Turn(), 0);

  Use(Magic::WindBlast);
  EXPECT_EQ(Hero().mp, 58 - 2 * 8);
  EXPECT_EQ(Game().enemies.at(0)->enemyData.hp, DUMMY_HP - 4 * 120);
  EXPECT_EQ(Turn(), 1);
}

}  // namespace
}  // namespace kelvantor
