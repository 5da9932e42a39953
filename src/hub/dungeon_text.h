#pragma once

#include <functional>
#include <string>

#include "data/records/dungeon_data.h"

namespace kelvantor {

// The sections that the pages of story dungeons and of graves share.

// Its size and its rituals' effects, then an empty line and the heading of its monsters.
std::string DungeonFacts(const DungeonData& dungeon);

// Every floor, with `monstersOf(floor - 1)` down to floor `deepestKnown`.
std::string FloorList(const DungeonData& dungeon, int deepestKnown,
                      const std::function<std::string(int)>& monstersOf);

}  // namespace kelvantor
