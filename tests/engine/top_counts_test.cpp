/*
 * Checks that counters at the edge of their range stay there when play would push them further,
 * and that the save written afterwards still loads. The main test runs a table: each row starts a
 * floor, fills its counter, closes and continues, plays the step that adds to it, then saves and
 * loads once more. Filling comes before the first reload, so the extreme value has to survive
 * being read from a save too. A second test takes the life count to its lower end in the same way.
 */
#include <functional>
#include <limits>
#include <string_view>

#include "support/game_test.h"

namespace kelvantor {
namespace {

// Adding 1 to this would be signed overflow, which C++ leaves undefined, so a count has to be held
// back before the addition, not corrected after it.
constexpr int TOP = std::numeric_limits<int>::max();

class CountsAtTheTop : public GameTest {
 public:
  // A dummy that one blow fells, to the player's right, and one that keeps the floor going.
  static FloorSetup TwoDummies(int dungeon = 0, int floor = 1) {
    return {.monsters = {Dummy({8, 7}, 1), Dummy({1, 13})}, .dungeon = dungeon, .floor = floor};
  }

  // A failed ASSERT returns from this helper alone; the test that called it goes on.
  void FellTheFirst() {
    Press("Attack");
    ASSERT_TRUE(Logged("スライムは倒れた"));
  }

