#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "data/records/item_data.h"

// What the arts' files share. A hit's `count` is how many times the art's extra power is added.
namespace kelvantor {

class Enemy;
class Player;

// The row of a table whose arts, from `first` to `last`, include this one.
const auto& RowOf(const auto& table, const ItemData& art) {
  for (const auto& row : table) {
    if (art.IsBetween(row.first, row.last)) return row;
  }
  throw std::out_of_range("no row for the art " + art.name);
}

// The figure's swing out and back.
struct Lunge {
  float reach = 0;  // along the facing, from the logical cell; negative stops short of it
  float speed = 0;  // cells a second
  float pause = 0;  // seconds
};

// An art that moves the player changes its cell first; the swing back then ends on the new one.
void LungeFromCell(Player& player, const Lunge& lunge);
// Keeps the camera still, so that the board does not shake with the swing.
void LungeInPlace(Player& player, const Lunge& lunge);

int ArtDamage(Player& player, const ItemData& art, const Enemy& enemy, int count);
// Damage, the monster's counters, then the weapon's bad statuses.
void ArtHit(Player& player, const ItemData& art, Enemy& enemy, int count);

// The crescent that cuts the cell ahead and the two beside it: arts_strikes.cpp.
void PlayCrescent(const Player& player, std::string_view trigger, float ahead);
std::vector<Enemy*> InCrescent(const Player& player);

// The arts that swing on the spot and land when the swing is over: arts_strikes.cpp.
void StartStrike(Player& player, ItemData& art);
bool FinishStrike(Player& player, ItemData& art);

// The arts that move the player or a monster: arts_moves.cpp.
void StartDash(Player& player, ItemData& art);
bool FinishDash(Player& player, ItemData& art);
void StartBack(Player& player, ItemData& art);
void StartStep(Player& player, ItemData& art);
void StartForward(Player& player, ItemData& art);
void StartForward3(Player& player, ItemData& art);
bool FinishForward3(Player& player, ItemData& art);
void StartHeadBreak(Player& player, ItemData& art);
void StartThrow(Player& player, ItemData& art);
bool FinishThrow(Player& player, ItemData& art);
void StartChange(Player& player, ItemData& art);
bool FinishChange(Player& player, ItemData& art);

}  // namespace kelvantor
