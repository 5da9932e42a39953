#pragma once

#include <string>
#include <vector>

#include "data/records/character_data.h"
#include "data/records/item_data.h"
#include "data/records/memoir_data.h"

namespace kelvantor {

struct DungeonData;
struct SystemData;

// The player during one run.
//
// The pointers that the queries return lead into `itemList` and last only until it next changes.
// To remember an item, keep its uid.
struct PlayerData : CharacterData {
  // What `sneak` holds for the rest of a turn in which the player has struck from hiding.
  static constexpr int SNEAK_BROKEN = -999;

  PlayerData() = default;
  // The player at the start of a run: the worn memoir and the item box, less the dungeon's tolls.
  PlayerData(const SystemData& system, const DungeonData& dungeon);

  bool IsSkillValid(Skill skill) const { return memoir.IsSkillValid(skill); }
  // Below 30%, where the Perfection skill sets in.
  bool IsMpLow() const { return maxMp == 0 || mp * 100 / maxMp < 30; }

  // Items.
  void AddItem(ItemData item);
  void SortItemList();
  ItemData* FindItem(int uid);
  std::vector<ItemData*> GetUseItemAll();
  bool HasCanUseItem() const;
  int CountRing(Ring ring) const;

  // Equipment. The bare hand stands in when nothing is equipped, and heads both lists.
  ItemData GetEquipedSword() const;
  ItemData GetEquipedShield() const;
  std::vector<const ItemData*> GetSwordAll() const;
  std::vector<const ItemData*> GetShieldAll() const;
  bool IsSwordEquip(Sword sword) const;
  // False while petrified: a stone shield has no special effect.
  bool IsShieldEquip(Shield shield) const;
  // Puts an entry of GetSwordAll or GetShieldAll in its hand, in place of what was there.
  void Equip(const ItemData& choice);
  void UnequipSwordAll();
  void UnequipShieldAll();
  // The statistics that equipment requirements are tested against.
  StatusArray RingedEquipStatus() const;

  // Recomputes all that follows from equipment, skills, charms and bad statuses.
  void StatusRebuild();
  int HpHealing() const;
  // The bad statuses that a sword would inflict in this hand, as things stand.
  BadStatusArray GetSwordStatus(const ItemData& sword) const;
  // `addPowerNum` is how many times the art's extra power counts.
  AttrArray GetArtsOffense(const ItemData& art, int addPowerNum) const;
  AttrArray GetMagicOffense(const ItemData& spell) const;
  BadStatusArray GetMagicStatus(const ItemData& spell) const;

  void Fields(auto& field) {
    CharacterData::Fields(field);
    field("memoir", memoir);
    field("maxLp", maxLp);
    field("lp", lp);
    field("maxMp", maxMp);
    field("mp", mp);
    field("sneak", sneak);
    field("stop", stop);
    field("step", step);
    field("peace", peace);
    field("useResist", useResist);
    field("potion", potion);
    field("itemList", itemList);
    field("skillList", skillList);
    field("artsList", artsList);
    field("magicList", magicList);
    field("currentSword", currentSword);
    field("currentShield", currentShield);
    field("itemSelect", itemSelect);
    field("artsSelect", artsSelect);
    field("magicSelect", magicSelect);
    field("uidSequence", uidSequence);
    field("messages", messages);
    field("newFloor", newFloor);
    field("fallPaid", fallPaid);
  }
  bool operator==(const PlayerData&) const = default;

  MemoirData memoir;
  int maxLp = 0;
  int lp = 0;
  int maxMp = 0;
  int mp = 0;

  // Turns left of each passing effect.
  int sneak = 0;
  int stop = 0;
  int step = 0;
  int peace = 0;
  int useResist = 0;  // a resistance spell was cast this turn
  int potion = 0;     // until the next potion may be drunk

  // Each in order of type, then row, then arrival.
  std::vector<ItemData> itemList;
  std::vector<ItemData> skillList;
  std::vector<ItemData> artsList;
  std::vector<ItemData> magicList;

  // Copies, as of the last StatusRebuild.
  ItemData currentSword;
  ItemData currentShield;

  // The entries last chosen in the three menus.
  int itemSelect = 0;
  int artsSelect = 0;
  int magicSelect = 0;

  int uidSequence = 0;
  std::vector<std::string> messages;
  bool newFloor = true;   // about to be refilled and placed on a floor
  bool fallPaid = false;  // the present fall has cost its LP
};

}  // namespace kelvantor
