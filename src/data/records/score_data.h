#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/records/dungeon_data.h"
#include "data/records/item_data.h"
#include "data/setting.h"

namespace kelvantor {

struct FloorData;
struct PlayerData;

// The result of one run.
struct ScoreData {
  ScoreData() = default;
  // The result of a run that is just starting.
  explicit ScoreData(const DungeonData& dungeon);

  // Notes the floor reached and the turns spent on it.
  void SetFloorData(const FloorData& floorData);
  void FinalizeScore(bool clearFlag, const FloorData& floorData, const DungeonData& dungeon,
                     const PlayerData& player);

  void Fields(auto& field) {
    field("score", score);
    field("floor", floor);
    field("isClear", isClear);
    field("isNew", isNew);
    field("turn", turn);
    field("dungeonData", dungeonData);
    field("lastMessages", lastMessages);
    field("memoirsName", memoirsName);
    field("status", status);
    field("maxLp", maxLp);
    field("lp", lp);
    field("maxHp", maxHp);
    field("maxMp", maxMp);
    field("itemList", itemList);
    field("artsList", artsList);
    field("magicList", magicList);
    field("skillList", skillList);
  }
  bool operator==(const ScoreData&) const = default;

  int score = 0;
  int floor = 0;
  bool isClear = false;
  bool isNew = false;
  std::vector<int> turn;  // by floor - 1

  // How things stood at the end; blank until FinalizeScore.
  DungeonData dungeonData;
  std::vector<std::string> lastMessages;
  std::string memoirsName;
  StatusArray status;
  int maxLp = 0;
  int lp = 0;
  int maxHp = 0;
  int maxMp = 0;
  std::vector<ItemData> itemList;
  std::vector<ItemData> artsList;
  std::vector<ItemData> magicList;
  std::vector<ItemData> skillList;
};

// The best results of one story dungeon: by score, then by fewest attempts.
struct RankingData {
  // Returns the result's place, counted from 1, or nothing when it did not make the list.
  std::optional<int> Add(ScoreData result);

  void Fields(auto& field) { field("ranking", ranking); }
  bool operator==(const RankingData&) const = default;

  std::vector<ScoreData> ranking;
};

struct AllRankingData {
  void Fields(auto& field) { field("allRanking", allRanking); }
  bool operator==(const AllRankingData&) const = default;

  std::array<RankingData, Setting::STORY_DUNGEON_NUM> allRanking;
};

}  // namespace kelvantor
