// Spells that strike one spot: the player's, or the cell in front of the caster.

#include <array>

#include "enemies/specials/special_rule.h"

namespace kelvantor {
namespace {

// Only `first` is given, so `last` defaults to it and the rule covers a single special. The result
// waits for the effect to end and does not test the range again.
constexpr SpecialRule Spell(Special id, SpecialTest when, EffectCue effect, SE sound) {
  return {.first = id,
          .when = when,
          .effect = effect,
          .sound = sound,
          .advance = HasEffectEnded,
          .result = PowerDamage};
}

// Spells cast in spell range show their effect on the player. Those that need the player adjacent
// show it one cell ahead of the monster, which the default aim has already turned to face the
// player.
constexpr std::array RULES{
    Spell(Special::WindBlast, IsInSpellRange, {.trigger = "WindBlast", .onPlayer = true},
          SE::Magic),
    Spell(Special::Explosion, IsInSpellRange, {.trigger = "Explosion", .onPlayer = true},
          SE::Explosion),
    Spell(Special::IceWhirl, IsInSpellRange, {.trigger = "IceWhirl", .onPlayer = true},
          SE::IceWhirl),
    Spell(Special::Thunder, IsInSpellRange, {.trigger = "Thunder", .onPlayer = true, .lift = 0.3F},
          SE::Thunder),
    Spell(Special::FireBurn, IsAdjacent, {.trigger = "FireBurn", .ahead = 1}, SE::FireBurn),
    Spell(Special::IceWall, IsAdjacent, {.trigger = "IceWall", .ahead = 1}, SE::Magic),
    Spell(Special::ThunderHammer, IsAdjacent, {.trigger = "ThunderHammer", .ahead = 1, .lift = 1},
          SE::Thunder),
};

}  // namespace

std::span<const SpecialRule> SpellRules() { return RULES; }

}  // namespace kelvantor
