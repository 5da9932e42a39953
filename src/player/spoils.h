#pragma once

#include <array>
#include <string>

#include "data/setting.h"

namespace kelvantor {

struct SystemData;

using RelicCounts = std::array<int, Setting::JOB_NUM>;

// The relics and offerings that a cleared floor or dungeon earns.
struct Spoils {
  bool HasRelics() const { return relics != RelicCounts{}; }
  bool HasOfferings() const { return offerings != TribeArray{}; }
  bool IsEmpty() const { return !HasRelics() && !HasOfferings(); }

  // Whatever exceeds the most that can be owned is lost.
  void AddTo(SystemData& system) const;
  // A heading, then a line for each kind.
  std::string Listing() const;

  int relicRank = 0;
  RelicCounts relics{};
  TribeArray offerings;
};

}  // namespace kelvantor
