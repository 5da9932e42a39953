/*
 * Pins the numbers and edge cases of the GameUtil rules for damage, item lookup, status effects,
 * passability and warps. The first tests pass plain values; those on the Rules fixture start a
 * floor, edit the hero's or a monster's data directly and then call the rule. Results are read
 * from return values, from the data that the rule changes and from the message log. The order of
 * calls inside a test matters, since a resistance worn down by one call is what the next one
 * meets.
 */
#include <functional>

#include "engine/game_util.h"
#include "platform/random.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

using enum BADSTATUS;
using Rules = GameTest;

BadStatusArray Strength(BADSTATUS status, int value) {
  BadStatusArray strengths;
  strengths[status] = value;
  return strengths;
}

TEST(Damage, TruncatesAtEveryStepAndIsNeverBelowOne) {
  struct Case {
    DamageSide offense;
    DamageSide deffense;
    int damage;
  };
  // Reductions beyond 100 percent do not take a blow to zero: a power of -200 and a defending
  // bonus of 150 both leave 5 of an attack of 100. Two empty sides still give 1.
  for (const auto& [offense, deffense, damage] : {
           Case{{.values = {7}, .power = -25}, {.values = {30}}, 3},
           Case{{}, {}, 1},
           Case{{.values = {20, 50}}, {.values = {120}}, 46},
           Case{{.values = {100}, .power = -200}, {}, 5},
           Case{{.values = {100}}, {.bonus = {150}}, 5},
       }) {
    EXPECT_EQ(GameUtil::CalcDamage(offense, deffense), damage);
  }
}

TEST(Numbers, ExtremesCountAZeroAndWeightsOfZeroAreNeverDrawn) {
  using Numbers = std::vector<int>;
  EXPECT_EQ(GameUtil::Min(Numbers{3, 5}), 0);
  EXPECT_EQ(GameUtil::Max(Numbers{-3, -5}), 0);
  // The expected 2 is the position of the 4, not its value.
  EXPECT_EQ(GameUtil::GetNotZeroNum(Numbers{0, 0, 4}), 2);
  // Half of -7 is -3.5, which is cut towards zero to -3; rounding down would give -4.
  EXPECT_EQ(GameUtil::ListPower(Numbers{150, -7}, 50), (Numbers{75, -3}));
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(GameUtil::GetNum(Numbers{0, 5, 0}), 1);
}

TEST(Lists, AnItemIsFoundByItsKindAndRowWhateverItsState) {
  ItemData carried(Potion::HpPotion, 1);
  // The flag is set on the carried potion alone, so a lookup that compared whole items would miss
  // it.
  carried.equip = true;
  const std::vector<ItemData> items{carried};
  EXPECT_TRUE(GameUtil::ItemInList(ItemData(Potion::HpPotion), items));
  EXPECT_FALSE(
      GameUtil::ItemInList(ItemData(Sword::Short), items));  // the same row of another table
  EXPECT_FALSE(GameUtil::ItemInList(ItemData(Potion::HpPotion), {}));
}

TEST_F(Rules, SkillsAndSwordsAddToTheRightKindOfBlow) {
  const ItemData slayer = Worn(Sword::Habakiri);
  StartFloor({.monsters = {{Monster::Python, {1, 1}}},
              .status = {{{1, 2, 3, 1, 4, 5}}},
              .items = {slayer},
              .skills = {Skill::FastBreak, Skill::HpMax, Skill::Heartless, Skill::Spirit2}});
  Player& player = *Game().player;
  const AttrArray ice = AttackOf(ATTR::Ice, 1000);
  // 1000 becomes 1150, then the 10% and 50% are added together before they apply: 1150 * 1.6 =
  // 1840. Compounding them would give 1897.
  EXPECT_EQ(GameUtil::CalcDamage(player, Foe(), ice), 1840);         // +15%, then +10% +50%
  // Passing false leaves out the 50% but keeps the 10%: 1150 * 1.1 = 1265.
  EXPECT_EQ(GameUtil::CalcDamage(player, Foe(), ice, false), 1265);  // +15%, then +10%
  EXPECT_FALSE(player.isSwordAttack);

  Foe().enemyData.badstatus[Stone].turn = 1;
  // The 25% joins the 10%, so 1150 * 1.35 is cut to 1552, and half of that is 776.
  EXPECT_EQ(GameUtil::CalcDamage(player, Foe(), ice, false), 776);  // +25% more, halved by stone
  Hero().badstatus[Stone].turn = 1;
  // 1000 / 4 = 250, and 15% off leaves 212.5, cut to 212.
  EXPECT_EQ(GameUtil::CalcDamage(Foe(), player, ice), 212);  // a quarter, less 15%
}

