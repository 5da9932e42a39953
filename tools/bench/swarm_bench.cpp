// The target: a crowded floor resumes and plays in time that grows with its monsters and no
// faster, so that the 2,024 of a floor with nine to every cell take about ten times as long as 200.
// Play leaves no bound on the crowd; nine a cell is what one blow and a dash leave on a free cell.
//
// The steps run back to back, so the waits that the rules time cost only the work of their frames.
// At peace no monster attacks, and a turn is the same few steps at either size.

#include <benchmark/benchmark.h>

#include "data/setting.h"
#include "player/player.h"
#include "support/game_driver.h"

namespace kelvantor {
namespace {

constexpr int ON_A_CELL = 9;
constexpr int FULL_FLOOR = Setting::MAP_SIZE * Setting::MAP_SIZE * ON_A_CELL - 1;
constexpr Cell HOME{1, 1};
constexpr int LONG_PEACE = 9999;

// Nine characters to a cell, filling the map row by row from its foot, with the monsters on the
// border passing walls; the cells left over are walls too, so that no monster has anywhere to go.
// The player stands on the first cell of the room.
void WriteCrowdedSave(GameDriver& game, int monsters) {
  game.StartFloor({.player = HOME, .monsters = {{Monster::Slime, {7, 7}}}, .dungeon = 6});
  GameManager& records = Game();
  Grid<int>& map = records.floorData.mapData;
  const auto isBorder = [&map](Cell cell) {
    return cell.x == 0 || cell.y == 0 || cell.x == map.Width() - 1 || cell.y == map.Height() - 1;
  };
  map = Grid<int>(map.Width(), map.Height(), FloorData::WALL);
  std::vector<EnemyData>& crowd = records.enemiesData.enemyDataList;
  crowd.clear();
  for (int slot = 0; std::ssize(crowd) < monsters; ++slot) {
    const int place = slot / ON_A_CELL;
    const Cell cell{place % map.Width(), place / map.Width()};
    if (cell == HOME && slot % ON_A_CELL == 0) continue;
    EnemyData& monster = crowd.emplace_back(FromIndex<Monster>(std::ssize(crowd) % 30 * 4));
    monster.x = cell.x;
    monster.y = cell.y;
    monster.canThroughWall = isBorder(cell);
    if (!isBorder(cell)) map.at(cell.x, cell.y) = FloorData::FIRST_ROOM;
  }

  PlayerData hero = game.Hero();
  hero.x = HOME.x;
  hero.y = HOME.y;
  hero.peace = LONG_PEACE;
  records.saveUtil.SaveGameData(hero, records.enemiesData, true);
  records.saveUtil.SaveToPhysicalMemory();
  game.Kill();
}

// From the tap on Continue until the player may act.
void ContinueCrowdedFloor(benchmark::State& state) {
  GameDriver game;
  WriteCrowdedSave(game, static_cast<int>(state.range(0)));
  // Continuing takes the run's signature, which the next iteration needs again.
  const MemoryFile::Entries suspended = game.devices.saveFile.entries;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    game.Kill();
    game.devices.saveFile.entries = suspended;
    game.Launch();
    state.ResumeTiming();
    game.Tap("Continue");
    game.Settle();
  }
  state.counters["monsters"] = static_cast<double>(Game().enemies.size());
}

// A swing at nothing, which hands the turn to the monsters, and their turn.
void CrowdedTurn(benchmark::State& state) {
  GameDriver game;
  WriteCrowdedSave(game, static_cast<int>(state.range(0)));
  game.Launch();
  game.Tap("Continue");
  game.Settle();
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    game.Hero().peace = LONG_PEACE;
    state.ResumeTiming();
    game.Press("Attack");
  }
  state.counters["monsters"] = static_cast<double>(Game().enemies.size());
}

BENCHMARK(ContinueCrowdedFloor)
    ->Arg(200)
    ->Arg(FULL_FLOOR)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(CrowdedTurn)->Arg(200)->Arg(FULL_FLOOR)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kelvantor
