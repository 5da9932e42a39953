#pragma once

#include <string>
#include <vector>

#include "data/records/item_data.h"

namespace kelvantor {

struct DungeonData;
struct PlayerData;
struct SystemData;

// A corpse for the armour to wear. All but its six statistics and its abilities is derived.
struct MemoirData {
  // The rows of Setting::memoirSettings.
  static constexpr int NAMELESS = 0;
  static constexpr int WITCH = 1;

  MemoirData() = default;
  explicit MemoirData(int uniqueId);
  // Draws a memoir, taking its uid and a name not used of late from the lasting progress. The uid
  // is none that `run`, the run record, holds either.
  MemoirData(int jobType, int memoirRank, const TribeArray& addRitual, SystemData& system,
             const DungeonData& run);

  std::string Name() const { return JobName + name; }
  int Level() const;
  int Lp() const;
  int Hp() const;
  int Mp() const;
  int Resist(BADSTATUS badstatus) const { return Resist(Index(badstatus)); }
  // A number that is no bad status gives the share that all six resistances have in common.
  int Resist(int badstatus) const;
  int ItemBoxSize() const;
  int HpHealing() const;
  bool IsSkillValid(Skill skill) const;

  // What a shield wards off, with the guard skills counted.
  AttrArray GetShieldDeffense(const ItemData& shield) const;
  BadStatusArray GetShieldStatus(const ItemData& shield) const;

  // `wearer` is the player during a run, whose state and empty shield hand change these numbers.
  // Null gives the plain numbers that the hub shows.
  int GetArtsPower(const ItemData& art, const PlayerData* wearer) const;
  int GetArtsExtraPower(const ItemData& art, const PlayerData* wearer) const;
  int GetMagicPower(const ItemData& spell, const PlayerData* wearer) const;
  int GetMagicCost(const ItemData& spell, const PlayerData* wearer) const;

  void Fields(auto& field) {
    field("uid", uid);
    field("job", job);
    field("rank", rank);
    field("JobName", JobName);
    field("name", name);
    field("status", status);
    field("skillList", skillList);
    field("artsList", artsList);
    field("magicList", magicList);
    field("exSkillList", exSkillList);
    field("exArtsList", exArtsList);
    field("exMagicList", exMagicList);
    field("favorite", favorite);
    field("isNew", isNew);
  }
  bool operator==(const MemoirData&) const = default;

  int uid = 0;
  int job = 0;   // -1 for a unique memoir
  int rank = 0;  // -1 for a unique memoir
  std::string JobName;
  std::string name;
  StatusArray status;
  std::vector<ItemData> skillList;
  std::vector<ItemData> artsList;
  std::vector<ItemData> magicList;
  // The slots that blood books fill; placeholders until then.
  std::vector<ItemData> exSkillList;
  std::vector<ItemData> exArtsList;
  std::vector<ItemData> exMagicList;
  bool favorite = false;
  bool isNew = false;
};

}  // namespace kelvantor
