// The targets: LoadFullSave takes at most twice as long as BareParse, WriteFullSave no longer than
// LoadFullSave, and PauseSave well under a frame (33 ms).

#include <cstdint>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "data/save/save_util.h"
#include "support/full_save.h"

namespace kelvantor {
namespace {

struct Fixture {
  Fixture() { full.WriteTo(store); }

  FullSave full;
  Preferences store;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BareParse(benchmark::State& state) {
  const Preferences& store = Shared().store;
  std::int64_t bytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    bytes = 0;
    for (const char* key : {"SystemData", "ConfigData", "RankingData", "PlayerData", "EnemiesData",
                            "DungeonData", "FloorData"}) {
      rapidjson::Document document;
      if (document.Parse(store.Get(key).c_str()).HasParseError()) state.SkipWithError(key);
      bytes += std::ssize(store.Get(key));
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void LoadFullSave(benchmark::State& state) {
  Preferences& store = Shared().store;
  for ([[maybe_unused]] auto iteration : state) {
    SavedRecords records;
    PlayerData player;
    SaveUtil save(store, records);
    const bool systemLoaded = save.LoadSystemData();
    save.LoadConfigData();
    save.LoadRankingData();
    const bool rankingsLoaded = !records.allRankingData.allRanking.back().ranking.empty();
    if (!systemLoaded || !rankingsLoaded || !save.LoadGameData(player)) {
      state.SkipWithError("the save did not load");
    }
  }
}

// As at the end of a run: over the save before it.
void WriteFullSave(benchmark::State& state) {
  auto& [full, store] = Shared();
  for ([[maybe_unused]] auto iteration : state) full.WriteTo(store);
}

void PauseSave(benchmark::State& state) {
  FullSave& full = Shared().full;
  Preferences store;
  SaveUtil save(store, full.records);
  for ([[maybe_unused]] auto iteration : state) {
    ++full.records.systemData.maxDamage;  // play always changes something
    save.SaveGameData(full.player, full.records.enemiesData, true);
  }
  state.counters["bytes"] = static_cast<double>(store.Get("SystemData").size());
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFullSave)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PauseSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvantor
