#pragma once

#include <string_view>

#include "player/abilities/common.h"
#include "player/abilities/effects.h"

namespace kelvantor {

// What is seen of a scroll, wand or spell before it takes effect.
enum class Form {
  Instant,  // nothing
  Shown,    // its cue
  Mist,     // a ring that spreads from the player, with a message
  Slash,    // its cue, twice
  Barrage,  // its cue on a random monster nearby, over and over; each time it takes effect
  Bolt,     // a ball of light that flies to the first obstacle and bursts there
  Arrow,    // its cue, flying to the first obstacle
  Spear,    // its cue, flying its full reach
};

struct Casting {
  Form form = Form::Instant;
  Effect* effect = nullptr;
  Cue cue;
  int reach = LONG_REACH;
  std::string_view message;
};

// The row of a scroll, wand or spell: casting_table.cpp.
const Casting& CastingOf(const ItemData& source);

// True when it has yet to take effect. FinishCasting is then called every frame until it has.
bool StartCasting(Player& player, const ItemData& source);
bool FinishCasting(Player& player, const ItemData& source);

}  // namespace kelvantor
