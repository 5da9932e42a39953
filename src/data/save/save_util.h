#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/save/saved_records.h"

namespace kelvantor {

class Preferences;

// Keeps the records in the preference store as JSON. It guarantees that:
//
// - A load always leaves a record that can be played. One that is missing, malformed or out of
//   range is replaced by its default.
// - While `dataCheck` is false the store is left exactly as it is, so damaged progress is neither
//   overwritten nor signed anew.
// - Nothing reaches the disk before SaveToPhysicalMemory, and then all of it does.
// - A run record is read from its text once: loading it again while the text is unchanged takes up
//   the record read before.
class SaveUtil {
 public:
  SaveUtil(Preferences& preferences, SavedRecords& savedRecords)
      : store(preferences), records(savedRecords) {}

  void SaveSystemData();
  void SaveConfigData();
  void SaveRankingData();
  // The caller has written the cells and facings into the characters' records.
  void SavePlayerData(const PlayerData& player);
  // Leaves out the monsters that have fallen.
  void SaveEnemiesData(EnemiesData enemies);
  void SaveDungeonData();
  // The same for a suspended run, which can be continued afterwards if it could be before.
  void AmendDungeonData();
  void SaveFloorData();
  // All but the rankings. Only a save with `hashSave` can be continued from.
  void SaveGameData(const PlayerData& player, EnemiesData enemies, bool hashSave);
  void SaveToPhysicalMemory();

  // Sets and returns `dataCheck`: false when the stored record is unreadable or fails its hash.
  bool LoadSystemData();
  void LoadConfigData();
  void LoadRankingData();
  // The default is the player who would start a run in the loaded dungeon.
  PlayerData LoadPlayerData();
  void LoadEnemiesData();
  void LoadDungeonData();
  void LoadFloorData();
  // Loads the four run records. True when they are sound, fit together and match their hash.
  bool LoadGameData(PlayerData& player);

  // The four run records; their hash stays.
  void DeleteGameData();
  // The run's hash, which doubles as the mark of a clean close.
  void DeleteGDungeonHash();

  // The hashes of the texts now in the store.
  std::string GetSystemDataHash() const;
  std::string GetDungeonDataHash() const;
  // SHA-256 as 64 upper-case hexadecimal digits.
  static std::string GetHashString(std::string_view text);

  // How many stored texts this has read into records.
  int TextsRead() const { return textsRead; }

 private:
  enum class Stored { Sound, Missing, Unreadable };

  // A run record as read from its text. The launch, Continue and the player object's start each
  // load the run, and a text can be hundreds of megabytes long. The last of them takes the record
  // away, so that a sound record is not held twice for the rest of the game.
  template <class Record>
  struct Remembered {
    std::uint64_t edition = 0;  // of the text it was read from
    Stored found = Stored::Missing;
    std::optional<Record> record;
  };
  enum class Reader { Again, Last };

  template <class Record, class... Blank>
  Stored Load(std::string_view key, Record& record, Blank... blank);
  template <class Record>
  Stored LoadRun(std::string_view key, Remembered<Record>& remembered, Record& record,
                 Reader reader);
  Stored LoadPlayer(PlayerData& player, Reader reader);
  Stored LoadEnemies(Reader reader);
  Stored LoadDungeon(Reader reader);
  Stored LoadFloor(Reader reader);

  template <class Record>
  void PutRecord(std::string_view key, const Record& record);
  void Put(std::string_view key, std::string text);
  void Delete(std::string_view key);

  Preferences& store;
  SavedRecords& records;
  Remembered<PlayerData> storedPlayer;
  Remembered<EnemiesData> storedEnemies;
  Remembered<DungeonData> storedDungeon;
  Remembered<FloorData> storedFloor;
  int textsRead = 0;
};

}  // namespace kelvantor
