#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/records/dungeon_data.h"
#include "data/records/item_data.h"
#include "data/records/memoir_data.h"
#include "data/records/score_data.h"
#include "data/setting.h"
#include "platform/date_time.h"

namespace kelvantor {

// The relics owned of one rank, by job.
struct RelicData {
  RelicData() = default;
  explicit RelicData(const std::array<int, Setting::JOB_NUM>& relics) : relics(relics) {}

  void Fields(auto& field) { field("relics", relics); }
  bool operator==(const RelicData&) const = default;

  std::array<int, Setting::JOB_NUM> relics{};
};

// The lasting progress: all that outlives a run.
struct SystemData {
  // One entry for each story dungeon, then one for all ritual dungeons (Setting::RITUAL_INDEX).
  using DungeonTally = std::array<int, Setting::STORY_DUNGEON_NUM + 1>;
  struct Blank {};

  // A new save.
  SystemData();
  // Nothing at all, for a stored text to fill.
  explicit SystemData(Blank /*unused*/) {}

  // Both reorder `memoirs`. The worn one comes first, then favourites, each by level and uid.
  void AddMemoir(MemoirData memoir);
  void SortMemoir();
  // Null when not owned. The pointer lasts only until `memoirs` is next sorted or changed.
  MemoirData* FindMemoir(int uid);
  // A copy of the worn memoir, or the nameless dead should that be missing.
  MemoirData GetCurrentMemoir() const;

  // The charms in the item box, and the worn memoir's statistics as they change them for equipment.
  int CountRing(Ring ring) const;
  StatusArray RingedEquipStatus() const;

  // The uid for a new random memoir: the next of the sequence, or, once a save has brought that to
  // the int's top, the lowest that no memoir of the save holds: owned, in a grave, in the run
  // record's copy of its grave (`run`, suspended or not) or in the latest score's.
  int DrawMemoirUid(const DungeonData& run);

  // The altar's record of the grave that a ritual run has a copy of. Null once that grave has been
  // removed, whatever its slot holds now.
  DungeonData* FindGrave(const DungeonData& run);

  // The score of the run in this dungeon; it is begun here if the save has none.
  ScoreData& RunningScore(const DungeonData& dungeon);
  // Puts a finished run at the head of the log; the oldest drops out of a full one.
  void AddDungeonLog(ScoreData result);

  void Fields(auto& field) {
    field("version", version);
    field("bonusDate", bonusDate);
    field("bloodDate", bloodDate);
    field("bloodStone", bloodStone);
    field("progressStory", progressStory);
    field("dungeonCreate", dungeonCreate);
    field("memoirsGet", memoirsGet);
    field("sneakGet", sneakGet);
    field("witchUse", witchUse);
    field("createDollGive", createDollGive);
    field("sneakDollGive", sneakDollGive);
    field("toBloodBook", toBloodBook);
    field("useBloodBook", useBloodBook);
    field("medalFound", medalFound);
    field("skillFound", skillFound);
    field("artsFound", artsFound);
    field("magicFound", magicFound);
    field("eliteFound", eliteFound);
    field("helpWordRead", helpWordRead);
    field("helpTitleRead", helpTitleRead);
    field("helpRelicRead", helpRelicRead);
    field("helpRitualRead", helpRitualRead);
    field("helpDungeonRead", helpDungeonRead);
    field("helpBattleRead", helpBattleRead);
    field("helpBadstatusRead", helpBadstatusRead);
    field("attackDungeon", attackDungeon);
    field("clearDungeon", clearDungeon);
    field("arrivalFloor", arrivalFloor);
    field("totalFloor", totalFloor);
    field("maxDamage", maxDamage);
    field("defeatedEnemies", defeatedEnemies);
    field("defeatedElites", defeatedElites);
    field("defeatedByNP", defeatedByNP);
    field("badStatusCount", badStatusCount);
    field("skillBooks", skillBooks);
    field("artsBooks", artsBooks);
    field("magicBooks", magicBooks);
    field("memoirs", memoirs);
    field("selectedMemoirUid", selectedMemoirUid);
    field("memoirSequence", memoirSequence);
    field("exMemoirsGet", exMemoirsGet);
    field("usedNameList", usedNameList);
    field("itemBox", itemBox);
    field("medalList", medalList);
    field("exdDungeons", exdDungeons);
    field("relicList", relicList);
    field("lastUseRelicRank", lastUseRelicRank);
    field("lastUseRelicJob", lastUseRelicJob);
    field("offerings", offerings);
    field("lastUseOfferings", lastUseOfferings);
    field("curScore", curScore);
    field("dungeonLog", dungeonLog);
  }
  bool operator==(const SystemData&) const = default;

  std::string version;
  int bonusDate = 0;     // the day of the last daily bonus, as yyyyMMdd times ten
  DateTime bloodDate{};  // when blood can next be drawn
  int bloodStone = 0;
  int progressStory = 0;  // story dungeons cleared

  // Deeds in the hub.
  int dungeonCreate = 0;
  int memoirsGet = 0;
  int sneakGet = 0;
  int witchUse = 0;
  int createDollGive = 0;
  int sneakDollGive = 0;
  int toBloodBook = 0;
  int useBloodBook = 0;

  // What the dictionary shows, and which help entries have been read.
  EnumArray<Medal, bool> medalFound;
  EnumArray<Skill, bool> skillFound;
  EnumArray<Arts, bool, Setting::ARTS_NUM> artsFound;
  EnumArray<Magic, bool> magicFound;
  EnumArray<Elite, bool> eliteFound;
  std::array<bool, 20> helpWordRead{};
  std::array<bool, 20> helpTitleRead{};
  std::array<bool, 22> helpRelicRead{};
  std::array<bool, 14> helpRitualRead{};
  std::array<bool, 18> helpDungeonRead{};
  std::array<bool, 24> helpBattleRead{};
  std::array<bool, 16> helpBadstatusRead{};

  // Deeds in the dungeons.
  DungeonTally attackDungeon{};
  DungeonTally clearDungeon{};
  DungeonTally arrivalFloor{};
  DungeonTally totalFloor{};
  int maxDamage = 0;
  EnumArray<Monster, int> defeatedEnemies;
  EnumArray<Monster, int> defeatedElites;
  int defeatedByNP = 0;  // monsters that fell outside the player's turn
  BadStatusArray badStatusCount;

  // Blood books owned.
  EnumArray<Skill, int> skillBooks;
  EnumArray<Arts, int, Setting::ARTS_NUM> artsBooks;
  EnumArray<Magic, int> magicBooks;

  std::vector<MemoirData> memoirs;
  int selectedMemoirUid = 0;
  int memoirSequence = 0;                            // the next random memoir's uid
  std::array<int, Setting::JOB_NUM> exMemoirsGet{};  // memoirs of the top rank obtained
  std::vector<std::string> usedNameList;             // oldest first

  std::vector<ItemData> itemBox;  // taken into every run
  std::vector<Medal> medalList;   // won and not yet announced

  // The ritual altar.
  std::array<std::optional<DungeonData>, Setting::ALTAR_SLOT_NUM> exdDungeons;
  std::array<RelicData, Setting::RELIC_RANK_NUM> relicList;
  int lastUseRelicRank = 0;
  int lastUseRelicJob = 0;
  TribeArray offerings;
  TribeArray lastUseOfferings;

  std::optional<ScoreData> curScore;  // the latest run, finished or not
  std::vector<ScoreData> dungeonLog;  // newest first
};

}  // namespace kelvantor
