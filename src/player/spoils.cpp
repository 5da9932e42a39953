/*
 * Pays earned relics and offerings into the lasting progress, up to a cap for each kind, and lists
 * them as text for the player.
 */
#include "player/spoils.h"

#include <algorithm>

#include "data/records/system_data.h"
#include "platform/strings.h"

namespace kelvantor {

void Spoils::AddTo(SystemData& system) const {
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    // All relics of one Spoils share relicRank; at() throws if that rank has no list, even when no
    // relic was earned.
    int& owned = system.relicList.at(relicRank).relics.at(job);
    // With one less than the maximum owned, a gain of 5 adds only 1.
    owned = std::min(owned + relics.at(job), Setting::RELIC_NUM_MAX);
  }
  for (MONSTER_TYPE tribe : Values<MONSTER_TYPE>()) {
    int& owned = system.offerings[tribe];
    owned = std::min(owned + offerings[tribe], Setting::OFFERING_NUM_MAX);
  }
}

std::string Spoils::Listing() const {
  std::string text = "＜獲得した遺物＞\n";
  if (HasOfferings()) text = HasRelics() ? "＜獲得した遺物、供物＞\n" : "＜獲得した供物＞\n";
  if (IsEmpty()) return text + "なし\n";

  const auto list = [&text](std::string_view name, int count) {
    if (count > 0) Append(text, name, " × ", count, '\n');
  };
  for (int job = 0; job < Setting::JOB_NUM; ++job) {
    list(Setting::RELIC_NAME.at(job).at(relicRank), relics.at(job));
  }
  for (MONSTER_TYPE tribe : Values<MONSTER_TYPE>()) {
    list(Setting::OFFERRING_NAME[tribe], offerings[tribe]);
  }
  return text;
}

}  // namespace kelvantor
