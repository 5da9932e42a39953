/*
 * Works out what carried charms add to a memoir's figures and to the statistics that equipment
 * requirements are checked against. The figures multiply the number of copies by the charm's value
 * in the settings table, while the statistics take fixed points per charm from RequirementEase.
 * Nothing is stored, so the results hold only for the list passed in.
 */
#include "data/records/charms.h"

#include <algorithm>

#include "data/setting.h"
#include "data/tables/notation.h"

namespace kelvantor {
namespace {

// Positive points raise a statistic and so ease a requirement; negative ones make it harder.
// Fields not named are 0.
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

// What all the charms of one kind add.
int Amount(std::span<const ItemData> items, Ring ring) {
  // Three copies of a charm whose table value is 5 add 15; no copies add 0.
  return CountCharms(items, ring) * Setting::ringSettings[ring].value;
}

}  // namespace

int CountCharms(std::span<const ItemData> items, Ring ring) {
  return static_cast<int>(
      std::ranges::count_if(items, [ring](const ItemData& item) { return item.Is(ring); }));
}

int CharmedLp(const MemoirData& memoir, std::span<const ItemData> items) {
  return memoir.Lp() + Amount(items, Ring::Poor) + Amount(items, Ring::Fool);
}

int CharmedHp(const MemoirData& memoir, std::span<const ItemData> items) {
  return std::min(memoir.Hp() + Amount(items, Ring::Traveler), Setting::MAX_HP_LIMIT);
}

int CharmedMp(const MemoirData& memoir, std::span<const ItemData> items) {
  return std::min(memoir.Mp() + Amount(items, Ring::Sorceler), Setting::MAX_MP_LIMIT);
}

int CharmedResist(const MemoirData& memoir, BADSTATUS status, std::span<const ItemData> items) {
  // The status's index picks its own charm, counted from ResistPoison.
  const Ring own = Offset(Ring::ResistPoison, Index(status));
  return std::max(memoir.Resist(status) + Amount(items, own) + Amount(items, Ring::ResistAll), 0);
}

StatusArray WithCharms(StatusArray status, std::span<const ItemData> items) {
  for (const ItemData& item : items) {
    if (item.type != ITEM_TYPE::Ring) continue;
    const StatusArray ease = RequirementEase(item.As<Ring>());
    for (STATUS stat : Values<STATUS>()) status[stat] += ease[stat];
  }
  // Clamped only after all charms are added, so their order does not matter. With a statistic at
  // 0, Fool and then Poor give -1 + 1 = 0; clamping after each would give 1.
  for (int& points : status) points = std::max(points, 0);
  return status;
}

}  // namespace kelvantor
