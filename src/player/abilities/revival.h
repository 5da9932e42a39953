#pragma once

namespace kelvantor {

class Player;
struct ItemData;

// The revival charm raises the fallen player where it lies. It leaves the item list only at the
// moment it takes effect, so a save made while its tear falls still holds it.
void StartRevival(Player& player);
bool FinishRevival(Player& player, const ItemData& ring);  // true once `ring` is gone

}  // namespace kelvantor
