#pragma once

#include "data/grid.h"

namespace kelvantor {

// The floor being played.
struct FloorData {
  // Cell codes. A room's cells hold minus the room's number.
  static constexpr int WALL = 1;
  static constexpr int PATH = 0;
  static constexpr int FIRST_ROOM = -1;

  // A first floor that is yet to be built is no run to go back to.
  bool CanContinue() const { return floor != 1 || !newFloor; }

  void Fields(auto& field) {
    field("floor", floor);
    field("turn", turn);
    field("defeated", defeated);
    mapData.Flattened(field, "mapDataXSize", "mapDataYSize", "mapData1Dim");
    field("newFloor", newFloor);
  }
  bool operator==(const FloorData&) const = default;

  int floor = 1;
  int turn = 0;  // finished turns
  int defeated = 0;
  Grid<int> mapData;
  bool newFloor = true;  // the next board set-up builds a floor instead of restoring this one
};

}  // namespace kelvantor
