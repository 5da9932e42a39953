#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "player/player.h"
#include "support/game_driver.h"

namespace kelvantor {

// A test that plays the game. It fails if the game trapped an error that the test did not clear.
class GameTest : public testing::Test, public GameDriver {
 protected:
  static constexpr int DUMMY_HP = 1000;

  static Player& Me() { return *Game().player; }
  static SystemData& System() { return Game().systemData; }
  EnemyData& Record(int index = 0) { return Foe(index).enemyData; }

  // A slime that stays where it is, never attacks the player and resists nothing.
  static MonsterSetup Dummy(Cell cell, int hp = DUMMY_HP) {
    return {.kind = Monster::Slime, .cell = cell, .hp = hp, .edit = [](EnemyData& dummy) {
              dummy.speed = 0;
              dummy.canNormalAttack = false;
              dummy.specialList.clear();
              dummy.deffense = {};
              dummy.resist = dummy.maxResist = {};
            }};
  }

  static ItemData Worn(ItemId auto row) {
    ItemData item(row);
    item.equip = true;
    return item;
  }

  static void Afflict(CharacterData& character, BADSTATUS status, int turns = 1) {
    character.badstatus[status].turn = turns;
  }

  // Fells the player and opens the dialog that asks what next.
  void FallAndAsk() {
    Hero().hp = 0;
    Settle();
    Press("Attack");
  }

  void TearDown() override {
    if (app && GameManager::instance && Game().player) {
      EXPECT_FALSE(Game().player->errorHappen);
    }
  }
};

}  // namespace kelvantor
