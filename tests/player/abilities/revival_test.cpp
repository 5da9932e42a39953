/*
 * Follows the player through a fall, the question whether to use a charm, and the return to play.
 * Each fall costs an LP, and a charm is spent only once its effect is complete.
 */
#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

class Revival : public ItemTest {
 protected:
  void FallWithTwoCharms(int turn = 4) {
    // StartWith adds the second charm to the one in the setup. The poison and the lost Stone
    // resistance are there for the revival to cure.
    StartWith(ItemData(Ring::Revival), {.items = {ItemData(Ring::Revival)}, .turn = turn});
    Hero().badstatus[BADSTATUS::Poison].turn = 3;
    Hero().resist[BADSTATUS::Stone] = 0;
    FallAndAsk();
  }
};

TEST_F(Revival, RaisesThePlayerCuredAndSpendsOneCharm) {
  FallWithTwoCharms();
  Press("Yes");
  // The player rises with 1 HP and regains 57 in the same turn.
  EXPECT_EQ(Hero().hp, 1 + 57);
  EXPECT_EQ(Hero().lp, 4);
  EXPECT_TRUE(Hero().IsNormal());
  EXPECT_EQ(Hero().resist, Hero().maxResist);
  EXPECT_EQ(Hero().CountRing(Ring::Revival), 1);
  EXPECT_TRUE(Logged("涙の御守は砕け散った"));
  EXPECT_TRUE(Logged("5ターン目"));
  EXPECT_EQ(Turn(), 4);
  EXPECT_NE(Sound().currentBGM, BGM::Gameover);
  EXPECT_NE(Game().player->spriteRenderer.picture, Game().player->gameOverImage);

  Press("Up");
  EXPECT_EQ(HeroCell(), (Cell{7, 8}));
  FallAndAsk();
  EXPECT_EQ(Hero().lp, 3);
}

TEST_F(Revival, LateOnAFloorThePlayerFallsAgainAtOnce) {
  // At turn 60 the revived player does not last, so a second LP is gone.
  FallWithTwoCharms(60);
  Press("Yes");
  EXPECT_TRUE(Game().player->isGameOver);
  EXPECT_EQ(Hero().lp, 3);
}

TEST_F(Revival, ASaveBeforeItTakesEffectKeepsTheCharm) {
  FallWithTwoCharms();
  Tap("使用する");
  // Stops while the charm is in use but not yet broken. The LP for the fall is already paid, and
  // after the reload the question comes up again.
  RunUntil([] { return Game().player->isItemUsing; });
  CloseAndContinue();
  EXPECT_EQ(Hero().CountRing(Ring::Revival), 2);
  EXPECT_EQ(Hero().lp, 4);

  Press("Attack");
  Press("Yes");
  EXPECT_GT(Hero().hp, 0);
}

}  // namespace
}  // namespace kelvantor
