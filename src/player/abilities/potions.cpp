/*
 * Applies a potion in the same call that drinks it. Drink first sets `hero.potion`, the wait that
 * CheckConsumable reads to refuse another potion, then TakeEffect picks the effect by kind, and
 * last the status and field of view are updated. Potions that restore resistances and also raise
 * them do the restoring first, so that the increase comes on top.
 */
#include "player/abilities/potions.h"

#include "engine/game_manager.h"
#include "platform/strings.h"
#include "player/abilities/effects.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int COOLDOWN = 3;
constexpr int SKILLED_COOLDOWN = 1;
constexpr int HERB_RESIST = 30;
constexpr int OCHIMIZU_RESIST = 50;

// Multiplying before dividing keeps the integer arithmetic exact until the final rounding: 30
// percent of 42 is 1260 / 100, while 30 / 100 alone would already be zero.
int PercentOf(int whole, int percent) { return DivideRounded(whole * percent, 100); }

void RaiseAllResists(PlayerData& hero, int amount) {
  for (BADSTATUS status : Values<BADSTATUS>()) RaiseResist(hero, status, amount);
}

void Cure(PlayerData& hero) {
  hero.CureAll(false, Game());
  hero.CureResist();
}

void RestoreAll(PlayerData& hero) {
  // Tested before the refill, since afterwards `hp` equals `maxHp` and the skill's note would
  // never appear.
  if (hero.hp < hero.maxHp && hero.IsSkillValid(Skill::HpMax)) Game().MessageSkillOn(Skill::HpMax);
  hero.hp = hero.maxHp;
  hero.mp = hero.maxMp;
  Cure(hero);
}

void DrinkOchimizu(PlayerData& hero, const ItemData& potion) {
  // The price is one LP and the last one cannot be paid: at 2 LP the drinker is restored and keeps
  // 1, at 1 LP the potion kills and `lp` is left as it was.
  if (hero.lp < 2) {
    hero.hp = 0;
    Game().Message(Cat("ＬＰが足りない状態で使用したため", potion.name, "は死に至る毒と化した"));
    return;
  }
  Game().Message("ＨＰ・ＭＰ・状態異常が全回復した");
  Game().Message(Cat("耐性が全回復して", OCHIMIZU_RESIST, "増加した"));
  Game().Message("ＬＰが1減少した");
  --hero.lp;
  RestoreAll(hero);
  RaiseAllResists(hero, OCHIMIZU_RESIST);
}

void FeignDeath(Player& player) {
  Game().Message(player.playerData.name + "は仮死状態に陥った");
  player.ReloadWithNewFloor();
}

void TakeEffect(Player& player, const ItemData& potion) {
  PlayerData& hero = player.playerData;
  switch (potion.As<Potion>()) {
    case Potion::HpPotion: return player.HealHp(PercentOf(hero.maxHp, 30));
    case Potion::HpPotion2: return player.HealHp(PercentOf(hero.maxHp, 50));
    case Potion::MpPotion: return player.HealMp(PercentOf(hero.maxMp, 50));
    case Potion::CureAll: Cure(hero); return Game().Message("状態異常と耐性が全回復した");
    case Potion::ResistAll:
      hero.CureResist();
      RaiseAllResists(hero, HERB_RESIST);
      return Game().Message(Cat("耐性が全回復して", HERB_RESIST, "増加した"));
    case Potion::Sneak: return StartSneaking(player, potion);
    case Potion::Stop: return StopTime(player, potion);
    case Potion::Elixir:
      Game().Message("ＨＰ・ＭＰ・状態異常・耐性が全回復した");
      return RestoreAll(hero);
    case Potion::Ochimizu: return DrinkOchimizu(hero, potion);
    case Potion::Restart: return FeignDeath(player);
  }
}

}  // namespace

void Drink(Player& player, const ItemData& potion) {
  PlayerData& hero = player.playerData;
  hero.potion = hero.IsSkillValid(Skill::Potion) ? SKILLED_COOLDOWN : COOLDOWN;
  TakeEffect(player, potion);
  player.UpdateStatus();
  Game().boardScript.UpdateFov();
}

}  // namespace kelvantor
