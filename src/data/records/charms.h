#pragma once

#include <span>

#include "data/records/item_data.h"

namespace kelvantor {

// Charms work by being carried, and every copy counts, in the item box as in the dungeon.

int CountCharms(std::span<const ItemData> items, Ring ring);

// The statistics as the charms among `items` change them for equipment requirements.
StatusArray WithCharms(StatusArray status, std::span<const ItemData> items);

}  // namespace kelvantor
