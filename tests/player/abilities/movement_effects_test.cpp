/*
 * Checks effects that move the player or monsters: warps, swaps, pulls, pushes, jumps and a flood.
 * The wand and spell versions share their tests through Displacing, whose Cast stops as soon as
 * the item is done, so that the marks left on a monster can still be read. The flood has a plain
 * test of its own that runs through the monsters' turn.
 */
#include "engine/game_util.h"
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

// Each of these effects comes as a wand and as a spell, and every test tries both.
class Displacing : public ItemTest, public testing::WithParamInterface<ITEM_TYPE> {
 protected:
  static bool IsWand() { return GetParam() == ITEM_TYPE::Wand; }

  // Stops where the effect is complete, before the monsters' turn clears their marks.
  void Cast(Wand wand, Magic spell, FloorSetup setup) {
    StartWith(IsWand() ? ItemData(wand) : ItemData(spell), std::move(setup));
    Player& player = *Game().player;
    // Index 0 is the tested wand only because the setups given to Cast bring no other items.
    player.UseItem(IsWand() ? Hero().itemList.at(0) : Hero().magicList.at(0));
    RunUntil([&] { return !player.isItemUsing; });
  }

  // A staggered monster carries both marks; one that merely loses its turn has turnEnd alone.
  bool IsStaggered() { return Foe().turnEnd && Foe().scapegoat; }
};

TEST_P(Displacing, WarpsLeaveMoreThanFourCellsBetween) {
  Cast(Wand::Warp, Magic::Warp, {.monsters = {Dummy({9, 7})}});
  EXPECT_FALSE(Foe().IsNearPlayer(4));
  EXPECT_TRUE(Foe().turnEnd);

  // The long warp moves the player instead of a monster, so the distance is measured from the
  // starting cell (7, 7).
  Cast(Wand::LongWarp, Magic::LongWarp, {});
  EXPECT_FALSE(GameUtil::IsAround(HeroCell(), {7, 7}, 4));

  // Only the two adjacent dummies are sent away. The one two cells off must stay, and with nobody
  // adjacent the effect reports that nothing happened.
  Cast(Wand::Flying, Magic::Flying, {.monsters = {Dummy({6, 6}), Dummy({8, 7}), Dummy({9, 7})}});
  EXPECT_FALSE(Foe(0).IsNearPlayer(4) || Foe(1).IsNearPlayer(4));
  EXPECT_EQ(Foe(2).toXY, (Cell{9, 7}));
  EXPECT_TRUE(Logged("周囲の敵がフロア内のどこかへ転送された"));

  Cast(Wand::Flying, Magic::Flying, {});
  EXPECT_TRUE(Logged("しかし、何も起こらなかった"));
}

TEST_P(Displacing, ASwapStaggersOnlyFromADistance) {
  Cast(Wand::ChangePosition, Magic::ChangePosition, {.monsters = {Dummy({10, 7})}});
  EXPECT_EQ(HeroCell(), (Cell{10, 7}));
  EXPECT_EQ(Foe().toXY, (Cell{7, 7}));
  EXPECT_TRUE(IsStaggered());

  Cast(Wand::ChangePosition, Magic::ChangePosition, {.monsters = {Dummy({8, 7})}});
  EXPECT_TRUE(Foe().turnEnd);
  EXPECT_FALSE(Foe().scapegoat);
}

TEST_P(Displacing, ASwapIntoAWallWarpsThePlayerOut) {
  MonsterSetup ghost = Dummy({14, 7}, Monster::Ghost);
  // The capture copies Dummy's own edit before the new one replaces it, so the armour is kept.
  // Passing through walls is switched on last, for the ghost's place inside the wall at (14, 7).
  ghost.edit = [disarm = ghost.edit](EnemyData& dummy) {
    disarm(dummy);
    dummy.canThroughWall = true;
  };
  Cast(Wand::ChangePosition, Magic::ChangePosition, {.player = {12, 7}, .monsters = {ghost}});
  EXPECT_EQ(Foe().toXY, (Cell{12, 7}));
  EXPECT_TRUE(GameUtil::IsInRoom(HeroCell()));
}

TEST_P(Displacing, ThePlayerIsPulledUpToAMonsterOrAWall) {
  Cast(Wand::Adhesion, Magic::Adhesion, {.monsters = {Dummy({12, 7})}});
  EXPECT_EQ(HeroCell(), (Cell{11, 7}));
  EXPECT_TRUE(IsStaggered());

  // From (7, 4) the diagonal pull takes three steps and ends on (4, 1), the last cell before the
  // wall. In the next cast the wall at (14, 7) is too far away, and the player does not move.
  Cast(Wand::Adhesion, Magic::Adhesion, {.player = {7, 4}, .facing = {-1, -1}});
  EXPECT_EQ(HeroCell(), (Cell{4, 1}));

  Cast(Wand::Adhesion, Magic::Adhesion, {});
  EXPECT_EQ(HeroCell(), (Cell{7, 7}));
}

