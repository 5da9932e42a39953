/*
 * Runs the panel where the player picks what each hand holds. DisplayExchange fills both
 * dropdowns, and HandleExchange refreshes the details as the selection moves. Nothing is equipped
 * until the panel is closed, when SubmitExchange applies both hands together.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/game_manager.h"
#include "platform/ui/dropdown.h"
#include "player/panels/item_texts.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// What one hand can hold, with the bare hand first.
using Choices = std::vector<const ItemData*>;

void Fill(Dropdown& hand, const Choices& choices, const PlayerData& data) {
  std::vector<std::string> options;
  // Stays 0, the bare hand, when nothing in the list is worn.
  int worn = 0;
  for (const ItemData* item : choices) {
    // Taken before the item's own text is added, so the size is the index the item is about to
    // get.
    if (item->equip) worn = static_cast<int>(options.size());
    options.push_back(OptionText(*item, item->CanEquip(data.RingedEquipStatus())));
  }
  hand.SetOptions(std::move(options));
  hand.SetValue(worn);
}

// Returns whether the hand has changed. A choice that cannot be worn leaves it empty.
bool TakeUp(Dropdown& hand, const Choices& choices, const ItemData& held, std::string_view kind,
            PlayerData& data) {
  // The dropdown gives a mere index, so the choices must be in the same order as when Fill listed
  // them.
  const ItemData& chosen = *choices.at(hand.Value());
  if (chosen.uid == held.uid) return false;
  if (chosen.CanEquip(data.RingedEquipStatus())) {
    Game().Message(Cat(kind, "を", chosen.Name(), "に持ち替えた"));
  } else {
    Game().Message(Cat("装備条件を満たしていないため", chosen.Name(), "は装備できなかった"));
    // With entry 2 chosen but not wearable, the value goes back to 0 and the line below equips
    // entry 0, the bare hand.
    hand.SetValue(0);
  }
  data.Equip(*choices.at(hand.Value()));
  return true;
}

}  // namespace

void Player::DisplayExchange() {
  Fill(*exchange.rightHand, playerData.GetSwordAll(), playerData);
  Fill(*exchange.leftHand, playerData.GetShieldAll(), playerData);
  UpdateExchangeDetail();
  Game().HideMessageView();
  exchange.exchangeArea->SetActive(true);
}

void Player::HandleExchange(const Input& input) {
  if (input.menuHide) {
    SubmitExchange();
    exchange.exchangeArea->SetActive(false);
  } else if (exchange.rightHand->Value() != lastSelectRH ||
             exchange.leftHand->Value() != lastSelectLH) {
    UpdateExchangeDetail();
  }
}

// Takes no turn.
void Player::SubmitExchange() {
  PlayerData& data = playerData;
  const bool newSword =
      TakeUp(*exchange.rightHand, data.GetSwordAll(), data.currentSword, "武器", data);
  // Kept as a statement of its own: joined to the first by ||, it would be skipped whenever the
  // sword had changed.
  const bool newShield =
      TakeUp(*exchange.leftHand, data.GetShieldAll(), data.currentShield, "防具", data);
  if (!newSword && !newShield) return;

  Sound().PlaySingle(SE::Equip);
  UpdateStatus();
  UpdateEquipAnimater();
  data.step = 0;
  if (data.currentShield.IsPlaceholder()) Game().MessageShieldlessSkills();
}

void Player::UpdateExchangeDetail() {
  // Remembered so that HandleExchange rebuilds the texts only after a selection has moved.
  lastSelectRH = exchange.rightHand->Value();
  lastSelectLH = exchange.leftHand->Value();
  const ItemData& sword = *playerData.GetSwordAll().at(lastSelectRH);
  const ItemData& shield = *playerData.GetShieldAll().at(lastSelectLH);
  exchange.exchangeDetailRHText->SetText("[武器] " + DetailText(sword, playerData));
  exchange.exchangeDetailLHText->SetText("[防具] " + DetailText(shield, playerData));
}

}  // namespace kelvantor