TEST_F(Rules, AStatusTakesHoldOnlyWhenTheResistanceDropsBelowZero) {
  StartFloor({.monsters = {{Monster::Python, {1, 1}}}, .skills = {Skill::Poison}});
  const EnemyData& python = Foe().enemyData;
  // The resistance starts at 15, so this brings it to exactly zero, which is not yet enough. The
  // further 1 below takes it under zero; the status then holds and the resistance is back at 15.
  EXPECT_FALSE(GameUtil::ChangeStatus(Foe(), Strength(Poison, 15))[Poison]);
  EXPECT_TRUE(Logged("パイソンの猛毒耐性が15減少した"));
  EXPECT_TRUE(GameUtil::ChangeStatus(Foe(), Strength(Poison, 1))[Poison]);
  EXPECT_EQ(python.badstatus[Poison].turn, 6);
  EXPECT_EQ(python.resist[Poison], 15);
  EXPECT_TRUE(Foe().statusStun);
  // The attempt that failed is not counted.
  EXPECT_EQ(Game().systemData.badStatusCount[Poison], 1);

  // A resistance of 999 is not worn down at all: 998 would leave 1, yet it still reads 999
  // afterwards.
  GameUtil::ChangeStatus(Foe(), Strength(Calamity, 998));
  EXPECT_TRUE(Logged("パイソンに災厄は効果がない"));
  EXPECT_EQ(python.resist[Calamity], 999);
}

TEST_F(Rules, StoneEndsAndThenKeepsOutWhatItExcludes) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}}});
  const BadStatusFlags took = GameUtil::ChangeStatus(Foe(), {{99, 99, 99, 99, 0, 0}});
  // The flags tell what stands at the end of the call, not what took hold on the way. Of the four
  // strengths of 99, two come back false: poison, which stone ended, and darkness, which stone
  // kept out.
  EXPECT_EQ(took, (BadStatusFlags{{false, true, false, true, false, false}}));
  EXPECT_TRUE(Logged("石化によってスライムの猛毒状態が解除された"));
  EXPECT_TRUE(Logged("スライムは石化中のため暗闇を受けなかった"));
  EXPECT_TRUE(Foe().scapegoat);
}

TEST_F(Rules, AShieldBluntsAStatusAndInfluencePassesItOn) {
  const ItemData buckler = Worn(Shield::Buckler);
  StartFloor({.monsters = {{Monster::Python, {8, 8}}, {Monster::Python, {9, 9}}},
              .items = {buckler},
              .skills = {Skill::Influence}});
  Player& player = *Game().player;
  Hero().resist[Poison] = 5;
  // The shield takes 10 off a blow passed with true. So 10 leaves the resistance of 5 untouched,
  // 15 lets 5 through and brings it to zero, and the final 1, passed with false, goes below.
  GameUtil::ChangeStatus(player, Strength(Poison, 10), true);
  EXPECT_TRUE(Logged("ザルムは盾で猛毒を完全に防御した"));
  EXPECT_FALSE(GameUtil::ChangeStatus(player, Strength(Poison, 15), true)[Poison]);
  EXPECT_TRUE(GameUtil::ChangeStatus(player, Strength(Poison, 1), false)[Poison]);
  // The python at (8, 8) is next to the player and catches the poison; the one at (9, 9) is two
  // cells away and does not.
  EXPECT_TRUE(Foe(0).enemyData.Poison());
  EXPECT_FALSE(Foe(1).enemyData.Poison());
}