  void FallForGood(std::string_view answer) {
    // With a single life left, the coming fall is the last one, and the answer picks the button
    // that follows it.
    Hero().lp = 1;
    FallAndAsk();
    Tap(answer);
    Settle();
  }
};

// A count of a run or of the lasting progress that a save holds at the int's top.
struct TopCount {
  std::string_view name;
  FloorSetup floor;
  std::function<void(CountsAtTheTop&)> fill;  // puts the count at the top before the run is closed
  std::function<void(CountsAtTheTop&)> play;  // what then adds to it
  // A function and not a stored value, because a reload comes between the checks and the count
  // must be read from the game as it then stands.
  std::function<int()> count;
  // True when play finishes the run, so that afterwards there is nothing to continue and the
  // progress is loaded by a plain launch.
  bool endsRun = false;
};

TEST_F(CountsAtTheTop, StayThereThroughPlayAndTheNextSave) {
  const TopCount cases[] = {
      {.name = "turns",
       .floor = TwoDummies(),
       .fill = [](CountsAtTheTop&) { Game().floorData.turn = TOP; },
       .play =
           [](CountsAtTheTop& test) {
             test.Press("Attack");
             EXPECT_TRUE(test.Logged(" ─ 2147483647ターン目 ─"));
           },
       .count = [] { return Game().floorData.turn; }},
      {.name = "kills on the floor",
       .floor = TwoDummies(),
       .fill = [](CountsAtTheTop&) { Game().floorData.defeated = TOP; },
       .play = [](CountsAtTheTop& test) { test.FellTheFirst(); },
       .count = [] { return Game().floorData.defeated; }},
      {.name = "kills of a kind",
       .floor = TwoDummies(),
       .fill = [](CountsAtTheTop&) { Game().systemData.defeatedEnemies[Monster::Slime] = TOP; },
       .play = [](CountsAtTheTop& test) { test.FellTheFirst(); },
       .count = [] { return Game().systemData.defeatedEnemies[Monster::Slime]; }},
      {.name = "kills of elites",
       .floor = TwoDummies(),
       .fill =
           [](CountsAtTheTop& test) {
             // Made an elite before the save, so that its fall goes into the tally of elites.
             test.Foe().enemyData.eliteNum = Index(Elite::NoAdd);
             Game().systemData.defeatedElites[Monster::Slime] = TOP;
           },
       .play = [](CountsAtTheTop& test) { test.FellTheFirst(); },
       .count = [] { return Game().systemData.defeatedElites[Monster::Slime]; }},
      {.name = "damage stored in a monster that the time stop has let go",
       .floor = TwoDummies(),
       .fill = [](CountsAtTheTop& test) { test.Foe().enemyData.stopDamage = TOP; },
       .play = [](CountsAtTheTop& test) { test.FellTheFirst(); },
       .count = [] { return Game().systemData.maxDamage; }},
      {.name = "runs begun, retried",
       .floor = TwoDummies(),
       .fill =
           [](CountsAtTheTop&) {
             // A retry adds to both the dungeon's total and the run's own number. The row's count
             // reads just the total, so play checks the other itself.
             Game().systemData.attackDungeon[0] = TOP;
             Game().dungeonData.attackNum = TOP;
           },
       .play =
           [](CountsAtTheTop& test) {
             test.FallForGood("再挑戦する");
             EXPECT_EQ(Game().dungeonData.attackNum, TOP);
           },
       .count = [] { return Game().systemData.attackDungeon[0]; }},
      {.name = "runs begun, whose count chooses the job of a floor's relic",
       .floor = {.monsters = {Dummy({8, 7}, 1)}, .dungeon = 2, .floor = 2},
       .fill = [](CountsAtTheTop&) { Game().systemData.attackDungeon[2] = TOP; },
       .play =
           [](CountsAtTheTop& test) {
             // This floor has no second dummy, so one kill clears it and the way to the next floor
             // is offered.
             test.FellTheFirst();
             test.Tap("次の階層へ");
             test.Tap("次の階層へ");
             test.Settle();
           },
       .count = [] { return Game().systemData.attackDungeon[2]; }},
      {.name = "floors reached",
       .floor = TwoDummies(),
       .fill = [](CountsAtTheTop&) { Game().systemData.totalFloor[0] = TOP; },
       .play = [](CountsAtTheTop& test) { test.FallForGood("リザルト画面へ"); },
       .count = [] { return Game().systemData.totalFloor[0]; },
       .endsRun = true},
      {.name = "runs cleared",
       .floor = {.monsters = {Dummy({8, 7}, 1)}, .floor = 2},
       .fill = [](CountsAtTheTop&) { Game().systemData.clearDungeon[0] = TOP; },
       .play =
           [](CountsAtTheTop& test) {
             // The lone dummy on floor 2 is the last thing in the way: its fall leads to the
             // results of a cleared run.
             test.FellTheFirst();
             test.Tap("リザルト画面へ");
             test.Settle();
             EXPECT_TRUE(Game().player->isResultDisplay);
           },
       .count = [] { return Game().systemData.clearDungeon[0]; },
       .endsRun = true},
  };
  for (const TopCount& each : cases) {
    SCOPED_TRACE(each.name);
    StartFloor(each.floor);
    each.fill(*this);
    CloseAndContinue();
    each.play(*this);
    EXPECT_EQ(each.count(), TOP);

    // Neither the run nor the progress is refused once it has been saved again.
    if (each.endsRun) {
      // The run is over, so the check is that the lasting progress is accepted on launch.
      CloseWindow();
      Launch();
      EXPECT_TRUE(Game().dataCheck);
    } else {
      CloseAndContinue();
    }
    EXPECT_EQ(each.count(), TOP);
    Kill();
    // Emptied so that the next row does not start from this row's save.
    devices.saveFile.entries.clear();
  }
}

// The bottom of the life count, which a fall takes from: the result that the run leaves behind is
// kept with the lasting progress, which must stay readable.
TEST_F(CountsAtTheTop, ALifeCountAtTheBottomFallsNoFurther) {
  // The count goes through a save before the fall, so -9999 must be readable to begin with. One
  // life less would be -10000, and the fall has to leave it at -9999.
  StartFloor({.monsters = {Dummy({1, 13})}, .edit = [](PlayerData& hero) { hero.lp = -9999; }});
  CloseAndContinue();
  FallAndAsk();
  EXPECT_EQ(Hero().lp, -9999);
  Tap("リザルト画面へ");
  Settle();
  CloseWindow();
  Launch();
  EXPECT_TRUE(Game().dataCheck);
}

}  // namespace
}  // namespace kelvantor
