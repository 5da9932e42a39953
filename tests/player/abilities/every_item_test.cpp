/*
 * Uses each row of the four item tables once on a fresh floor, first amid monsters and then facing
 * out of a corner. A parameter pairs an item type with its row count, and UseEachRow walks the ids
 * below that count. Each use must reach the log, cost a turn or not as its kind demands, hand
 * control back and leave the living on cells of their own.
 */
#include <array>
#include <string>

#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

// Real monsters that split, raise spores, hide, steal, endure and die at a touch.
FloorSetup CrowdedRoom() {
  FloorSetup room{.monsters = {{Monster::Smog, {8, 7}},
                               {Monster::Matango, {7, 8}},
                               {Monster::Matango, {9, 7}},
                               {Monster::Chamaeleon, {6, 6}},
                               {Monster::Goblin, {6, 8}},
                               {Monster::Gozuki, {8, 6}},
                               {.kind = Monster::Slime, .cell = {8, 8}, .hp = 1},
                               {.kind = Monster::Ghost, .cell = {10, 7}, .hp = 1},
                               {Monster::Python, {10, 9}, Elite::Deffense}}};
  // The weak physical attack keeps blows small beside the caster's 530 HP, as rows that cost a
  // turn let the monsters act.
  for (MonsterSetup& monster : room.monsters) {
    monster.edit = [](EnemyData& data) { data.offense = AttackOf(ATTR::Physics, 5); };
  }
  return room;
}

class EveryItem : public ItemTest, public testing::WithParamInterface<std::pair<ITEM_TYPE, int>> {
 protected:
  void UseEachRow(const FloorSetup& setup) {
    const auto [type, rows] = GetParam();
    for (int id = 0; id < rows; ++id) {
      const ItemData source(type, id);
      SCOPED_TRACE(source.name);
      Try(source, setup);
      // Comparing two booleans checks both directions: these rows must leave the counter at 0, and
      // the others must move it.
      const bool free =
          type == ITEM_TYPE::Potion || source.IsBetween(Magic::PoiStoResist, Magic::CalConResist);
      EXPECT_EQ(Turn() == 0, free);
      EXPECT_TRUE(Logged(source.name + "を"));
      ExpectTheTurnIsBack();
      ExpectEveryoneOnTheirOwnCell();
    }
  }
};

TEST_P(EveryItem, CompletesInACrowdedRoom) { UseEachRow(CrowdedRoom()); }

TEST_P(EveryItem, CompletesAgainstAWall) { UseEachRow({.player = {13, 1}, .facing = {1, -1}}); }

// The names follow the order of the Values list below, and at() throws if a fifth kind is added
// without a name.
std::string KindName(const testing::TestParamInfo<EveryItem::ParamType>& kind) {
  return std::array{"Potions", "Scrolls", "Wands", "Spells"}.at(kind.index);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryItem,
                         testing::Values(std::pair(ITEM_TYPE::Potion, ENUM_SIZE<Potion>),
                                         std::pair(ITEM_TYPE::Scroll, ENUM_SIZE<Scroll>),
                                         std::pair(ITEM_TYPE::Wand, ENUM_SIZE<Wand>),
                                         std::pair(ITEM_TYPE::Magic, ENUM_SIZE<Magic>)),
                         KindName);

}  // namespace
}  // namespace kelvantor
