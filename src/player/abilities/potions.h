#pragma once

namespace kelvantor {

class Player;
struct ItemData;

// A potion acts at once and leaves the turn with the player, but bars the next for a while.
void Drink(Player& player, const ItemData& potion);

}  // namespace kelvantor
