#pragma once

#include <algorithm>
#include <string_view>

#include "engine/game_manager.h"

namespace kelvantor {

// What the story opens in the hub, by the number of story dungeons that must be cleared first.
enum class Unlock {
  Altar = 1,
  Workshop = 1,
  BloodStones = 2,  // drawing blood, the daily bonus and the dolls' services
  Crafts = 3,       // blood books and relic composition
  Offerings = 5,
  SeveralRituals = 6,
};

inline constexpr std::string_view STILL_LOCKED = "この機能はまだ利用できません";

inline bool IsOpen(Unlock feature) {
  return Game().systemData.progressStory >= static_cast<int>(feature);
}

// Each story dungeon cleared brings the next rank of relic.
inline int OpenRelicRanks() {
  return std::min(Game().systemData.progressStory, Setting::RELIC_RANK_NUM);
}

}  // namespace kelvantor
