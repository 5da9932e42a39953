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
  void TearDown() override {
    if (app && GameManager::instance && Game().player) {
      EXPECT_FALSE(Game().player->errorHappen);
    }
  }
};

}  // namespace kelvantor
