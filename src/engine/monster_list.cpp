/*
 * Keeps one vector in turn order and, beside it, a bucket of monsters for each cell. Joining,
 * erasing and moving update both together, and the cell queries read the buckets. The growing
 * `listOrder` ties them: it sorts the list and the buckets alike, and it tells whether a monster
 * is still listed.
 */
#include "engine/monster_list.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "engine/game_manager.h"

namespace kelvantor {

void MonsterList::push_back(Enemy* enemy) {
  // The grid takes its size from the map here, so the floor's map must be in place before the
  // first monster joins. With the list empty every bucket is empty too, so nothing is lost.
  if (list.empty()) {
    const Grid<int>& map = Game().floorData.mapData;
    cells = {map.Width(), map.Height()};
  }
  enemy->listOrder = ++lastOrder;
  list.push_back(enemy);
  Insert(enemy);
}

MonsterList::List::const_iterator MonsterList::erase(List::const_iterator at) {
  Enemy* const enemy = *at;
  Take(enemy, enemy->toXY);
  enemy->listOrder = 0;
  return list.erase(at);
}

void MonsterList::Remove(const Enemy* enemy) {
  if (IsListed(*enemy)) erase(begin() + static_cast<std::ptrdiff_t>(IndexOf(*enemy)));
}

// Touches no monster. If seven have joined, numbers up to 7 stop counting as listed, and the next
// to join gets 8.
void MonsterList::clear() {
  list.clear();
  cells = {};
  strays.clear();
  clearedUpTo = lastOrder;
}

std::span<Enemy* const> MonsterList::On(Cell cell) const {
  if (cells.Contains(cell.x, cell.y)) return cells.at(cell.x, cell.y);
  const auto found = strays.find({cell.x, cell.y});
  return found == strays.end() ? std::span<Enemy* const>() : found->second;
}

std::vector<Enemy*> MonsterList::Around(Cell center, int around) const {
  std::vector<Enemy*> near;
  if (around < 0) return near;
  const auto side = static_cast<std::size_t>(around) * 2 + 1;
  // A square of side 3 has 9 cells, so with 9 monsters or fewer it is the list that gets filtered,
  // which keeps its order. Otherwise the monsters are gathered cell by cell and must be sorted.
  if (side * side >= list.size()) {
    std::ranges::copy_if(list, std::back_inserter(near), [&](const Enemy* enemy) {
      return Distance(enemy->toXY, center) <= around;
    });
    return near;
  }
  for (int x = -around; x <= around; ++x) {
    for (int y = -around; y <= around; ++y)
      std::ranges::copy(On(center + Cell{x, y}), back_inserter(near));
  }
  std::ranges::sort(near, ComesFirst);
  return near;
}

std::size_t MonsterList::IndexOf(const Enemy& enemy) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(list, &enemy, ComesFirst) -
                                  list.begin());
}

bool MonsterList::ComesFirst(const Enemy* a, const Enemy* b) { return a->listOrder < b->listOrder; }

bool MonsterList::IsListed(const Enemy& enemy) const { return enemy.listOrder > clearedUpTo; }

void MonsterList::Moved(Enemy& enemy, Cell from) {
  if (!IsListed(enemy)) return;
  Take(&enemy, from);
  Insert(&enemy);
}

MonsterList::Bucket& MonsterList::BucketOf(Cell cell) {
  return cells.Contains(cell.x, cell.y) ? cells.at(cell.x, cell.y) : strays[{cell.x, cell.y}];
}

void MonsterList::Insert(Enemy* enemy) {
  Bucket& bucket = BucketOf(enemy->toXY);
  bucket.insert(std::ranges::upper_bound(bucket, enemy, ComesFirst), enemy);
}

void MonsterList::Take(const Enemy* enemy, Cell from) {
  Bucket& bucket = BucketOf(from);
  std::erase(bucket, enemy);
  // Keeps emptied entries, including one that `BucketOf` has just made, from piling up in the map.
  if (bucket.empty() && !cells.Contains(from.x, from.y)) strays.erase({from.x, from.y});
}

}  // namespace kelvantor
