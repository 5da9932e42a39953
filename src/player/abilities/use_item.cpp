/*
 * Runs the use of any item, art or spell from request to completion. UseItem asks Check for
 * reasons to refuse; if there are none, Start pays the cost and opens the use. When Start returns
 * true, `isItemUsing` is set and `useItem` keeps the item for UseItemAfter, which is called once a
 * frame until it returns true. Within it, Finish drives the item's own ending, and a knock-back
 * begun by an effect is played out before the use counts as complete.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_manager.h"
#include "platform/strings.h"
#include "player/abilities/arts.h"
#include "player/abilities/casting.h"
#include "player/abilities/effects.h"
#include "player/abilities/potions.h"
#include "player/abilities/revival.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// The lines that say why a use is refused; none when it is allowed.
using Refusal = std::vector<std::string>;

std::string Hindered(BADSTATUS status, std::string_view what) {
  return Cat(Setting::BADSTATUS_NAME[status], "状態のため", what);
}

bool IsResistSpell(const ItemData& spell) {
  return spell.IsBetween(Magic::PoiStoResist, Magic::CalConResist);
}

Refusal CheckConsumable(const PlayerData& hero, const ItemData& item) {
  // An empty item is reported first, so a used-up potion gives this reason even while the wait for
  // the next one is still running.
  if (item.num < 1) return {"残り回数が0回のため使用できない"};
  if (item.type == ITEM_TYPE::Potion && hero.potion > 0) {
    return {"まだ薬を使用可能な状態になっていない",
            Cat("(再使用可能まで残り", hero.potion, "ターン)")};
  }
  if (item.type == ITEM_TYPE::Scroll && hero.Darkness()) {
    return {Hindered(BADSTATUS::Darkness, "巻物を読むことができない")};
  }
  return {};
}

Refusal CheckArt(const PlayerData& hero, const ItemData& art) {
  if (hero.Seal()) return {Hindered(BADSTATUS::Seal, "武技は使用できない")};
  // Step demands an empty shield slot, which is represented by a placeholder item, not a null.
  if (art.Is(Arts::Step) && !hero.currentShield.IsPlaceholder()) {
    return {"防具を装備した状態では使用できない"};
  }
  if (art.IsPlaceholder()) return {"武技がセットされていない"};
  return {};
}

Refusal CheckSpell(const PlayerData& hero, const ItemData& spell) {
  if (hero.Seal()) return {Hindered(BADSTATUS::Seal, "魔法は使用できない")};
  if (spell.IsPlaceholder()) return {"魔法がセットされていない"};
  // A cost equal to the remaining MP is allowed: a spell of 8 can be cast with exactly 8 left.
  // PayForSpell relies on this check to keep `mp` from going negative.
  if (hero.memoir.GetMagicCost(spell, &hero) > hero.mp) return {"ＭＰが足りないため使用できない"};
  if (hero.useResist != 0 && IsResistSpell(spell)) return {"抵抗魔法は連続して使用できない"};
  return {};
}

Refusal Check(const PlayerData& hero, const ItemData& item) {
  if (item.IsConsumable()) return CheckConsumable(hero, item);
  if (item.type == ITEM_TYPE::Arts) return CheckArt(hero, item);
  if (item.type == ITEM_TYPE::Magic) return CheckSpell(hero, item);
  // Whatever is neither consumable, art nor spell passes unchecked.
  return {};
}

void Consume(Player& player, ItemData& item, std::string_view verb) {
  player.BeforeTurnAction(true);
  --item.num;
  Game().Message(Cat(item.name, verb));
}

void Announce(const Player& player, const ItemData& ability, std::string_view verb) {
  Game().Message(Cat(player.playerData.Name(), "は", ability.Name(), verb));
}

void PayForSpell(PlayerData& hero, const ItemData& spell) {
  // Remembered before paying, so that the skill is announced only by the cast that brings MP down
  // to low, not by later casts made while it is already low.
  const bool wasLow = hero.IsMpLow();
  hero.mp -= hero.memoir.GetMagicCost(spell, &hero);
  if (!wasLow && hero.IsMpLow() && hero.IsSkillValid(Skill::Perfection)) {
    Game().MessageSkillOn(Skill::Perfection);
  }
}

// A resistance spell is a free action unless it has something to cure.
bool SpendsTurn(const PlayerData& hero, const ItemData& spell) {
  if (!IsResistSpell(spell)) return true;
  return std::ranges::any_of(StatusesResistedBy(spell),
                             [&](BADSTATUS status) { return hero.Has(status); });
}

// Opens a use that has passed its checks. True when there is more to come in later frames.
bool Start(Player& player, ItemData& item) {
  switch (item.type) {
    case ITEM_TYPE::Potion:
      Consume(player, item, "を飲んだ");
      Sound().PlaySingle(SE::Drink);
      // `myTurn` is left alone here, unlike for scrolls and wands, so the player may still act
      // after drinking.
      Drink(player, item);
      return false;
    case ITEM_TYPE::Scroll:
      Consume(player, item, "を読んだ");
      Sound().PlaySingle(SE::Read);
      player.myTurn = false;
      return StartCasting(player, item);
    case ITEM_TYPE::Wand:
      Consume(player, item, "を使った");
      player.myTurn = false;
      return StartCasting(player, item);
    // Nothing is consumed yet; FinishRevival removes the ring once the effect has ended.
    case ITEM_TYPE::Ring: StartRevival(player); return true;
    case ITEM_TYPE::Arts:
      player.BeforeTurnAction(true);
      Announce(player, item, "を繰り出した");
      player.myTurn = false;
      StartArt(player, item);
      return true;
    case ITEM_TYPE::Magic:
      player.BeforeTurnAction(true);
      PayForSpell(player.playerData, item);
      Announce(player, item, "を唱えた");
      player.UpdateStatus();
      // Must be asked before the casting starts, because Resist cures the very statuses that
      // SpendsTurn looks for, and a cast that cured something would then seem free.
      if (SpendsTurn(player.playerData, item)) player.myTurn = false;
      return StartCasting(player, item);
    default: return false;
  }
}

// Asked again each frame until it returns true. Rings and arts have their own endings; scrolls,
// wands and spells share that of casting.
bool Finish(Player& player, ItemData& item) {
  if (item.type == ITEM_TYPE::Ring) return FinishRevival(player, item);
  if (item.type == ITEM_TYPE::Arts) return FinishArt(player, item);
  return FinishCasting(player, item);
}

}  // namespace

void Player::UseItem(ItemData& itemData) {
  if (const Refusal refusal = Check(playerData, itemData); !refusal.empty()) {
    // A refusal costs nothing: neither the item's count, MP nor the turn has been touched at this
    // point.
    for (const std::string& line : refusal) Game().Message(line);
    Sound().PlaySingle(SE::Miss);
    return;
  }
  // This is a pointer to the caller's item, not a copy, so the item must stay in place while the
  // use goes on over later frames.
  useItem = &itemData;
  isItemUsing = Start(*this, itemData);
  // A use that ended within Start is over here and needs no UseItemAfter.
  if (!isItemUsing) useItem = nullptr;
}

// If Finish returns true but has set a knock-back of two cells, this frame still reports false.
// The next two frames move, the one after ends the knock-back and returns true, and Finish is not
// called again.
bool Player::UseItemAfter() {
  // An effect that ends by starting a knock-back is complete only when that is.
  const bool complete =
      knockBack ? knockBack->Advance(*this) : Finish(*this, *useItem) && !knockBack;
  if (complete) {
    // A knock-back left behind would be advanced in place of finishing the next item.
    knockBack.reset();
    // After a revival the ring has been erased from the list, so the pointer must not outlive this
    // call.
    useItem = nullptr;
  }
  return complete;
}

}  // namespace kelvantor
