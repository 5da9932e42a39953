#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kelvantor {

// A rectangle of cells. Every access is checked and throws std::out_of_range.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, const T& value = T())
      : xSize(width), ySize(height), cells(static_cast<std::size_t>(width) * height, value) {}

  int Width() const { return xSize; }
  int Height() const { return ySize; }
  bool Empty() const { return cells.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && x < xSize && y >= 0 && y < ySize; }

  T& at(int x, int y) { return cells.at(Position(x, y)); }
  const T& at(int x, int y) const { return cells.at(Position(x, y)); }

  // The cells in stored order: (0, 0), (0, 1), ... (1, 0), ...
  auto begin() const { return cells.begin(); }
  auto end() const { return cells.end(); }

  // A grid is stored as three fields of the record that holds it.
  void Flattened(auto& field, std::string_view xKey, std::string_view yKey,
                 std::string_view cellsKey) {
    field(xKey, xSize);
    field(yKey, ySize);
    field(cellsKey, cells);
  }

  // False only for a grid read from a text whose sizes do not match its cells.
  bool IsWellFormed() const {
    return xSize >= 0 && ySize >= 0 && cells.size() == static_cast<std::size_t>(xSize) * ySize;
  }

  bool operator==(const Grid&) const = default;

 private:
  std::size_t Position(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("cell outside the grid");
    return static_cast<std::size_t>(x) * ySize + y;
  }

  int xSize = 0;
  int ySize = 0;
  std::vector<T> cells;
};

}  // namespace kelvantor
