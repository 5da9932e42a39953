#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "enemies/monster_test.h"

namespace kelvantor {
namespace {

constexpr int ROOM_CELLS = 13 * 13;

struct Standing {
  Cell cell;
  int hp;
  bool operator==(const Standing&) const = default;
};

// Monsters that split outgrow the room: the copies of one blow all land at once, and those that
// find no free cell at their turn start stay where they are. A save holds them as they stand.
class Swarm : public MonsterTest {
 protected:
  // The living monsters, in the order of their turns.
  static std::vector<Standing> Board() {
    std::vector<Standing> board;
    for (const Enemy* monster : Game().enemies) {
      if (monster->IsAlive()) board.push_back({monster->toXY, monster->enemyData.hp});
    }
    return board;
  }

  static int Living() { return static_cast<int>(Board().size()); }

  static int StandingOn(Cell cell) {
    return static_cast<int>(std::ranges::count(Board(), cell, &Standing::cell));
  }

  static int MostOnACell() {
    std::map<std::pair<int, int>, int> standing;
    int most = 0;
    for (const Standing& monster : Board()) {
      most = std::max(most, ++standing[{monster.cell.x, monster.cell.y}]);
    }
    return most;
  }

  // A grave raised with offerings for elites, where two regenerating smogs meet a reader of
  // vibration scrolls who casts the tidal wave now and then to spread them out again.
  void GrowInAGrave() {
    LaunchToMenu();
    TribeArray rituals{};
    rituals[MONSTER_TYPE::Devil] = 2;
    ItemData scrolls(Scroll::VibrationWave);
    scrolls.num = 60;
    const auto smog = [](Cell cell) {
      return MonsterSetup{.kind = Monster::Smog, .cell = cell, .elite = Elite::Regenerate};
    };
    Face({.monsters = {smog({6, 6}), smog({8, 8})},
          .items = {scrolls, Worn(Shield::Heater)},
          .magic = {Magic::TidalWave},
          .grave = DungeonData(0, Setting::RELIC_RANK_NUM - 1, 1, rituals, System(),
                               Game().dungeonData)});
    for (int action = 1; Living() <= ROOM_CELLS && Turn() < 60; ++action) {
      ASSERT_GT(Hero().hp, 0);
      if (action % 4 == 0 && Hero().mp >= Hero().magicList.at(0).price) {
        Use(Magic::TidalWave);
      } else {
        Use(Scroll::VibrationWave);
      }
    }
  }
};

TEST_F(Swarm, OneThatOutgrewTheRoomIsTakenUpAsItStoodAndPlaysOnAsItWouldHave) {
  GrowInAGrave();
  ASSERT_GT(Living(), ROOM_CELLS);
  ASSERT_GT(MostOnACell(), 1);
  const std::vector<Standing> grown = Board();
  const Cell hero = HeroCell();
  const int turn = Turn();

  CloseAndContinue();
  EXPECT_EQ(Board(), grown);
  EXPECT_EQ(HeroCell(), hero);
  EXPECT_EQ(Turn(), turn);

  // The next scroll frees cells, and those that share one move off it at their own turn start,
  // just as on the floor that was never left.
  Random::Seed(2);
  Use(Scroll::VibrationWave);
  const std::vector<Standing> resumed = Board();
  GrowInAGrave();
  ASSERT_EQ(Board(), grown);
  Random::Seed(2);
  Use(Scroll::VibrationWave);
  EXPECT_EQ(resumed, Board());
}

// Five copies split into the one free cell, and find nowhere to go at their turn start.
TEST_F(Swarm, ARoomFilledButForOneCellGoesPastItsCellsWithOneScroll) {
  constexpr Cell FREE{7, 1};
  FloorSetup full{.player = {7, 4}, .items = {ItemData(Scroll::VibrationWave)}};
  for (int x = 1; x <= 13; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const Cell cell{x, y};
      if (cell == full.player || cell == FREE) continue;
      MonsterSetup smog = Dummy(cell);
      smog.kind = Monster::Smog;
      full.monsters.push_back(smog);
    }
  }
  Face(full);
  Use(Scroll::VibrationWave);
  ASSERT_EQ(Living(), ROOM_CELLS - 2 + 5);
  ASSERT_EQ(StandingOn(FREE), 5);
  const std::vector<Standing> grown = Board();

  CloseAndContinue();
  EXPECT_EQ(Board(), grown);
  EXPECT_EQ(HeroCell(), full.player);

