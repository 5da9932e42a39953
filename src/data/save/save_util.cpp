/*
 * Moves the game's records between memory and the preference store as JSON text. Saves go through
 * PutRecord to Put, and loads through Load, which the four run records reach by way of LoadRun and
 * its remembered copies. Both hashes are taken from the texts in the store, not from the records,
 * so a text has to be put before it is signed. LoadSystemData decides `dataCheck`, which gates
 * writing, deleting and flushing, and the system record has to be loaded before the run records,
 * whose defaults are built from it.
 */
#include "data/save/save_util.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "data/save/soundness.h"
#include "data/setting.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/storage/sha256.h"

namespace kelvantor {
namespace {

// A key is part of the save format: under a new name an existing record would load as Missing and
// give way to its default. Config and rankings have no hash.
constexpr std::string_view SYSTEM_KEY = "SystemData";
constexpr std::string_view SYSTEM_HASH_KEY = "Hash1";
constexpr std::string_view CONFIG_KEY = "ConfigData";
constexpr std::string_view RANKING_KEY = "RankingData";
constexpr std::string_view PLAYER_KEY = "PlayerData";
constexpr std::string_view ENEMIES_KEY = "EnemiesData";
constexpr std::string_view DUNGEON_KEY = "DungeonData";
constexpr std::string_view FLOOR_KEY = "FloorData";
constexpr std::string_view RUN_HASH_KEY = "Hash2";

}  // namespace

// Sets `record` to the stored one when that is sound, and otherwise leaves it blank.
template <class Record, class... Blank>
SaveUtil::Stored SaveUtil::Load(std::string_view key, Record& record, Blank... blank) {
  record = Record(blank...);
  const std::string& text = store.Get(key);
  if (text.empty()) return Stored::Missing;
  ++textsRead;
  if (Json::Read(text, record) && IsSound(record)) return Stored::Sound;
  // A failed read, or one that fails IsSound, may have filled some fields already, so they are
  // wiped again.
  record = Record(blank...);
  return Stored::Unreadable;
}

template <class Record>
SaveUtil::Stored SaveUtil::LoadRun(std::string_view key, Remembered<Record>& remembered,
                                   Record& record, Reader reader) {
  const std::uint64_t edition = store.Edition(key);
  if (remembered.edition != edition || !remembered.record) {
    // Marked unread until the reading is done, in case it is cut short.
    remembered.edition = 0;
    remembered.found = Load(key, remembered.record.emplace());
    remembered.edition = edition;
  }
  // Moving the record out empties the memory, so a later load parses the text again even if its
  // edition is unchanged. An unsound result is copied instead and stays remembered, which spares a
  // second reading of the same bad text.
  if (reader == Reader::Last && remembered.found == Stored::Sound) {
    record = std::move(*remembered.record);
    remembered.record.reset();
  } else {
    record = *remembered.record;
  }
  return remembered.found;
}

SaveUtil::Stored SaveUtil::LoadPlayer(PlayerData& player, Reader reader) {
  const Stored found = LoadRun(PLAYER_KEY, storedPlayer, player, reader);
  // Made afresh at each load and not remembered, so it follows whatever system and dungeon records
  // are loaded at that moment.
  if (found != Stored::Sound) player = PlayerData(records.systemData, records.dungeonData);
  return found;
}

SaveUtil::Stored SaveUtil::LoadEnemies(Reader reader) {
  return LoadRun(ENEMIES_KEY, storedEnemies, records.enemiesData, reader);
}

SaveUtil::Stored SaveUtil::LoadDungeon(Reader reader) {
  const Stored found = LoadRun(DUNGEON_KEY, storedDungeon, records.dungeonData, reader);
  if (found != Stored::Sound) records.dungeonData = DungeonData(0, records.systemData);
  return found;
}

SaveUtil::Stored SaveUtil::LoadFloor(Reader reader) {
  const Stored found = LoadRun(FLOOR_KEY, storedFloor, records.floorData, reader);
  // Keeps Continue on offer, so that the player is told of the lost run instead of missing it.
  if (found == Stored::Unreadable) records.floorData.floor = 2;
  return found;
}

template <class Record>
void SaveUtil::PutRecord(std::string_view key, const Record& record) {
  // A record grows by little between two saves: one run's result at most.
  constexpr std::size_t ROOM_TO_GROW = 65'536;
  // The old text's length serves as the estimate for the new one: after 100,000 bytes, 165,536 are
  // passed.
  Put(key, Json::Write(record, store.Get(key).size() + ROOM_TO_GROW));
}

void SaveUtil::SaveSystemData() {
  PutRecord(SYSTEM_KEY, records.systemData);
  Put(SYSTEM_HASH_KEY, GetSystemDataHash());
}

void SaveUtil::SaveConfigData() { PutRecord(CONFIG_KEY, records.configData); }

void SaveUtil::SaveRankingData() { PutRecord(RANKING_KEY, records.allRankingData); }

void SaveUtil::SavePlayerData(const PlayerData& player) { PutRecord(PLAYER_KEY, player); }

void SaveUtil::SaveEnemiesData(EnemiesData enemies) {
  // `enemies` is the caller's copy, so the monsters at 0 hp or below vanish from the save but not
  // from the game.
  std::erase_if(enemies.enemyDataList, [](const EnemyData& enemy) { return enemy.hp <= 0; });
  PutRecord(ENEMIES_KEY, enemies);
}

void SaveUtil::SaveDungeonData() { PutRecord(DUNGEON_KEY, records.dungeonData); }

void SaveUtil::AmendDungeonData() {
  // Has to be asked before the save, which changes the text that the hash covers. A run that was
  // unsigned stays so.
  const bool wasSigned = GetDungeonDataHash() == store.Get(RUN_HASH_KEY);
  SaveDungeonData();
  if (wasSigned) Put(RUN_HASH_KEY, GetDungeonDataHash());
}

void SaveUtil::SaveFloorData() { PutRecord(FLOOR_KEY, records.floorData); }

void SaveUtil::SaveGameData(const PlayerData& player, EnemiesData enemies, bool hashSave) {
  SaveSystemData();
  SaveConfigData();
  SavePlayerData(player);
  SaveEnemiesData(std::move(enemies));
  SaveDungeonData();
  SaveFloorData();
  // Comes after all four run texts, since the hash covers each of them.
  if (hashSave) Put(RUN_HASH_KEY, GetDungeonDataHash());
}

void SaveUtil::SaveToPhysicalMemory() {
  if (records.dataCheck) store.Flush();
}

bool SaveUtil::LoadSystemData() {
  // Blank keeps Load from building a whole new save, first memoir included, just to overwrite it.
  const Stored found = Load(SYSTEM_KEY, records.systemData, SystemData::Blank());
  if (found == Stored::Sound) {
    records.dataCheck = GetSystemDataHash() == store.Get(SYSTEM_HASH_KEY);
  } else {
    records.systemData = SystemData();
    // With nothing stored there is no progress to protect, so a new game may write. An unreadable
    // text turns writing off.
    records.dataCheck = found == Stored::Missing;
  }
  return records.dataCheck;
}

void SaveUtil::LoadConfigData() { Load(CONFIG_KEY, records.configData); }

void SaveUtil::LoadRankingData() { Load(RANKING_KEY, records.allRankingData); }

PlayerData SaveUtil::LoadPlayerData() {
  PlayerData player;
  LoadPlayer(player, Reader::Last);  // the player object's start
  return player;
}

void SaveUtil::LoadEnemiesData() { LoadEnemies(Reader::Again); }

void SaveUtil::LoadDungeonData() { LoadDungeon(Reader::Again); }

void SaveUtil::LoadFloorData() { LoadFloor(Reader::Again); }

bool SaveUtil::LoadGameData(PlayerData& player) {
  // The dungeon comes first: a default player pays its tolls.
  // Nothing reads the other three again; the player object's start reads the player once more.
  bool sound = LoadDungeon(Reader::Last) == Stored::Sound;
  // `&=` does not short-circuit, so all four records are loaded even after one has failed.
  sound &= LoadFloor(Reader::Last) == Stored::Sound;
  sound &= LoadEnemies(Reader::Last) == Stored::Sound;
  sound &= LoadPlayer(player, Reader::Again) == Stored::Sound;
  // The hash is worked out only once the cheaper tests have passed.
  return sound && IsOneRun(records, player) && GetDungeonDataHash() == store.Get(RUN_HASH_KEY);
}

void SaveUtil::DeleteGameData() {
  for (std::string_view key : {PLAYER_KEY, ENEMIES_KEY, DUNGEON_KEY, FLOOR_KEY}) Delete(key);
}

void SaveUtil::DeleteGDungeonHash() { Delete(RUN_HASH_KEY); }

std::string SaveUtil::GetSystemDataHash() const {
  return Sha256({store.Get(SYSTEM_KEY), Setting::HS});
}

std::string SaveUtil::GetDungeonDataHash() const {
  // Saving and checking share this order; changing it would leave existing hashes unmatched.
  return Sha256({store.Get(PLAYER_KEY), store.Get(ENEMIES_KEY), store.Get(DUNGEON_KEY),
                 store.Get(FLOOR_KEY), Setting::HS});
}

std::string SaveUtil::GetHashString(std::string_view text) { return Sha256({text}); }

void SaveUtil::Put(std::string_view key, std::string text) {
  // A refused write is dropped without a sign to the caller.
  if (records.dataCheck) store.Set(key, std::move(text));
}

void SaveUtil::Delete(std::string_view key) {
  if (records.dataCheck) store.Delete(key);
}

}  // namespace kelvantor
