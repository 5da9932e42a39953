#pragma once

#include <array>

#include "data/records/item_data.h"

// What scrolls, wands and spells do when they take effect. Whatever flies has come down on the
// player's `useItemTo` by then, and the target, if any, is its `targetEnemy`.
namespace kelvantor {

class Enemy;
class Player;
struct CharacterData;

// `source` is the item or spell used.
using Effect = void(Player& player, const ItemData& source);

// In cells: how far a bolt or spear flies and a knock-back goes, and how far a mist spreads.
inline constexpr int LONG_REACH = 5;
inline constexpr int AREA_REACH = 3;

// Damage and bad statuses: harm_effects.cpp.
Effect HitTarget;
Effect HitLine;      // every monster ahead, through walls
Effect HitFront;     // the monster on the next cell
Effect HitSquare;    // three cells by three, starting on the next
Effect HitAdjacent;  // the eight neighbours
Effect HitArea;
Effect AfflictTarget;
Effect AfflictArea;
int DamageTo(Player& player, const Enemy& enemy, const ItemData& source);

// Warps, pulls and pushes: movement_effects.cpp.
Effect WarpTarget;
Effect SwapWithTarget;
Effect PullPlayer;
Effect PullTarget;
Effect PushTarget;
Effect WarpPlayer;
Effect JumpAhead;
Effect WarpAdjacent;
Effect Flood;

// Help for the player: support_effects.cpp.
Effect RevealHidden;
Effect CalmMonsters;
Effect StartSneaking;
Effect StopTime;
Effect Heal;
Effect Resist;
std::array<BADSTATUS, 2> StatusesResistedBy(const ItemData& spell);
// It may pass the character's maximum.
void RaiseResist(CharacterData& character, BADSTATUS status, int amount);

}  // namespace kelvantor
