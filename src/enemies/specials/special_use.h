#pragma once

#include <string_view>

#include "data/records/item_data.h"
#include "enemies/enemy.h"
#include "enemies/surroundings.h"

namespace kelvantor {

// One monster's use of one of its specials, and the ways in which specials strike the player.
struct SpecialUse {
  // Throws when the monster has no special at that index.
  SpecialUse(Enemy& user, int index);

  // Where the player is.
  Cell StepToPlayer() const { return (player.toXY - monster.toXY).Signs(); }
  int DistanceToPlayer() const { return Distance(monster.toXY, player.toXY); }
  bool IsInLine(int range) const;       // in one row, column or diagonal
  bool IsInClearLine(int range) const;  // and with nothing in between

  // Logs what the player's shield has just done.
  void ShieldActs(std::string_view deed) const;

  // The monster's attack power, turned to the special's own attribute.
  void DealPowerDamage() const;
  // The monster's attack, raised to the special's percentage and `bonus` percent more.
  AttrArray Strength(int bonus) const;
  // A blow with that strength, which counts as a touch.
  void StrikeBodily(int bonus = 0) const;
  // The special's own bad statuses, against which a shield is no defence.
  void InflictOwnStatuses() const;
  // The bad statuses of the monster's body, and the shield's answer to them.
  void Touch() const;

  Enemy& monster;
  ItemData& special;  // its `num` carries a value from the choice or the start to the result
  Player& player = ThePlayer();
  PlayerData& hero = Hero();
};

}  // namespace kelvantor
