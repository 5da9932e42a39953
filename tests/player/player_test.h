#pragma once

#include <string>
#include <utility>

#include "player/abilities/item_test.h"

namespace kelvantor {

// The player here has 3 LP, 300 HP, 15 MP and 10 of every resistance.
class PlayerTest : public ItemTest {
 protected:
  // A dummy in a far corner keeps the floor from being cleared.
  void Start(FloorSetup setup = {}) {
    setup.monsters.push_back(Dummy({1, 13}));
    StartFloor(setup);
  }

  void TapAndSettle(std::string_view button) {
    Tap(button);
    Settle();
  }

  void Fall() {
    Me().LoseHp(Hero().hp);
    Settle();
  }

  static std::string Dialog() {
    return Me().confirm.confirmArea->IsActive() ? Me().confirm.confirmText->GetText() : "";
  }
};

}  // namespace kelvantor
