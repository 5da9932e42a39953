#pragma once

#include <string>

#include "data/message_log.h"
#include "data/vocabulary.h"

namespace kelvantor {

// One bad-status slot.
struct TmpStatus {
  void Fields(auto& field) {
    field("turn", turn);
    field("value", value);
  }
  bool operator==(const TmpStatus&) const = default;

  int turn = 0;  // turns left; 0 when not afflicted
  int value = 0;
};

// What the player and the monsters have in common.
struct CharacterData {
  // The name for messages, which does not give an invisible character away.
  std::string Name() const;
  ATTR GetAttackAttr() const { return AttackAttr(offense); }
  int GetAttackPower() const { return AttackPower(offense); }

  bool Has(BADSTATUS status) const { return badstatus[status].turn > 0; }
  bool Poison() const { return Has(BADSTATUS::Poison); }
  bool Stone() const { return Has(BADSTATUS::Stone); }
  bool Darkness() const { return Has(BADSTATUS::Darkness); }
  bool Seal() const { return Has(BADSTATUS::Seal); }
  bool Confusion() const { return Has(BADSTATUS::Confusion); }
  bool Calamity() const { return Has(BADSTATUS::Calamity); }
  bool IsNormal() const { return CountAbnormal() == 0; }
  int CountAbnormal() const;

  void CureStatus(BADSTATUS target, bool noEffectMessage, MessageLog& log);
  // For a status held as a plain number; one that names no status throws std::out_of_range.
  void CureStatus(int target, bool noEffectMessage, MessageLog& log) {
    CureStatus(FromIndex<BADSTATUS>(target), noEffectMessage, log);
  }
  void CureAll(bool messageEnable, MessageLog& log);
  // Refills the resistances; one that is above its maximum stays there.
  void CureResist();
  // Refills each by that share of its maximum, and by at least 1.
  void RegainResist(int percent);

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("maxHp", maxHp);
    field("hp", hp);
    field("offense", offense);
    field("deffense", deffense);
    field("maxResist", maxResist);
    field("resist", resist);
    field("offenseStatus", offenseStatus);
    field("deffenseStatus", deffenseStatus);
    field("badstatus", badstatus);
    field("canThroughCorner", canThroughCorner);
    field("canThroughWall", canThroughWall);
    field("isInvisivle", isInvisivle);
    field("x", x);
    field("y", y);
    field("directionX", directionX);
    field("directionY", directionY);
  }
  bool operator==(const CharacterData&) const = default;

  int id = 0;
  std::string name;
  int maxHp = 0;
  int hp = 0;
  AttrArray offense;
  AttrArray deffense;  // percent
  BadStatusArray maxResist;
  BadStatusArray resist;          // worn down by the strength of each status inflicted
  BadStatusArray offenseStatus;   // the strengths that its attacks inflict
  BadStatusArray deffenseStatus;  // taken off the strengths inflicted on it
  EnumArray<BADSTATUS, TmpStatus> badstatus;
  bool canThroughCorner = false;
  bool canThroughWall = false;
  bool isInvisivle = false;

  // Cell and facing as of the last save; during play the board object has the current ones.
  int x = 0;
  int y = 0;
  int directionX = 0;
  int directionY = 0;

 protected:
  CharacterData() = default;
};

}  // namespace kelvantor
