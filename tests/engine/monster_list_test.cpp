/*
 * Compares the monster list's lookup by cell with the positions that the monsters hold themselves.
 * The comparison runs straight from a test and again from a scene object's onFrame, so a mismatch
 * in the middle of a move shows up as well as one left at its end. One test drives a crowded floor
 * through fights, arts and a reload; the other looks at the lookup after a death and after a
 * clear. Audit has to be called again after the reload, because an auditor belongs to the scene it
 * was created in.
 */
#include <map>
#include <utility>

#include "engine/game_util.h"
#include "support/fighter.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAreArray;

// What the list says stands on each cell, against what the monsters say of themselves.
void ExpectTheCellsAgree() {
  const MonsterList& enemies = Game().enemies;
  std::map<std::pair<int, int>, std::vector<Enemy*>> standing;
  const Grid<int>& map = Game().floorData.mapData;
  // The range goes one cell past the map on each side, and the bare subscript creates an empty
  // entry, so vacant cells and those just outside the grid are compared too.
  for (int x = -1; x <= map.Width(); ++x) {
    for (int y = -1; y <= map.Height(); ++y) standing[{x, y}];
  }
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // Monsters that share a cell are gathered in list order, and the matcher below compares order,
    // so On must return them in that order as well.
    standing[{enemies[i]->toXY.x, enemies[i]->toXY.y}].push_back(enemies[i]);
    EXPECT_EQ(enemies.IndexOf(*enemies[i]), i);
  }
  for (const auto& [cell, there] : standing) {
    const std::span<Enemy* const> listed = enemies.On({cell.first, cell.second});
    EXPECT_THAT(std::vector(listed.begin(), listed.end()), ElementsAreArray(there))
        << cell.first << ", " << cell.second;
  }
}

// Looks in the middle of every step, wherever the scene has it run.
struct Auditor : SceneObject {
  void onFrame() override { ExpectTheCellsAgree(); }
};

class WhoStandsWhere : public GameTest {
 protected:
  void Audit() {
    app->scene.Create<Auditor>();
    ExpectTheCellsAgree();
  }

  void Fight(int moves) {
    // The number of moves is an upper limit: the loop ends early when no monster is left or the
    // game has not settled.
    for (int move = 0; move < moves && !Game().enemies.empty() && IsSettled(); ++move) {
      FightOneMove(*this);
      Settle();
    }
  }
};

// Steps, slides, shoves off a shared cell, warps, splits, thefts, pulls, waves, the player's arts,
// falls and a reload: the list keeps up with every one.
TEST_F(WhoStandsWhere, IsKeptThroughEveryKindOfMove) {
  FloorSetup setup{.player = {7, 7},
                   .monsters = {{Monster::Smog, {8, 7}},
                                {Monster::Goblin, {6, 7}},
                                {Monster::Rafflesia, {7, 11}},
                                {Monster::Mermaid, {3, 3}},
                                {Monster::Matango, {7, 6}},
                                {Monster::Sorrow, {11, 11}},
                                {Monster::Slime, {8, 8}},
                                {Monster::Slime, {8, 8}},
                                {Monster::Slime, {8, 8}},
                                Dummy({6, 6}),
                                Dummy({9, 9}),
                                Dummy({13, 1})},
                   .items = {Worn(Sword::Short)},
                   .arts = {Arts::HeadBreak, Arts::Throw, Arts::Change, Arts::ThroughForward},
                   .edit = [](PlayerData& hero) {
                     hero.hp = hero.maxHp = 99'999;
                     hero.mp = hero.maxMp = 999;
                   }};
  StartFloor(setup);
  Audit();
  Fight(12);
  for (const Arts art : {Arts::HeadBreak, Arts::Throw, Arts::Change, Arts::ThroughForward}) {
    // Refilled before each art, so what one art spends cannot leave the next one short.
    Hero().mp = 999;
    Use(art);
  }
  Fight(12);
  CloseAndContinue();
  Audit();
  Hero().hp = 99'999;
  Fight(24);
  EXPECT_FALSE(Game().player->errorHappen);
}

TEST_F(WhoStandsWhere, LeavesOutTheFallenOnceDroppedAndEveryoneOnceCleared) {
  StartFloor({.monsters = {Dummy({8, 7}, 1), Dummy({1, 1})}});
  Audit();
  Press("Attack");
  ASSERT_EQ(Game().enemies.size(), 1U);
  EXPECT_TRUE(Game().enemies.On({8, 7}).empty());

  // The reference is used after the list is cleared, so the monster must outlive its entry. Moving
  // it then must not bring it back into the lookup.
  Enemy& left = *Game().enemies[0];
  Game().enemies.clear();
  left.SnapTo({2, 2});
  EXPECT_TRUE(Game().enemies.On({2, 2}).empty());
  EXPECT_EQ(GameUtil::CountCharacter({2, 2}), 0);
}

}  // namespace
}  // namespace kelvantor
