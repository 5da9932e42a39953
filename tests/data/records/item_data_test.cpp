/*
 * Checks that ItemData finds its row by type and id together, and that rules meant for one type of
 * item do not reach another.
 */
#include "data/records/item_data.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

TEST(ItemData, TakesItsRowByTypeAndId) {
  EXPECT_EQ(ItemData(ITEM_TYPE::Arts, 49).name, "殺法・凶星");
  EXPECT_EQ(ItemData(ITEM_TYPE::Arts, 53).name, "公平");
  // Under None the id is ignored, whereas below an id beyond the arts, or a type without a
  // placeholder, must throw.
  EXPECT_EQ(ItemData(ITEM_TYPE::None, 7).name, "なし");
  EXPECT_EQ(ItemData::Placeholder(ITEM_TYPE::Shield).GetBasisAttackPower(), 15);
  EXPECT_FALSE(ItemData::Placeholder(ITEM_TYPE::Magic).basis.has_value());
  EXPECT_THROW(ItemData::Placeholder(ITEM_TYPE::Ring), std::out_of_range);
  EXPECT_THROW(ItemData(ITEM_TYPE::Arts, 56), std::out_of_range);
}

TEST(ItemData, AnIdMeansNothingUnderAnotherType) {
  const ItemData wand(Wand::Wind);
  EXPECT_TRUE(wand.Is(Wand::Wind));
  EXPECT_FALSE(wand.Is(Potion::HpPotion));
  // A range of magic ids must reject a wand whatever its number, so the type is compared before
  // the id can count.
  EXPECT_FALSE(wand.IsBetween(Magic::WindArrow, Magic::Thunder));
  EXPECT_THROW(wand.As<Magic>(), std::out_of_range);
}

TEST(ItemData, OnlyConsumablesShowTheirUses) {
  EXPECT_EQ(ItemData(Potion::HpPotion, 3).Name(), "ミニポーション (3)");
  EXPECT_EQ(ItemData(Sword::Short, 3).Name(), "ショートソード");
}

TEST(ItemData, OnlyEquipmentHasRequirements) {
  // The two calls differ in the last statistic alone: 6 is too low and 7 is just enough.
  EXPECT_FALSE(ItemData(Shield::Aigis).CanEquip({5, 1, 4, 2, 2, 6}));
  EXPECT_TRUE(ItemData(Shield::Aigis).CanEquip({5, 1, 4, 2, 2, 7}));
  EXPECT_TRUE(ItemData(Scroll::FireWave).CanEquip({}));
}

TEST(ItemData, OnlySwordsGainFromStrength) {
  const StatusArray status = {0, 4, 0, 0, 0, 0};
  EXPECT_EQ(ItemData::Placeholder(ITEM_TYPE::Sword).GetBasisAttackPower(status), 96);
  EXPECT_EQ(ItemData(Wand::Ice).GetBasisAttackPower(status), 120);
}

}  // namespace
}  // namespace kelvantor
