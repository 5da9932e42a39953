#pragma once

#include <span>

#include "data/records/item_data.h"
#include "data/records/memoir_data.h"

namespace kelvantor {

// Charms work by being carried, and every copy counts, in the item box as in the dungeon.

int CountCharms(std::span<const ItemData> items, Ring ring);

// A memoir's figures with the charms among `items`. LP has no bounds, and may come to 0 or less.
int CharmedLp(const MemoirData& memoir, std::span<const ItemData> items);
int CharmedHp(const MemoirData& memoir, std::span<const ItemData> items);
int CharmedMp(const MemoirData& memoir, std::span<const ItemData> items);
int CharmedResist(const MemoirData& memoir, BADSTATUS status, std::span<const ItemData> items);

// The statistics as the charms among `items` change them for equipment requirements.
StatusArray WithCharms(StatusArray status, std::span<const ItemData> items);

}  // namespace kelvantor
