#pragma once

#include <optional>
#include <vector>

#include "data/monster_ids.h"
#include "data/records/character_data.h"
#include "data/records/item_data.h"

namespace kelvantor {

struct PlayerData;

// One monster: its table row, changed by its elite kind.
struct EnemyData : CharacterData {
  EnemyData() = default;
  explicit EnemyData(Monster kind, std::optional<Elite> elite = std::nullopt);
  // From the numbers of a dungeon's maps.
  EnemyData(int monsterId, int eliteKind);

  Monster Kind() const { return FromIndex<Monster>(id); }
  bool IsFamily(Monster member) const { return FamilyOf(Kind()) == FamilyOf(member); }
  int FamilyRank() const { return FamilyRankOf(Kind()); }
  std::optional<Elite> EliteKind() const;
  bool IsElite() const { return eliteNum != NO_ELITE; }
  bool IsElite(Elite kind) const { return eliteNum == Index(kind); }

  // Steps a turn as things stand: a bad status, or the player's Seal skill, takes double speed
  // away.
  float Speed(const PlayerData& player) const;

  void Fields(auto& field) {
    CharacterData::Fields(field);
    field("type", type);
    field("floor", floor);
    field("speed", speed);
    field("fov", fov);
    field("eliteNum", eliteNum);
    field("canNormalAttack", canNormalAttack);
    field("stop", stop);
    field("stopDamage", stopDamage);
    field("specialList", specialList);
  }
  bool operator==(const EnemyData&) const = default;

  MONSTER_TYPE type{};
  int floor = 0;  // appearance tier
  float speed = 0;
  int fov = 0;  // 1 chases the player, 0 keeps its distance
  int eliteNum = NO_ELITE;
  bool canNormalAttack = false;
  bool stop = false;                  // held by the player's time stop
  int stopDamage = 0;                 // taken while held, dealt when time moves again
  std::vector<ItemData> specialList;  // in the order in which they are tried
};

// The monsters of a saved floor, in turn order.
struct EnemiesData {
  void Fields(auto& field) { field("enemyDataList", enemyDataList); }
  bool operator==(const EnemiesData&) const = default;

  std::vector<EnemyData> enemyDataList;
};

}  // namespace kelvantor