TEST_F(Rules, TheDeadBlockAStepButNoPushAndCornersBlockDiagonals) {
  StartFloor({.monsters = {{Monster::Slime, {8, 7}}, {Monster::Slime, {10, 7}}}});
  const Player& player = *Game().player;
  Foe(0).enemyData.hp = 0;
  EXPECT_FALSE(GameUtil::CanPassThrough(player, {1, 0}));
  EXPECT_EQ(GameUtil::GetEnemy({8, 7}), nullptr);
  // Of the 5 cells asked for, the push covers (8, 7), where the dead slime lies, and (9, 7), then
  // stops before the living slime at (10, 7).
  EXPECT_EQ(GameUtil::GetMoveThroughNum(player, 5, {1, 0}), 2);

  // The wall is beside the diagonal, not at its end: a step from (7, 7) to (6, 8) cuts the corner
  // at (7, 8). The opposite diagonal has no such wall.
  Game().floorData.mapData.at(7, 8) = FloorData::WALL;
  EXPECT_FALSE(GameUtil::CanPassThrough(player, {-1, 1}));
  EXPECT_TRUE(GameUtil::CanPassThrough(player, {-1, -1}));
}

TEST_F(Rules, AWarpCancelsTheSlideAndLandsOutOfSight) {
  StartFloor({.monsters = {{Monster::Slime, {8, 7}}}});
  for (int warp = 0; warp < 10; ++warp) {
    // A slide still running after the warp would carry the position off its standing point during
    // the two steps below.
    Foe().ForceMove({0.3F, 0});
    GameUtil::Warp(Foe(), false);
    Step(2);
    EXPECT_FALSE(GameUtil::IsAround(Foe(), *Game().player, 4));
    EXPECT_EQ(Foe().position, MovingObject::StandingPoint(Foe().toXY));
  }
  EXPECT_TRUE(Heard(SE::Warp));
}

// With nowhere free to land, a warp finds nothing, yet moves the dice on as though each of its
// draws had been made: a cell's column and then its row.
TEST_F(Rules, AWarpWithNowhereToLandDrawsAsManyCellsAsItsSearchesWould) {
  StartFloor({.monsters = {Dummy({8, 7}), Dummy({9, 7})}});
  Grid<int>& map = Game().floorData.mapData;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) map.at(x, y) = FloorData::PATH;
  }
  map.at(7, 7) = map.at(8, 7) = -1;  // the player's cell and the first monster's
  Enemy& foe = Foe();
  // Starts from a fixed seed, runs the call and returns the number that follows. Equal results for
  // two calls mean that both moved the generator on equally far; the wide range makes a chance
  // match unlikely.
  const auto nextDraw = [](const std::function<void()>& draw) {
    Random::Seed(4242);
    draw();
    return Random::Range(0, 1 << 30);
  };
  const auto cells = [&map](int count) {
    for (int cell = 0; cell < count; ++cell) {
      Random::Range(0, map.Width());
      Random::Range(0, map.Height());
    }
  };
  struct Case {
    const char* call;
    std::function<void()> draw;
    int cells;
  };
  for (const Case& warp : {
           // Each cell costs two draws, so this search stands for 40,000 of them, against 2,000
           // when the warp may land anywhere. For the calls with a limit, the number of cells is
           // the limit itself, down to 1.
           Case{"warp out of sight", [&foe] { GameUtil::Warp(foe, false); }, 200 * 100},
           Case{"warp anywhere", [&foe] { GameUtil::Warp(foe, true); }, 1000},
           Case{"limit 2000", [] { GameUtil::RandomCharacterPositionInAnyRoom(2000); }, 2000},
           Case{"limit 2", [] { GameUtil::RandomCharacterPositionInAnyRoom(2); }, 2},
           Case{"limit 1", [] { GameUtil::RandomCharacterPositionInAnyRoom(1); }, 1},
       }) {
    EXPECT_EQ(nextDraw(warp.draw), nextDraw([&] { cells(warp.cells); })) << warp.call;
  }
  // A warp that finds no cell leaves the monster where it stood.
  EXPECT_EQ(foe.toXY, (Cell{8, 7}));

  // The dead take up no room.
  map.at(9, 7) = -1;
  Foe(1).enemyData.hp = 0;
  EXPECT_EQ(GameUtil::RandomCharacterPositionInAnyRoom(2000), (Cell{9, 7}));
}

}  // namespace
}  // namespace kelvantor
