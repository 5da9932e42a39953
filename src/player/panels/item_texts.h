#pragma once

#include <string>

#include "data/records/player_data.h"
#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {

// An item as a dropdown lists it: in red while it is of no use.
inline std::string OptionText(const ItemData& item, bool isUsable) {
  return isUsable ? item.Name() : Colored("red", item.Name());
}

// Its name, and under that its figures in this player's hands.
inline std::string DetailText(const ItemData& item, const PlayerData& holder) {
  return Cat(item.Name(), Setting::NEW_LINE,
             GameUtil::GetItemDetailText(item, holder.memoir, holder.RingedEquipStatus(), true));
}

}  // namespace kelvantor
