#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "enemies/specials/special_use.h"
#include "engine/sound_manager.h"

namespace kelvantor {

using SpecialTest = bool (*)(const SpecialUse&);
using SpecialAction = void (*)(const SpecialUse&);

// The reach of songs, gazes and the other specials that need no line to the player.
inline constexpr int SPELL_RANGE = 3;
// The reach of breaths, dashes, pulls and charges.
inline constexpr int LINE_RANGE = 5;

// Tests and actions that many rules share.
bool IsAdjacent(const SpecialUse& use);
bool IsInTouch(const SpecialUse& use);  // adjacent, and not round a corner
bool IsInSpellRange(const SpecialUse& use);
bool HasEffectEnded(const SpecialUse& use);
void FacePlayer(const SpecialUse& use);
void PowerDamage(const SpecialUse& use);

// Where the shared effect starts: at the monster, unless it says otherwise.
struct EffectCue {
  std::string_view trigger{};  // none when empty
  bool onPlayer = false;
  float ahead = 0;  // cells along the monster's facing
  float lift = 0;
  bool turned = false;  // to that facing
};

// How a family of specials is chosen, started and played out, in that order.
struct SpecialRule {
  Special first{};
  Special last = first;
  SpecialTest when = nullptr;  // asked once its chance has come up

  SpecialAction aim = FacePlayer;  // null keeps the facing
  EffectCue effect{};
  SpecialAction start = nullptr;
  std::string_view verb = "を使った";  // follows the special's name
  std::string_view cry{};              // follows the monster's name, in place of both
  std::optional<SE> sound{};

  // Runs once a frame, after any lunge has come back, until it returns true. The turn loop gives up
  // after about 110 frames. Null goes straight to the result.
  SpecialTest advance = nullptr;
  SpecialAction result = nullptr;
};

// One file each.
std::span<const SpecialRule> SpellRules();
std::span<const SpecialRule> MissileRules();
std::span<const SpecialRule> AfflictionRules();
std::span<const SpecialRule> SorceryRules();
std::span<const SpecialRule> PlunderRules();
std::span<const SpecialRule> ForceRules();

// Null for what is never used as an attack, such as a mushroom's spores.
const SpecialRule* RuleOf(const ItemData& special);

void StartSpecial(const SpecialUse& use);
// One frame; true when the special is over.
bool AdvanceSpecial(const SpecialUse& use);

}  // namespace kelvantor
