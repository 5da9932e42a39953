#pragma once

#include <utility>

#include "platform/random.h"
#include "platform/strings.h"
#include "support/game_test.h"

namespace kelvantor {

// A strong player, who faces away from the monsters and lets turns go by. With 10 in every
// statistic they have 990 HP, 66 MP, 8 LP and 87 of each resistance, and heal 82 HP a turn.
// A bare arm stops 15% of a physical blow.
class MonsterTest : public GameTest {
 protected:
  static constexpr Cell HOME{7, 7};

  // So many cells to the player's right.
  static constexpr Cell Right(int cells) { return HOME + Cell{cells, 0}; }

  // A monster with one special, which it uses whenever it can.
  static MonsterSetup Using(Special special, Monster kind, Cell cell) {
    return {.kind = kind, .cell = cell, .edit = [special](EnemyData& data) {
              data.specialList = {ItemData(special)};
              data.specialList.front().price = 100;
            }};
  }

  void Face(FloorSetup setup) {
    setup.facing = {0, -1};
    if (!setup.status) setup.status = StatusArray{10, 10, 10, 10, 10, 10};
    StartFloor(setup);
    Random::Seed(1);
  }

  // Hands the turn over without acting, so that no bad status of the player's gets in the way.
  void StartMonstersTurn() {
    Game().player->myTurn = false;
    RunUntil([] { return Game().enemiesMoving || !Game().playersTurn; });
  }
  void PassTurn() {
    const int turn = Turn();
    StartMonstersTurn();
    RunUntil([&] { return Turn() > turn; });
  }

  bool HeroTook(int damage) { return Logged(Cat("ザルムは", damage, "のダメージを受けた")); }
  bool HeroWasHit() { return Logged("ザルムは") && Heard(SE::Damage); }

  static bool Earned(Medal medal) {
    return std::ranges::count(Game().systemData.medalList, medal) > 0;
  }
};

}  // namespace kelvantor
