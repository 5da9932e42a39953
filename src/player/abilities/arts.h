#pragma once

namespace kelvantor {

class Player;
struct ItemData;

// Begins an art that has passed its checks and been announced. `art` is the player's own list
// entry, whose `price` and `num` may hold the working values of this use.
void StartArt(Player& player, ItemData& art);

// Carries the art on, once a frame from the end of its lunge. True when it is over.
bool FinishArt(Player& player, ItemData& art);

}  // namespace kelvantor
