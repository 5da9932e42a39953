/*
 * Checks how PlayerData is made from the save and a dungeon at the start of a run, and how skills,
 * charms, gear and bad statuses then change it. The fixture owns both sources: a test prepares the
 * worn memoir and the item box first, and then calls Start, which builds the player from them.
 * Totals such as offence are worked out by StatusRebuild, so a test that changes the player
 * afterwards calls it again before reading them.
 */
#include "data/records/player_data.h"

#include <vector>

#include <gtest/gtest.h>

#include "data/records/system_data.h"

namespace kelvantor {
namespace {

class PlayerRecord : public testing::Test {
 protected:
  // A new save wears its first memoir, so changes made here reach the player as long as the
  // selection is left alone.
  MemoirData& Worn() { return system.memoirs.front(); }

  template <class... Ids>
  void Pack(Ids... ids) {
    // Replaces the whole box. An item's place in this list becomes its uid in the run, counted
    // from 0.
    system.itemBox = {ItemData(ids)...};
  }
  template <class... Skills>
  void Learn(Skills... skills) {
    Worn().skillList = {ItemData(skills)...};
  }

  // Starts a run with the last sword and shield of the box in hand.
  PlayerData Start() {
    PlayerData player(system, dungeon);
    // Calling back() needs at least one entry, so both lists must offer the bare hand even when
    // the box has no sword or shield.
    player.Equip(*player.GetSwordAll().back());
    player.Equip(*player.GetShieldAll().back());
    player.StatusRebuild();
    return player;
  }

  static std::vector<int> Column(const std::vector<ItemData>& items, int ItemData::*field) {
    std::vector<int> column;
    for (const ItemData& item : items) column.push_back(item.*field);
    return column;
  }

