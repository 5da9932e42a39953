// The targets: LogicStep takes at most 0.33 ms, each Draw a quarter of a frame (8.3 ms), and
// memory stays flat over the floor loads.

#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/sdl/offscreen_renderer.h"
#include "player/player.h"
#include "support/game_driver.h"
#include "support/late_save.h"

namespace kelvantor {
namespace {

constexpr int MONSTERS = 15;

long ResidentKiB() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// A crowd of different monsters around a player who cannot fall, with a full log.
void StartBusyFloor(GameDriver& game) {
  FloorSetup setup{.dungeon = 6};
  for (int i = 0; i < MONSTERS; ++i) {
    const Cell cell{4 + i % 5 * 3 / 2, 4 + i / 5 * 2 + (i >= 10 ? 1 : 0)};
    setup.monsters.push_back({.kind = FromIndex<Monster>(i * 8), .cell = cell, .hp = 9000});
  }
  game.StartFloor(setup);
  game.Hero().messages = SeasonedPlayer(Game().systemData, Game().dungeonData).messages;
  Game().Message("");
  game.Step(2);
}

void KeepFighting(GameDriver& game) {
  game.Hero().hp = game.Hero().maxHp = 990;
  Game().floorData.turn = 1;
  game.devices.sounds.clear();
  game.app->buttons.Press("Attack");
  game.Step();
}

// The step, and the layout and draw list that follow it.
void LogicStep(benchmark::State& state) {
  GameDriver game;
  StartBusyFloor(game);
  for ([[maybe_unused]] auto iteration : state) {
    KeepFighting(game);
    benchmark::DoNotOptimize(game.app->Draw());
  }
  state.counters["monsters"] = static_cast<double>(Game().enemies.size());
}

// Paints all of the present screen each time, with its pictures and glyphs already rasterised.
void DrawWholeScreen(benchmark::State& state) {
  const DrawList screen = App().Draw();
  OffscreenRenderer renderer(Canvas::WIDTH, Canvas::MIN_HEIGHT);
  renderer.Draw(screen);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    renderer.Draw({});
    state.ResumeTiming();
    renderer.Draw(screen);
  }
}

void DrawBusiestFloor(benchmark::State& state) {
  GameDriver game;
  StartBusyFloor(game);
  Game().player->PlayEffect("TidalWave", Game().player->position);
  game.Step(12);
  DrawWholeScreen(state);
}

// A dialog over the title picture, and a long list over a backdrop: the most layers in the hub.
void DrawHubDialog(benchmark::State& state) {
  GameDriver game;
  game.LaunchToMenu([](SystemData& system) { system.medalList = {Medal::Bomb}; });
  DrawWholeScreen(state);
}

void DrawHubList(benchmark::State& state) {
  GameDriver game;
  game.LaunchToMenu(FillLateProgress);
  game.Tap("Dictionary");
  game.Tap("魔物");
  DrawWholeScreen(state);
}

// Reports how much the process grew after its first hundred floors.
void ThousandFloorLoads(benchmark::State& state) {
  constexpr int WARM_UP = 100;
  GameDriver game;
  OffscreenRenderer renderer(Canvas::WIDTH, Canvas::MIN_HEIGHT);
  long settled = 0;
  int loads = 0;
  for ([[maybe_unused]] auto iteration : state) {
    StartBusyFloor(game);
    renderer.Draw(game.app->Draw());
    if (++loads == WARM_UP) settled = ResidentKiB();
  }
  state.counters["grownKiB"] = static_cast<double>(ResidentKiB() - settled);
}

BENCHMARK(LogicStep)->Unit(benchmark::kMillisecond)->Iterations(5000);
BENCHMARK(DrawBusiestFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawHubDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawHubList)->Unit(benchmark::kMillisecond);
BENCHMARK(ThousandFloorLoads)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace kelvantor
