/*
 * Lets the player pick an item, an art or a spell from one dropdown and use it. OfferUse opens or
 * closes the panel, DisplayDropdown fills it, and HandleDropdown answers each frame's input while
 * it is open. The entries are not kept between steps: each step rebuilds the list from the
 * player's data and finds the entry by the dropdown's index, so the options shown and the rebuilt
 * list must keep the same order.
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

// What the panel offers in one mode.
struct Shelf {
  // Points into the player's own lists, so a Shelf must not outlive a change to them.
  std::vector<ItemData*> entries;
  // A reference, so that writing to it, even through a const Shelf, updates the choice remembered
  // in the player's data.
  int& lastChoice;
  std::string_view whenEmpty;
};

std::vector<ItemData*> EntriesOf(std::vector<ItemData>& list) {
  std::vector<ItemData*> entries;
  entries.reserve(list.size());
  for (ItemData& entry : list) entries.push_back(&entry);
  return entries;
}

Shelf ShelfOf(PlayerData& data, DROPDOWN mode) {
  if (mode == DROPDOWN::UseArts) {
    return {EntriesOf(data.artsList), data.artsSelect, "武技を覚えていない"};
  }
  if (mode == DROPDOWN::UseMagic) {
    return {EntriesOf(data.magicList), data.magicSelect, "魔法を覚えていない"};
  }
  return {data.GetUseItemAll(), data.itemSelect, "使用可能なアイテムを持っていない"};
}

// Only a warning: an entry in red can still be chosen, and is then refused with the reason.
bool LooksUsable(const ItemData& entry, const PlayerData& data) {
  if (entry.IsPlaceholder()) return true;
  switch (entry.type) {
    case ITEM_TYPE::Magic:
      // While useResist is not 0, this range of spells looks unusable however much MP is left;
      // CountDownEffects clears it at the turn's end.
      if (data.useResist != 0 && entry.IsBetween(Magic::PoiStoResist, Magic::CalConResist)) {
        return false;
      }
      return data.memoir.GetMagicCost(entry, &data) <= data.mp;
    case ITEM_TYPE::Arts: return !entry.Is(Arts::Step) || data.currentShield.IsPlaceholder();
    case ITEM_TYPE::Potion: return entry.num > 0 && data.potion <= 0;
    case ITEM_TYPE::Scroll: return entry.num > 0 && !data.Darkness();
    default: return entry.num > 0;
  }
}

}  // namespace

void Player::OfferUse(DROPDOWN mode) {
  if (use.dropdownArea->IsActive()) {
    use.dropdownArea->SetActive(false);
  } else if (const Shelf shelf = ShelfOf(playerData, mode); shelf.entries.empty()) {
    Game().Message(shelf.whenEmpty);
    Sound().PlaySingle(SE::Miss);
  } else {
    DisplayDropdown(mode);
  }
}

void Player::DisplayDropdown(DROPDOWN mode) {
  dropdownMode = mode;
  const Shelf shelf = ShelfOf(playerData, mode);
  std::vector<std::string> options;
  for (const ItemData* entry : shelf.entries) {
    options.push_back(OptionText(*entry, LooksUsable(*entry, playerData)));
  }
  use.dropdown->SetOptions(std::move(options));
  // Must precede UpdateDropdownDetail, which reads the index back from the dropdown.
  use.dropdown->SetValue(shelf.lastChoice);
  use.dropdownOKText->SetText("使う");
  UpdateDropdownDetail();
  Game().HideMessageView();
  use.dropdownArea->SetActive(true);
}

void Player::HandleDropdown(const Input& input) {
  if (input.dropdownOKButton && !input.menuHide) {
    const Shelf shelf = ShelfOf(playerData, dropdownMode);
    shelf.lastChoice = use.dropdown->Value();
    // An index outside the list makes at() throw, which onFrame catches and turns into a shutdown.
    UseItem(*shelf.entries.at(shelf.lastChoice));
  }
  if (input.menuHide || input.dropdownOKButton || input.dropdownCancelButton) {
    use.dropdownArea->SetActive(false);
  } else if (use.dropdown->Value() != lastSelectDropdown) {
    UpdateDropdownDetail();
  }
}

void Player::UpdateDropdownDetail() {
  lastSelectDropdown = use.dropdown->Value();
  const ItemData& entry = *ShelfOf(playerData, dropdownMode).entries.at(lastSelectDropdown);
  use.dropdownDetailText->SetText(DetailText(entry, playerData));
}

}  // namespace kelvantor
