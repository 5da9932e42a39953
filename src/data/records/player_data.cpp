/*
 * Sets up the player for a run and keeps the item list and the values derived from it. Equipment
 * is recorded as a flag on the entries of `itemList`; StatusRebuild copies the flagged sword and
 * shield and works out offense, defence and resistance limits from them. Equip changes only the
 * flags, so a rebuild must follow before those values are right. The offense queries for arts and
 * spells combine the current sword, the memoir's powers and the player's state.
 */
#include "data/records/player_data.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "data/records/charms.h"
#include "data/records/dungeon_data.h"
#include "data/records/system_data.h"

namespace kelvantor {
namespace {

// Far above any blow in play; it keeps the damage rules' percentages within an int.
constexpr std::int64_t OFFENSE_LIMIT = 99'999;

constexpr int INFECTED_BLADE_STRENGTH = 30;

// The uid settles ties. Uids are handed out in rising order, so equal items stay in order of
// arrival.
void SortItems(std::vector<ItemData>& items) {
  std::ranges::sort(items, {},
                    [](const ItemData& item) { return std::tuple(item.type, item.id, item.uid); });
}

// Fresh copies of a memoir's own abilities and of those in its filled slots.
std::vector<ItemData> Abilities(const std::vector<ItemData>& own,
                                const std::vector<ItemData>& slots) {
  std::vector<ItemData> abilities;
  for (const std::vector<ItemData>* list : {&own, &slots}) {
    for (const ItemData& entry : *list) {
      // Building from type and id alone resets the working counters, and empty slots are left out.
      if (!entry.IsPlaceholder()) abilities.emplace_back(entry.type, entry.id);
    }
  }
  SortItems(abilities);
  return abilities;
}

// Statics, so that the references and pointers handed out by Equipped and Choices outlive the
// call. Any type but Sword gets the shield hand.
const ItemData& BareHand(ITEM_TYPE type) {
  static const ItemData SWORD = ItemData::Placeholder(ITEM_TYPE::Sword);
  static const ItemData SHIELD = ItemData::Placeholder(ITEM_TYPE::Shield);
  return type == ITEM_TYPE::Sword ? SWORD : SHIELD;
}

const ItemData& Equipped(const std::vector<ItemData>& items, ITEM_TYPE type) {
  const auto found = std::ranges::find_if(
      items, [type](const ItemData& item) { return item.type == type && item.equip; });
  return found != items.end() ? *found : BareHand(type);
}

std::vector<const ItemData*> Choices(const std::vector<ItemData>& items, ITEM_TYPE type) {
  std::vector<const ItemData*> choices = {&BareHand(type)};
  for (const ItemData& item : items) {
    if (item.type == type) choices.push_back(&item);
  }
  return choices;
}

// Reads `currentSword`, not the item list, so that copy must be up to date first.
void RebuildOffense(PlayerData& player) {
  const ItemData& sword = player.currentSword;
  player.offense = AttackOf(sword.GetAttackAttr(), sword.GetBasisAttackPower(player.memoir.status));
  player.offenseStatus = player.GetSwordStatus(sword);
}

void RebuildDefence(PlayerData& player) {
  player.deffense = player.memoir.GetShieldDeffense(player.currentShield);
  player.deffenseStatus = player.memoir.GetShieldStatus(player.currentShield);
}

void RebuildMaxResist(PlayerData& player) {
  for (BADSTATUS status : Values<BADSTATUS>()) {
    player.maxResist[status] = CharmedResist(player.memoir, status, player.itemList);
  }
}

}  // namespace

// `memoir` is declared before the ability lists, so it is already copied when their initializers
// read it.
PlayerData::PlayerData(const SystemData& system, const DungeonData& dungeon)
    : memoir(system.GetCurrentMemoir()),
      skillList(Abilities(memoir.skillList, memoir.exSkillList)),
      artsList(Abilities(memoir.artsList, memoir.exArtsList)),
      magicList(Abilities(memoir.magicList, memoir.exMagicList)) {
  name = "ザルム";
  for (const ItemData& boxed : system.itemBox) {
    // A new item rather than a copy of the boxed one: its uses are worked out for this memoir, and
    // its equip flag is unset, so the run starts with bare hands.
    AddItem(ItemData(boxed.type, boxed.id, boxed.MaxUses(memoir.status)));
  }
  // The forced-status arts have the highest ids, so the list stays in order.
  for (BADSTATUS status : Values<BADSTATUS>()) {
    // Relies on the skills from Poison on, and the arts from ForcePoison on, standing in the order
    // of the bad statuses.
    if (IsSkillValid(Offset(Skill::Poison, Index(status)))) {
      artsList.emplace_back(Offset(Arts::ForcePoison, Index(status)));
    }
  }

  // Worked out only here, so these charms keep their effect even when stolen.
  lp = maxLp = std::max(CharmedLp(memoir, itemList) - dungeon.LpDecrease(), 1);
  hp = maxHp = CharmedHp(memoir, itemList) * (100 - dungeon.MaxHpDecrease()) / 100;
  mp = maxMp = CharmedMp(memoir, itemList);

  // Needs `maxHp` set, since it caps `hp` by it, and must run before the next line, which starts
  // the player at the limits it works out.
  StatusRebuild();
  resist = maxResist;
}

void PlayerData::AddItem(ItemData item) {
  // The uid has to be in place before the sort, which uses it as a key. Both the insertion and the
  // sort can move entries, so pointers taken earlier no longer hold.
  item.uid = uidSequence++;
  itemList.push_back(std::move(item));
  SortItemList();
}

void PlayerData::SortItemList() { SortItems(itemList); }

ItemData* PlayerData::FindItem(int uid) {
  const auto found = std::ranges::find(itemList, uid, &ItemData::uid);
  return found != itemList.end() ? &*found : nullptr;
}

std::vector<ItemData*> PlayerData::GetUseItemAll() {
  std::vector<ItemData*> usable;
  for (ItemData& item : itemList) {
    if (item.IsConsumable()) usable.push_back(&item);
  }
  return usable;
}

bool PlayerData::HasCanUseItem() const {
  return std::ranges::any_of(itemList, &ItemData::IsConsumable);
}

int PlayerData::CountRing(Ring ring) const { return CountCharms(itemList, ring); }

ItemData PlayerData::GetEquipedSword() const { return Equipped(itemList, ITEM_TYPE::Sword); }

ItemData PlayerData::GetEquipedShield() const { return Equipped(itemList, ITEM_TYPE::Shield); }

std::vector<const ItemData*> PlayerData::GetSwordAll() const {
  return Choices(itemList, ITEM_TYPE::Sword);
}

std::vector<const ItemData*> PlayerData::GetShieldAll() const {
  return Choices(itemList, ITEM_TYPE::Shield);
}

// Looks at the flags in the list, so a change by Equip shows here even before StatusRebuild.
bool PlayerData::IsSwordEquip(Sword sword) const {
  return Equipped(itemList, ITEM_TYPE::Sword).Is(sword);
}

bool PlayerData::IsShieldEquip(Shield shield) const {
  return !Stone() && Equipped(itemList, ITEM_TYPE::Shield).Is(shield);
}

void PlayerData::Equip(const ItemData& choice) {
  for (ItemData& item : itemList) {
    // Sets the flag on the chosen entry and clears it on the others of its type; other types are
    // untouched. The bare hand has uid -1, which no listed item has, so choosing it clears them
    // all.
    if (item.type == choice.type) item.equip = item.uid == choice.uid && item.id == choice.id;
  }
}

void PlayerData::UnequipSwordAll() { Equip(BareHand(ITEM_TYPE::Sword)); }

void PlayerData::UnequipShieldAll() { Equip(BareHand(ITEM_TYPE::Shield)); }

StatusArray PlayerData::RingedEquipStatus() const { return WithCharms(memoir.status, itemList); }

// The two copies come before the offense and defence that are built from them. `maxHp` is not
// worked out again, and `resist` is left as it is even if its limit changes.
void PlayerData::StatusRebuild() {
  hp = std::min(hp, maxHp);
  currentSword = Equipped(itemList, ITEM_TYPE::Sword);
  currentShield = Equipped(itemList, ITEM_TYPE::Shield);
  RebuildOffense(*this);
  RebuildDefence(*this);
  RebuildMaxResist(*this);
}

int PlayerData::HpHealing() const {
  int percent = 100;
  if (Confusion() && IsSkillValid(Skill::Confusion)) percent += 200;
  if (lp == 1 && IsSkillValid(Skill::LpLow)) percent += 50;
  // Adds the percentage of HP that is missing. At 30% HP this gives 70, and with LpLow on the last
  // LP the total is 100 + 50 + 70 = 220. The zero test avoids a division by zero.
  if (IsSkillValid(Skill::Survival)) percent += 100 - (maxHp == 0 ? 0 : hp * 100 / maxHp);
  return memoir.HpHealing() * percent / 100;
}

BadStatusArray PlayerData::GetSwordStatus(const ItemData& sword) const {
  BadStatusArray strengths = sword.Bonus2();
  if (IsSkillValid(Skill::Influence)) {
    for (BADSTATUS status : Values<BADSTATUS>()) {
      if (Has(status)) strengths[status] += INFECTED_BLADE_STRENGTH;
    }
  }
  // Comes on top of Influence, so a poisoned player with both skills adds 60 to the Poison
  // strength.
  if (IsSkillValid(Skill::Poison) && Poison()) {
    strengths[BADSTATUS::Poison] += INFECTED_BLADE_STRENGTH;
  }
  return strengths;
}

AttrArray PlayerData::GetArtsOffense(const ItemData& art, int addPowerNum) const {
  ATTR attr = art.GetAttackAttr();
  // A Physics art takes on the sword's attribute and keeps its count. An art that already shares
  // the sword's attribute counts its extra power once, whatever was passed in. Any other art keeps
  // both its attribute and its count.
  if (attr == ATTR::Physics) {
    attr = currentSword.GetAttackAttr();
  } else if (attr == currentSword.GetAttackAttr()) {
    addPowerNum = 1;
  }
  const std::int64_t extra = memoir.GetArtsExtraPower(art, this);
  // With a sword power of 120, an art power of 150 and an extra power of 20 counted 3 times, the
  // percentage is 210 and the offense 252.
  const std::int64_t percent = memoir.GetArtsPower(art, this) + addPowerNum * extra;
  const std::int64_t power = currentSword.GetBasisAttackPower(memoir.status) * percent / 100;
  // The product is formed in 64 bits and clamped before the cast, as it may not fit in an int.
  return AttackOf(attr, static_cast<int>(std::clamp(power, -OFFENSE_LIMIT, OFFENSE_LIMIT)));
}

AttrArray PlayerData::GetMagicOffense(const ItemData& spell) const {
  return AttackOf(spell.GetAttackAttr(), memoir.GetMagicPower(spell, this));
}

BadStatusArray PlayerData::GetMagicStatus(const ItemData& spell) const {
  BadStatusArray strengths;
  // Six bolts and then six mists, each in the order of the bad statuses.
  if (spell.IsBetween(Magic::Poison, Magic::CalamityAround)) {
    // The remainder maps a bolt and its mist to the same status: the spell 8 places after Poison
    // gives 8 % 6 = 2, the third one.
    const int status = (spell.id - Index(Magic::Poison)) % ENUM_SIZE<BADSTATUS>;
    strengths.at(status) = memoir.GetMagicPower(spell, this);
  }
  return strengths;
}

}  // namespace kelvantor