  SystemData system;
  // Must stay below system: members are initialised in the order they are declared, and this one
  // reads it.
  DungeonData dungeon{0, system};
};

TEST_F(PlayerRecord, StartsBareHandedAndInFullHealth) {
  // No memoir answers to this uid, so the run falls back on the nameless dead instead of failing.
  system.selectedMemoirUid = 12345;
  const PlayerData player(system, dungeon);
  EXPECT_EQ(player.memoir.Name(), "故も知らぬ死者");
  EXPECT_EQ((std::array{player.lp, player.hp, player.mp}), (std::array{3, 300, 15}));
  EXPECT_EQ(player.offense, (AttrArray{84}));
  EXPECT_EQ(player.deffense, (AttrArray{15}));
  EXPECT_EQ(player.resist, (BadStatusArray{10, 10, 10, 10, 10, 10}));
}

TEST_F(PlayerRecord, UnpacksTheItemBoxInOrderWithUsesByStatistic) {
  Worn().status = {5, 1, 1, 1, 7, 1};
  Pack(Sword::Short, Ring::Revival, Wand::Wind, Potion::HpPotion, Ring::Revival);
  const PlayerData player = Start();
  // The potion from place 3 comes first, then the wand, the sword and the rings. The two equal
  // rings keep their order in the box, 1 before 4.
  EXPECT_EQ(Column(player.itemList, &ItemData::uid), (std::vector{3, 2, 0, 1, 4}));
  EXPECT_EQ(Column(player.itemList, &ItemData::num), (std::vector{4, 8, 0, 0, 0}));
}

TEST_F(PlayerRecord, GathersFilledSlotsAndForcedArts) {
  // A placeholder marks an empty slot, which must be passed over whether it stands before or after
  // a filled one.
  Worn().exSkillList = {ItemData::Placeholder(ITEM_TYPE::Skill), ItemData(Skill::Seal)};
  Worn().exArtsList = {ItemData(Arts::Three), ItemData::Placeholder(ITEM_TYPE::Arts)};
  const PlayerData player = Start();
  EXPECT_EQ(Column(player.skillList, &ItemData::id), std::vector{Index(Skill::Seal)});
  EXPECT_EQ(Column(player.artsList, &ItemData::id),
            (std::vector{Index(Arts::Three), Index(Arts::Thunder), Index(Arts::ForceSeal)}));
}

TEST_F(PlayerRecord, CharmsAreCappedBeforeTheDungeonTakesItsToll) {
  Worn().status = {10, 10, 10, 10, 10, 3};
  // Enough charms to push the totals past their caps. The order matters: were the toll taken
  // first, the surplus could swallow it unseen.
  system.itemBox.assign(6, ItemData(Ring::Poor));
  system.itemBox.insert(system.itemBox.end(), 4, ItemData(Ring::Sorceler));
  system.itemBox.insert(system.itemBox.end(), 2, ItemData(Ring::Traveler));
  dungeon.addRituals = {0, 0, 0, 0, 2, 3};
  const PlayerData player = Start();
  EXPECT_EQ((std::array{player.maxLp, player.maxHp, player.maxMp}), (std::array{1, 693, 99}));
}

TEST_F(PlayerRecord, CharmsAddUpForResistancesAndRequirements) {
  Worn().status = {4, 0, 3, 5, 1, 2};
  // Taken with the same statistics but without charms, so that the differences below come from the
  // charms alone.
  const BadStatusArray plain = Start().maxResist;
  Pack(Ring::ResistStone, Ring::ResistAll, Ring::ResistAll, Ring::Fool, Ring::Fool, Ring::Thief,
       Sword::Long);
  const PlayerData player = Start();
  // The 4 that Seal gains from two ResistAll is part of the 24 on Stone, which leaves 20 for
  // ResistStone.
  EXPECT_EQ(player.maxResist[BADSTATUS::Stone], plain[BADSTATUS::Stone] + 24);
  EXPECT_EQ(player.maxResist[BADSTATUS::Seal], plain[BADSTATUS::Seal] + 4);
  // The third statistic falls from 3 to 1 and the fifth from 1 to 0. The save must reach the same
  // result from the box as the player does from the pack.
  EXPECT_EQ(player.RingedEquipStatus(), (StatusArray{4, 0, 1, 5, 0, 2}));
  EXPECT_EQ(system.RingedEquipStatus(), player.RingedEquipStatus());
}

TEST_F(PlayerRecord, GuardSkillsStrengthenAShieldThatStoneSilences) {
  Pack(Shield::Aigis);
  Learn(Skill::Guard, Skill::Guard2);
  PlayerData player = Start();
  EXPECT_EQ(player.deffense, (AttrArray{25, 69, 69, 69}));
  EXPECT_EQ(player.deffenseStatus, (BadStatusArray{0, 0, 0, 60}));
  EXPECT_TRUE(player.IsShieldEquip(Shield::Aigis));
  // Takes effect without a StatusRebuild, because IsShieldEquip looks at the status when it is
  // asked.
  player.badstatus[BADSTATUS::Stone].turn = 1;
  EXPECT_FALSE(player.IsShieldEquip(Shield::Aigis));
}

TEST_F(PlayerRecord, EquippingReplacesOnlyThatHand) {
  Pack(Sword::Short, Sword::Long, Shield::Heater);
  PlayerData player = Start();
  // Entry 0 is the bare hand, so entry 1 is the Short sword. Start had chosen Long, whose uid is 1
  // and which must now be put down.
  player.Equip(*player.GetSwordAll().at(1));
  EXPECT_TRUE(player.IsSwordEquip(Sword::Short));
  EXPECT_FALSE(player.FindItem(1)->equip);
  player.UnequipSwordAll();
  EXPECT_TRUE(player.GetEquipedSword().IsPlaceholder());
  EXPECT_TRUE(player.IsShieldEquip(Shield::Heater));
}

TEST_F(PlayerRecord, SkillsTurnBadStatusesToAdvantage) {
  Pack(Sword::Mistilteinn);
  Learn(Skill::Influence, Skill::Poison, Skill::Confusion, Skill::LpLow, Skill::Survival);
  PlayerData player = Start();
  EXPECT_EQ(player.HpHealing(), 20);

  player.badstatus[BADSTATUS::Poison].turn = player.badstatus[BADSTATUS::Confusion].turn = 2;
  // The status attack is a stored total and needs the rebuild; HpHealing below follows the change
  // of LP without one.
  player.StatusRebuild();
  EXPECT_EQ(player.offenseStatus, (BadStatusArray{15 + 60, 0, 0, 0, 30}));
  player.lp = 1;
  EXPECT_EQ(player.HpHealing(), 70);
  // 0 of 0 HP is the border case: it must still count as low, and healing goes from 70 to 90.
  player.hp = player.maxHp = 0;
  EXPECT_EQ(player.HpHealing(), 90);
}

TEST_F(PlayerRecord, ArtsTakeTheirAttributeAndBoostFromTheSword) {
  Worn().status = {1, 0, 5, 1, 1, 4};
  Pack(Sword::Aroundight);  // ice, 125
  const PlayerData player = Start();
  // Dance has no attribute of its own and takes the sword's ice. The Ice art matches the sword and
  // reaches 200, while the Fire art turns the blow to fire and stays at 125.
  EXPECT_EQ(player.GetArtsOffense(ItemData(Arts::Dance), 3), AttackOf(ATTR::Ice, 175));
  EXPECT_EQ(player.GetArtsOffense(ItemData(Arts::Ice), 0), AttackOf(ATTR::Ice, 200));
  EXPECT_EQ(player.GetArtsOffense(ItemData(Arts::Fire), 0), AttackOf(ATTR::Fire, 125));
  // The spell stays at 90 fire with an ice sword in hand, so the weapon lends it neither attribute
  // nor boost.
  EXPECT_EQ(player.GetMagicOffense(ItemData(Magic::FireArrow)), AttackOf(ATTR::Fire, 90));
  EXPECT_EQ(player.GetMagicStatus(ItemData(Magic::StoneAround)), (BadStatusArray{0, 15}));
  EXPECT_EQ(player.GetMagicStatus(ItemData(Magic::Heal1)), BadStatusArray{});
}

}  // namespace
}  // namespace kelvantor
