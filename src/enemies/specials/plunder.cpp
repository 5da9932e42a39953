// Specials that lean in and take something from the player: theft, draining and devouring.

#include <algorithm>
#include <array>

#include "enemies/specials/special_rule.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

constexpr float LEAN_REACH = 0.5F;
constexpr float LEAN_SECONDS = 0.5F;
constexpr int SHIELDED_DRAIN_DIVISOR = 4;

void LeanIn(const SpecialUse& use) {
  use.monster.Lunge(LEAN_REACH, LEAN_SECONDS, use.monster.inverseMoveTime);
}

// Theft. A special's value is how many items it takes.

bool IsOpenToTheft(const SpecialUse& use) {
  return IsInTouch(use) && use.hero.Darkness() && !use.hero.itemList.empty();
}

void SelectBareHand(const Player& player, const ItemData& lost) {
  if (lost.type == ITEM_TYPE::Sword) player.exchange.rightHand->SetValue(0);
  if (lost.type == ITEM_TYPE::Shield) player.exchange.leftHand->SetValue(0);
}

// What the player holds is safe for as long as there is anything else to take.
void StealOne(const SpecialUse& use) {
  // The list must not be empty: all_of is true for an empty list, and loot would then hold nothing
  // to pick from.
  std::vector<ItemData>& items = use.hero.itemList;
  // With three items of which one is equipped, this is false and the loot is the other two. Once
  // all that remain are equipped, it is true and they become the loot.
  const bool takesHeld = std::ranges::all_of(items, &ItemData::equip);
  std::vector<std::vector<ItemData>::iterator> loot;
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (item->equip == takesHeld) loot.push_back(item);
  }

  const auto stolen = Random::Pick(loot);
  // The item is read for its hand and its name before the erase, which invalidates the iterator.
  if (stolen->equip) SelectBareHand(use.player, *stolen);
  Game().Message(Cat(use.monster.Name(), "は", stolen->Name(), "を盗んだ"));
  items.erase(stolen);
}

// A stolen charm may have been what let the player hold a sword or a shield.
void DropUnusableEquipment(const SpecialUse& use) {
  PlayerData& hero = use.hero;
  for (ItemData& item : hero.itemList) {
    if (!item.equip || item.CanEquip(hero.RingedEquipStatus())) continue;
    Game().Message(Cat("装備条件を満たしていないため", item.Name(), "は使えなくなってしまった"));
    item.equip = false;
    SelectBareHand(use.player, item);
    if (item.type == ITEM_TYPE::Sword) hero.step = 0;
    if (item.type == ITEM_TYPE::Shield) Game().MessageShieldlessSkills();
  }
}

void RobTheRobber(const SpecialUse& use) {
  use.ShieldActs("逆にアイテムを奪った");
  use.monster.LoseHp(use.monster.enemyData.maxHp);

  Game().Message("全消費アイテムの使用回数が1回復した");
  Sound().PlaySingle(SE::Found);
  for (ItemData* item : use.hero.GetUseItemAll()) {
    // With at most 3 uses, an item at 2 goes to 3 and one at 3 stays there.
    item->num = std::min(item->num + 1, item->MaxUses(use.hero.memoir.status));
  }

  // Darkness is what opened the player to theft, so curing it closes that opening too. The status
  // and the view are refreshed after the cure.
  use.hero.CureStatus(BADSTATUS::Darkness, false, Game());
  use.player.UpdateStatus();
  Game().boardScript.UpdateFov();
  GameUtil::AddMedal(Medal::Rob);
}

void Rob(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::Ancile)) {
    RobTheRobber(use);
    return;
  }
  // A value of 3 against two items takes two. The list is checked before each theft because
  // StealOne needs something to pick.
  for (int i = 0; i < use.special.value && !use.hero.itemList.empty(); ++i) StealOne(use);
  // Runs once all the thefts are done, so that equipment is judged by what the player has left.
  DropUnusableEquipment(use);
  GameUtil::Warp(use.monster, false);
  use.player.UpdateStatus();
  use.player.UpdateEquipAnimater();
}

// Draining takes MP, then LP, then life itself.

bool IsOpenToDraining(const SpecialUse& use) { return IsInTouch(use) && !use.hero.Stone(); }

void DrainMp(PlayerData& hero, int amount) {
  if (hero.IsShieldEquip(Shield::Evalach)) {
    Game().Message("盾の効果で吸い取られるＭＰの量が減少した");
    // The division comes before the cap and rounds down: 10 becomes 2, and an amount below 4
    // drains nothing.
    amount /= SHIELDED_DRAIN_DIVISOR;
  }
  // Read before the loss, so the skill message appears when this drain makes MP low, not again
  // while it stays low.
  const bool wasLow = hero.IsMpLow();
  const int drained = std::min(amount, hero.mp);
  hero.mp -= drained;
  Game().Message(Cat(hero.Name(), "のＭＰが", drained, "減少した"));
  if (!wasLow && hero.IsMpLow() && hero.IsSkillValid(Skill::Perfection)) {
    Game().MessageSkillOn(Skill::Perfection);
  }
}

// One stage a use: with 3 MP and a value of 10, the player loses 3 MP and no LP. At 0 MP a use
// takes one LP, and with LP at 1 it sets HP to 0.
void Drain(const SpecialUse& use) {
  PlayerData& hero = use.hero;
  if (hero.mp != 0) {
    DrainMp(hero, use.special.value);
  } else if (hero.lp > 1) {
    --hero.lp;
    Game().Message(hero.Name() + "のＬＰが1減少した");
  } else {
    hero.hp = 0;
    Game().Message(Cat(hero.Name(), "は", use.monster.Name(), "に全てを吸い尽くされた"));
  }
  use.Touch();
  use.player.UpdateStatus();
}

// Devouring.

bool IsOpenToEating(const SpecialUse& use) { return IsInTouch(use) && use.hero.Stone(); }

void Eat(const SpecialUse& use) {
  PlayerData& hero = use.hero;
  // With a maximum of 30 and a value of 50, 30 is eaten, so the maximum stops at 0 and HP follows
  // it down.
  const int eaten = std::min(use.special.value, hero.maxHp);
  hero.maxHp -= eaten;
  hero.hp = std::min(hero.hp, hero.maxHp);
  Game().Message(Cat(hero.Name(), "の最大ＨＰが", eaten, "減少した"));
  if (hero.maxHp < 1) {
    hero.lp = 1;  // nothing is left to raise, so the coming fall is the last
    Game().Message(Cat(hero.Name(), "は", use.monster.Name(), "に食い尽くされた"));
  }
  use.player.UpdateStatus();
}

constexpr SpecialRule Taking(Special first, Special last, SpecialTest when, SE sound,
                             SpecialAction result) {
  return {.first = first,
          .last = last,
          .when = when,
          .start = LeanIn,
          .sound = sound,
          .result = result};
}

// Draining and devouring are never open together, as one needs the player not to be stone and the
// other needs stone.
constexpr std::array RULES{
    Taking(Special::Rob, Special::Rob4, IsOpenToTheft, SE::Unequip, Rob),
    Taking(Special::DrainMp, Special::DrainMp4, IsOpenToDraining, SE::Drink, Drain),
    Taking(Special::Eat, Special::Eat4, IsOpenToEating, SE::Eat, Eat),
};

}  // namespace

std::span<const SpecialRule> PlunderRules() { return RULES; }

}  // namespace kelvantor
