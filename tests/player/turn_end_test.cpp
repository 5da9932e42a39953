/*
 * Checks what the end of a turn does to the hero: healing or drain, poison, returning resistance,
 * and the counters of sneaking and stopped time. Tests set the hero's fields, then end turns
 * either by attacking or by calling TurnEnd directly. Follow does the latter repeatedly, so a
 * whole course of values can be compared at once.
 */
#include <vector>

#include "player/player_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

class TurnEnd : public PlayerTest {
 protected:
  // What a counter holds after each of the next turn ends.
  static std::vector<int> Follow(const int& counter, int turns) {
    // The counter is a reference into the live hero, so each sample sees what the turn end has
    // just changed.
    std::vector<int> values;
    while (std::ssize(values) < turns) {
      Me().TurnEnd();
      values.push_back(counter);
    }
    return values;
  }
};

TEST_F(TurnEnd, HealingGivesWayToADrainOnTheFiftiethTurn) {
  Start({.status = CASTER, .turn = 48});
  Hero().hp = 100;
  Press("Attack");
  EXPECT_EQ(Hero().hp, 157);
  Press("Attack");
  EXPECT_EQ(Hero().hp, 147);
  EXPECT_TRUE(Logged("ザルムのＨＰが減少し始めた"));

  // The drain of 10 takes exactly what is left. TurnEnd then returns false and stops early, which
  // is why the potion cooldown stays at 2.
  Hero().hp = 10;
  Hero().potion = 2;
  EXPECT_FALSE(Me().TurnEnd());
  EXPECT_TRUE(Logged("ザルムは機能停止した"));
  EXPECT_EQ(Hero().potion, 2);
}

TEST_F(TurnEnd, PoisonTakesAFifthRoundedUpAndSparesItsLastTurn) {
  Start();
  // A fifth of 33 is 6.6, rounded up to 7: 33, 26, 19. The third end cures the poison and takes
  // nothing.
  Hero().hp = Hero().maxHp = 33;
  Afflict(Hero(), BADSTATUS::Poison, 3);
  EXPECT_THAT(Follow(Hero().hp, 3), ElementsAre(26, 19, 19));
  EXPECT_TRUE(Logged("ザルムは猛毒状態から回復した"));

  Start({.skills = {Skill::Poison}});
  Hero().maxHp = 33;
  // With the skill the loss is 4, so 6 falls to 2 and then stops at 0 instead of going below.
  Hero().hp = 6;
  Afflict(Hero(), BADSTATUS::Poison, 9);
  EXPECT_THAT(Follow(Hero().hp, 2), ElementsAre(2, 0));
  EXPECT_TRUE(Logged("ザルムは毒で倒れた"));
}

TEST_F(TurnEnd, ResistanceComesBackByAShareOfItsMaximum) {
  struct Case {
    std::vector<Skill> skills;
    int most;
    int regained;
  };
  // Without skills a fifth comes back, rounded up: 0.4 becomes 1 and 4.8 becomes 5.
  for (const Case& each :
       {Case{{}, 2, 1}, Case{{}, 24, 5}, Case{{Skill::Resist}, 15, 5},
        Case{{Skill::Resist2}, 15, 6}, Case{{Skill::Resist, Skill::Resist2}, 15, 8}}) {
    Start({.skills = each.skills});
    Hero().maxResist.fill(each.most);
    // The second value may only rise to the maximum, and the third, already above it, must not be
    // cut.
    Hero().resist = {{0, each.most - 1, each.most + 9}};
    Me().TurnEnd();
    EXPECT_EQ(Hero().resist[BADSTATUS::Poison], each.regained);
    EXPECT_EQ(Hero().resist[BADSTATUS::Stone], each.most);
    EXPECT_EQ(Hero().resist[BADSTATUS::Darkness], each.most + 9);
  }
}

TEST_F(TurnEnd, TwoQuietTurnsBringSneakingBack) {
  Start({.skills = {Skill::Sneak2}});
  Hero().sneak = PlayerData::SNEAK_BROKEN;
  // The first quiet turn is only counted, and the second grants three turns of sneaking. After 0
  // the count starts again at -1.
  EXPECT_THAT(Follow(Hero().sneak, 6), ElementsAre(-1, 3, 2, 1, 0, -1));
  EXPECT_TRUE(Logged("隠密状態中（残り1ターン）隠密状態が解除された"));

  Foe().SnapTo({8, 8});
  EXPECT_THAT(Follow(Hero().sneak, 2), ElementsAre(0, 0));
  Hero().sneak = 3;
  Afflict(Hero(), BADSTATUS::Seal, 3);
  EXPECT_THAT(Follow(Hero().sneak, 1), ElementsAre(0));

  // A save may bring a quiet count from further back than play does: it comes back at once, and
  // never falls out of what a save may hold.
  Hero().badstatus[BADSTATUS::Seal].turn = 0;
  Foe().SnapTo({1, 13});
  Hero().sneak = -9999;
  EXPECT_THAT(Follow(Hero().sneak, 1), ElementsAre(3));
}

TEST_F(TurnEnd, AKillOrBeingSurroundedStopsTime) {
  Start({.monsters = {Dummy({6, 6}), Dummy({6, 7})}, .skills = {Skill::Stop, Skill::Stop2}});
  Me().isStop2 = true;
  EXPECT_THAT(Follow(Hero().stop, 4), ElementsAre(2, 1, 0, 0));
  EXPECT_TRUE(Logged("時間停止中（残り1ターン）時間停止が解除された"));

  // The corner dummy, which Start adds last, becomes the third neighbour. Two were not enough to
  // stop time, but three renew it at each turn end.
  Foe(2).SnapTo({6, 8});
  EXPECT_THAT(Follow(Hero().stop, 2), ElementsAre(1, 1));
}

}  // namespace
}  // namespace kelvantor