TEST_P(Displacing, AMonsterIsPulledUpToThePlayer) {
  Cast(Wand::Inhall, Magic::Inhale, {.monsters = {Dummy({12, 7})}});
  EXPECT_EQ(Foe().toXY, (Cell{8, 7}));
  EXPECT_TRUE(IsStaggered());

  // An adjacent monster has nowhere to be pulled, so it keeps its turn.
  Cast(Wand::Inhall, Magic::Inhale, {.monsters = {Dummy({8, 7})}});
  EXPECT_FALSE(Foe().turnEnd);
}

// A free push covers five cells, here from x = 3 to x = 8. In the second case the Matango on x =
// 12 stops the dummy on x = 11 and both take the full damage, which also sets off the spores.
TEST_P(Displacing, APushHurtsTheMonsterAndTheOneItRunsInto) {
  const int damage = IsWand() ? 60 : 70;
  Cast(Wand::Rejection, Magic::Rejection, {.player = {2, 7}, .monsters = {Dummy({3, 7})}});
  EXPECT_EQ(Foe().toXY, (Cell{8, 7}));
  EXPECT_EQ(Harm(), damage);
  EXPECT_FALSE(Foe().turnEnd);

  Cast(Wand::Rejection, Magic::Rejection,
       {.monsters = {Dummy({9, 7}), Dummy({12, 7}, Monster::Matango)}});
  EXPECT_EQ(Foe().toXY, (Cell{11, 7}));
  EXPECT_EQ(Harm(0), damage);
  EXPECT_EQ(Harm(1), damage);
  EXPECT_TRUE(Logged("マタンゴから胞子が噴き出した"));

  Cast(Wand::Rejection, Magic::Rejection,
       {.monsters = {Dummy({11, 7}), Dummy({14, 7}, Monster::Ghost)}});
  EXPECT_EQ(Harm(0), damage);
  EXPECT_EQ(Harm(1), 0);  // the wall shelters it
}

TEST_P(Displacing, OnlyTheWandsPushCountsAsAWeaponsBlow) {
  const ItemData ghostSlayer = Worn(Sword::Mitama);
  // Casts through Use, which picks by type and id, because the sword shares the item list. The
  // sword lifts the wand's push from 60 to 90 and leaves the spell's at 70.
  StartWith(IsWand() ? ItemData(Wand::Rejection) : ItemData(Magic::Rejection),
            {.monsters = {Dummy({8, 7})}, .items = {ghostSlayer}});
  IsWand() ? Use(Wand::Rejection) : Use(Magic::Rejection);
  EXPECT_EQ(Harm(), IsWand() ? 90 : 70);
}

// The jump always spans two cells. A monster on (8, 7) is passed over, while one on the landing
// cell (9, 7) keeps the player in place.
TEST_P(Displacing, AJumpClearsAnythingButNeedsAFreeLanding) {
  Cast(Wand::ShortWarp, Magic::ShortWarp, {.monsters = {Dummy({8, 7})}});
  EXPECT_EQ(HeroCell(), (Cell{9, 7}));

  Cast(Wand::ShortWarp, Magic::ShortWarp, {.monsters = {Dummy({9, 7})}});
  EXPECT_EQ(HeroCell(), (Cell{7, 7}));
  EXPECT_TRUE(Logged("転移先に何かがあるためワープできなかった"));
}

INSTANTIATE_TEST_SUITE_P(By, Displacing, testing::Values(ITEM_TYPE::Wand, ITEM_TYPE::Magic),
                         [](const auto& by) { return by.index == 0 ? "Wand" : "Spell"; });

using Flooding = ItemTest;

TEST_F(Flooding, ScattersTheMonstersAndTakesTheirTurn) {
  FloorSetup surrounded;
  // These are plain slimes rather than dummies, so they could hurt the player if they got their
  // turn. The silence of the damage sound shows that they did not.
  for (Cell step : AROUND) surrounded.monsters.push_back({Monster::Slime, Cell{7, 7} + step});
  Try(Magic::TidalWave, surrounded);
  EXPECT_LT(GameUtil::GetAroundEnemies(*Game().player, 1).size(), AROUND.size());
  EXPECT_FALSE(Heard(SE::Damage));
}

}  // namespace
}  // namespace kelvantor
