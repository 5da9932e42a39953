#include "data/records/charms.h"

#include <algorithm>

#include "data/tables/notation.h"

namespace kelvantor {
namespace {

notation::Stats RequirementEase(Ring ring) {
  switch (ring) {
    case Ring::EquipEasierStr: return {.Str = 1};
    case Ring::EquipEasierDex: return {.Dex = 1};
    case Ring::EquipEasierMin: return {.Min = 1};
    case Ring::EquipEasierInt: return {.Int = 1};
    case Ring::Traveler: return {.Min = -1, .Int = -1};
    case Ring::Warrier: return {.Str = 2, .Min = -1};
    case Ring::Knight: return {.Dex = 2, .Int = -1};
    case Ring::Sorceler: return {.Str = -1, .Dex = -1};
    case Ring::Clelic: return {.Min = 2, .Int = -1};
    case Ring::Thief: return {.Min = -1, .Int = 2};
    case Ring::Fool: return {.Str = -1, .Dex = -1, .Min = -1, .Int = -1};
    case Ring::Poor: return {.Str = 1, .Dex = 1, .Min = 1, .Int = 1};
    default: return {};
  }
}

}  // namespace

int CountCharms(std::span<const ItemData> items, Ring ring) {
  return static_cast<int>(
      std::ranges::count_if(items, [ring](const ItemData& item) { return item.Is(ring); }));
}

StatusArray WithCharms(StatusArray status, std::span<const ItemData> items) {
  for (const ItemData& item : items) {
    if (item.type != ITEM_TYPE::Ring) continue;
    const StatusArray ease = RequirementEase(item.As<Ring>());
    for (STATUS stat : Values<STATUS>()) status[stat] += ease[stat];
  }
  for (int& points : status) points = std::max(points, 0);
  return status;
}

}  // namespace kelvantor
