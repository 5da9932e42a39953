/*
 * Finds the rule that fits a monster's special and plays it through. StartSpecial runs first and
 * sets the scene, then AdvanceSpecial is called frame by frame until it returns true. Both look
 * the rule up again from the special itself, so no progress is stored here and the special must
 * keep its identity between the calls.
 */
#include "enemies/specials/special_rule.h"

#include "platform/strings.h"

namespace kelvantor {
namespace {

void PlayCue(const SpecialUse& use, const EffectCue& cue) {
  const Enemy& monster = use.monster;
  const Vec2 anchor = cue.onPlayer ? use.player.position : monster.position;
  monster.PlayEffect(cue.trigger,
                     anchor + monster.direction.Point() * cue.ahead + Vec2{0, cue.lift},
                     cue.turned ? monster.EffectAngle() : 0);
}

void Announce(const SpecialUse& use, const SpecialRule& rule) {
  const std::string name = use.monster.Name();
  Game().Message(rule.cry.empty() ? Cat(name, "は", use.special.Name(), rule.verb)
                                  : Cat(name, rule.cry));
  if (rule.sound) Sound().PlaySingle(*rule.sound);
}

}  // namespace

bool IsAdjacent(const SpecialUse& use) { return use.monster.IsNearPlayer(); }

bool IsInTouch(const SpecialUse& use) { return CanTouch(use.monster, use.player); }

bool IsInSpellRange(const SpecialUse& use) { return use.monster.IsNearPlayer(SPELL_RANGE); }

bool HasEffectEnded(const SpecialUse& use) { return use.monster.IsEffectEnd(); }

void FacePlayer(const SpecialUse& use) { use.monster.SetDirectionToPlayer(); }

void PowerDamage(const SpecialUse& use) { use.DealPowerDamage(); }

// The first range that holds the special wins, so ranges in the rule tables must not overlap.
const SpecialRule* RuleOf(const ItemData& special) {
  for (std::span<const SpecialRule> rules : {SpellRules(), MissileRules(), AfflictionRules(),
                                             SorceryRules(), PlunderRules(), ForceRules()}) {
    for (const SpecialRule& rule : rules) {
      if (special.IsBetween(rule.first, rule.last)) return &rule;
    }
  }
  return nullptr;
}

void StartSpecial(const SpecialUse& use) {
  const SpecialRule* rule = RuleOf(use.special);
  if (!rule) return;

  Enemy& monster = use.monster;
  monster.effect->spriteRenderer.color = TintForPlayer();
  // Aiming comes before the cue and the start action, because PlayCue places and turns the effect
  // by the monster's direction.
  if (rule->aim) rule->aim(use);
  monster.PlaceAt(monster.position);  // no slide may hold the special up
  if (!rule->effect.trigger.empty()) PlayCue(use, rule->effect);
  if (rule->start) rule->start(use);
  Announce(use, *rule);
}

bool AdvanceSpecial(const SpecialUse& use) {
  const SpecialRule* rule = RuleOf(use.special);
  // A special without a rule counts as over at once, so the caller does not wait for it.
  if (!rule) return true;
  if (rule->advance && !rule->advance(use)) return false;
  rule->result(use);
  return true;
}

}  // namespace kelvantor