  Forget();
  PassTurn();
  EXPECT_EQ(StandingOn(FREE), 5);
  EXPECT_TRUE(Logged("スモッグはワープした"));
}

// A Throw against the wall of a full room puts the smog into the wall, and it finds no free cell
// around it nor anywhere to warp to, so it stays there; the next scroll fills the cell it left.
TEST_F(Swarm, ThrowsAgainstTheWallOfAFullRoomLeaveSmogsInItAsAContinuedFloorHasThem) {
  constexpr Cell FREE{1, 1};
  constexpr Cell WALL{0, 4};
  ItemData scrolls(Scroll::VibrationWave);
  scrolls.num = 2;
  FloorSetup full{.player = {1, 4}, .items = {scrolls}, .arts = {Arts::Throw}};
  full.edit = [](PlayerData& hero) { hero.hp = hero.maxHp = 100'000; };  // the copies fight
  for (int x = 1; x <= 13; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const Cell cell{x, y};
      if (cell == full.player || cell == FREE) continue;
      MonsterSetup smog = Dummy(cell, 100'000);
      smog.kind = Monster::Smog;
      full.monsters.push_back(smog);
    }
  }
  Face(full);
  for (int thrown = 1; thrown <= 2; ++thrown) {
    Use(Scroll::VibrationWave);
    Press("Direction");
    Press("Right");
    Use(Arts::Throw);
    ASSERT_EQ(StandingOn(WALL), thrown);
  }
  const std::vector<Standing> thrown = Board();

  CloseAndContinue();
  EXPECT_EQ(Board(), thrown);
  EXPECT_EQ(HeroCell(), full.player);
}

// Swapped into the outer wall of a full room, the player throws a smog off the map, where it
// stays; the floor is taken up with it there, and plays on.
TEST_F(Swarm, OneThrownOffTheMapIsTakenUpThereAndThePlayGoesOn) {
  constexpr Cell OFF_THE_MAP{-1, 4};
  FloorSetup full{.player = {1, 4}};
  for (int x = 1; x <= 13; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (Cell{x, y} != full.player) full.monsters.push_back(Dummy({x, y}));
    }
  }
  full.monsters.push_back(Dummy({0, 4}));
  Face(full);
  Foe(static_cast<int>(full.monsters.size()) - 1).SnapTo(OFF_THE_MAP);
  const std::vector<Standing> thrown = Board();

  CloseAndContinue();
  EXPECT_EQ(Board(), thrown);
  Press("Attack");
  EXPECT_EQ(Turn(), 1);
  EXPECT_EQ(StandingOn(OFF_THE_MAP), 1);
}

// Swapped into the outer wall of a full room, the player throws a smog beyond it and swaps with
// it there: the board goes on without a lit room, and the floor is taken up as it stands.
TEST_F(Swarm, AThrowAndTwoSwapsTakeThePlayerBeyondTheOuterWall) {
  FloorSetup full{.player = {1, 4},
                  .items = {ItemData(Scroll::VibrationWave)},
                  .arts = {Arts::Throw},
                  .magic = {Magic::ChangePosition}};
  full.edit = [](PlayerData& hero) {
    hero.mp = hero.maxMp = 99;
    hero.hp = hero.maxHp = 100'000;  // the copies fight
  };
  for (int x = 1; x <= 13; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (Cell{x, y} == full.player) continue;
      MonsterSetup smog = Dummy({x, y}, 100'000);
      smog.kind = Monster::Smog;
      full.monsters.push_back(smog);
    }
  }
  MonsterSetup ghost = Dummy({0, 4}, 100'000);
  ghost.edit = [](EnemyData& dummy) { dummy.canThroughWall = true; };
  full.monsters.push_back(ghost);
  Face(full);
  const auto face = [&](std::string_view to) {
    Press("Direction");
    Press(to);
  };
  face("Left");
  Use(Magic::ChangePosition);
  ASSERT_EQ(HeroCell(), (Cell{0, 4}));
  face("RightDown");
  Use(Arts::Throw);
  ASSERT_EQ(StandingOn({-1, 5}), 1);
  Use(Scroll::VibrationWave);
  face("LeftUp");
  Use(Magic::ChangePosition);
  EXPECT_FALSE(Game().player->errorHappen);
  EXPECT_EQ(HeroCell(), (Cell{-1, 5}));
  const std::vector<Standing> beyond = Board();

  CloseAndContinue();
  EXPECT_EQ(Board(), beyond);
  EXPECT_EQ(HeroCell(), (Cell{-1, 5}));
  Press("Attack");
  EXPECT_FALSE(Game().player->errorHappen);
}

// However many a save holds on one cell, they move off it at their turn start, or stay.
TEST_F(Swarm, ThreeThousandOnTwoCellsAreTakenUpAndSpreadOverTheRoomInOneTurn) {
  FloorSetup crowd{.player = {1, 1}};
  for (int monster = 0; monster < 3000; ++monster) {
    crowd.monsters.push_back(Dummy(monster % 2 == 0 ? Cell{3, 3} : Cell{11, 11}));
  }
  Face(crowd);
  CloseAndContinue();
  ASSERT_EQ(Living(), 3000);

  Press("Attack");
  EXPECT_EQ(Turn(), 1);
  EXPECT_EQ(Living(), 3000);
  for (int x = 1; x <= 13; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (Cell{x, y} != HeroCell()) {
        EXPECT_GE(StandingOn({x, y}), 1) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace kelvantor
