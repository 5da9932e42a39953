#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "data/grid.h"
#include "engine/cell.h"

namespace kelvantor {

class Enemy;

// The floor's monsters in turn order, and which of them stand on each cell, so that a rule that
// asks about a cell need not look through the whole list. Every change of the list, and every
// change of a listed monster's cell, comes through here, so the two always agree. The dead stay
// in both until they are erased.
class MonsterList {
 public:
  using List = std::vector<Enemy*>;

  // Read as the list itself.
  List::const_iterator begin() const { return list.begin(); }
  List::const_iterator end() const { return list.end(); }
  std::size_t size() const { return list.size(); }
  bool empty() const { return list.empty(); }
  Enemy* operator[](std::size_t index) const { return list[index]; }
  Enemy* at(std::size_t index) const { return list.at(index); }
  Enemy* back() const { return list.back(); }
  operator const List&() const { return list; }  // for a copy
  friend bool operator==(const MonsterList& listed, const List& other) {
    return listed.list == other;
  }

  // A monster that has just started joins at the end of the turn order.
  void push_back(Enemy* enemy);
  List::const_iterator erase(List::const_iterator at);
  void Remove(const Enemy* enemy);
  void clear();

  // Those on a cell, in turn order.
  std::span<Enemy* const> On(Cell cell) const;
  // Those within `around` of a cell, in turn order.
  std::vector<Enemy*> Around(Cell center, int around) const;
  // The first of those that `picks` holds for, or none. It copies and sorts nothing, so that each
  // of a crowd may ask it of a crowded cell.
  template <class Pick>
  Enemy* FirstAround(Cell center, int around, Pick picks) const;
  // A listed monster's place in the turn order.
  std::size_t IndexOf(const Enemy& enemy) const;
  bool IsListed(const Enemy& enemy) const;
  // For the monster itself, whose cell has changed.
  void Moved(Enemy& enemy, Cell from);

 private:
  using Bucket = std::vector<Enemy*>;  // in turn order

  static bool ComesFirst(const Enemy* a, const Enemy* b);
  Bucket& BucketOf(Cell cell);
  void Insert(Enemy* enemy);
  void Take(const Enemy* enemy, Cell from);

  List list;
  Grid<Bucket> cells;                            // as large as the map when the list was begun
  std::map<std::pair<int, int>, Bucket> strays;  // anywhere else
  // Each monster is numbered as it joins; those numbered up to the last clear are no longer here,
  // and may even be gone with their scene.
  std::uint64_t lastOrder = 0;
  std::uint64_t clearedUpTo = 0;
};

template <class Pick>
Enemy* MonsterList::FirstAround(Cell center, int around, Pick picks) const {
  Enemy* first = nullptr;
  for (int x = -around; x <= around; ++x) {
    for (int y = -around; y <= around; ++y) {
      // Each cell's own are in turn order: its first pick is the only one that may come first.
      for (Enemy* enemy : On(center + Cell{x, y})) {
        if (!picks(*enemy)) continue;
        if (first == nullptr || ComesFirst(enemy, first)) first = enemy;
        break;
      }
    }
  }
  return first;
}

}  // namespace kelvantor
