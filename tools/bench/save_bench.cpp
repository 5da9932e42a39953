// The targets: LoadFullSave takes at most twice as long as BareParse, WriteFullSave no longer than
// LoadFullSave, PauseSave well under a frame (33 ms), LoadReorderedProgress at most twice as long
// as LoadProgress, and LoadLongLog reads each of its six texts once.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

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

// The members of every object the other way round, as another version might have written them.
void WriteReversed(const rapidjson::Value& value, rapidjson::Writer<rapidjson::StringBuffer>& out) {
  if (value.IsObject()) {
    out.StartObject();
    for (auto member = value.MemberEnd(); member != value.MemberBegin();) {
      --member;
      out.Key(member->name.GetString(), member->name.GetStringLength());
      WriteReversed(member->value, out);
    }
    out.EndObject();
  } else if (value.IsArray()) {
    out.StartArray();
    for (const rapidjson::Value& element : value.GetArray()) WriteReversed(element, out);
    out.EndArray();
  } else {
    value.Accept(out);
  }
}

std::string Reversed(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.c_str());
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
  WriteReversed(document, out);
  return buffer.GetString();
}

void LoadProgressFrom(benchmark::State& state, const std::string& text) {
  Preferences store;
  store.Set("SystemData", text);
  for ([[maybe_unused]] auto iteration : state) {
    SavedRecords records;
    SaveUtil(store, records).LoadSystemData();
    if (records.systemData.dungeonLog.empty()) state.SkipWithError("the progress did not load");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void LoadProgress(benchmark::State& state) {
  LoadProgressFrom(state, Shared().store.Get("SystemData"));
}

void LoadReorderedProgress(benchmark::State& state) {
  LoadProgressFrom(state, Reversed(Shared().store.Get("SystemData")));
}

// A signed log of 10,000 lines of 3,000 characters, far longer than play makes: the launch reads
// and refuses it, then Continue and the player's start after it refuse it again.
void LoadLongLog(benchmark::State& state) {
  constexpr int LINES = 10'000;
  constexpr int CHARACTERS = 3'000;
  Preferences store;
  {
    SavedRecords records;
    PlayerData player(records.systemData, records.dungeonData);
    player.messages.assign(LINES, std::string(CHARACTERS, 'a'));
    SaveUtil(store, records).SaveGameData(player, {}, true);
  }
  int textsRead = 0;
  for ([[maybe_unused]] auto iteration : state) {
    SavedRecords records;
    SaveUtil save(store, records);
    save.LoadSystemData();
    save.LoadConfigData();
    save.LoadRankingData();
    save.LoadDungeonData();
    save.LoadFloorData();
    save.LoadEnemiesData();
    PlayerData player = save.LoadPlayerData();
    if (save.LoadGameData(player)) state.SkipWithError("the log was not refused");
    player = save.LoadPlayerData();
    textsRead = save.TextsRead();
  }
  state.counters["bytes"] = static_cast<double>(store.Get("PlayerData").size());
  state.counters["textsRead"] = textsRead;
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFullSave)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PauseSave)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadReorderedProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLongLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvantor
