/*
 * Adds, exchanges and removes items in the item box and checks its contents, row colours and
 * refusals. Browse picks an item in the list that Add or Exchange has opened, and Take runs the
 * whole sequence up to Submit. The box is sorted again after a change, so a row number holds only
 * until the next one.
 */
#include "hub/workshop_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;

// A new save's box holds a potion, a sword and a shield, and has room for six.
class ItemBox : public WorkshopTest {
 protected:
  void SetUp() override { Open("ItemBox"); }

  template <ItemId E>
  void Browse(E item) {
    // The dropdown has no option for the enum's value 0, so its options lie one below the type's
    // index.
    Choose("ItemType", Index(ITEM_TYPE_OF<E>) - 1);
    TapRow(Index(item));
  }
  void Take(std::string_view how, auto item) {
    Tap(how);
    Browse(item);
    Tap("Submit");
  }
};

TEST_F(ItemBox, FillsUpSortedAndOnlyCharmsComeTwice) {
  Take("Add", Ring::Traveler);
  Take("Add", Ring::Traveler);
  EXPECT_TRUE(Shows("所持数 (5／6)"));
  EXPECT_EQ(Rows().back(), "　<color=grey>(空き)</color>");

  // Five of six places are taken, so the refusal comes from the second potion and not from a lack
  // of room.
  Tap("Exchange");
  Browse(Potion::HpPotion);
  EXPECT_EQ(Rows().front(), "＞No.01 <color=orange>ミニポーション</color>");
  ExpectRefused("Submit", "御守以外のアイテムは1種類につき1個しか持てません");
  Tap("Back");

  Take("Add", Potion::Elixir);
  EXPECT_TRUE(Heard(SE::Get));
  EXPECT_THAT(System().itemBox, ElementsAre(ItemData(Potion::HpPotion), ItemData(Potion::Elixir),
                                            ItemData(Sword::Short), ItemData(Shield::Heater),
                                            ItemData(Ring::Traveler), ItemData(Ring::Traveler)));
  ExpectRefused("Add", "これ以上持てません");
}

TEST_F(ItemBox, ExchangingReplacesAFilledSlotAndFillsAnEmptyOne) {
  TapRow(1);
  Take("Exchange", Potion::MpPotion);
  // The sword gave way to a potion and left three items, so row 5 is an empty place and the
  // exchange adds a fourth.
  TapRow(5);
  Take("Exchange", Potion::HpPotion2);
  EXPECT_THAT(System().itemBox, ElementsAre(ItemData(Potion::HpPotion), ItemData(Potion::HpPotion2),
                                            ItemData(Potion::MpPotion), ItemData(Shield::Heater)));
}

TEST_F(ItemBox, ASwordTooHeavyIsRedUntilACharmMakesUpForIt) {
  Take("Add", Sword::Long);
  EXPECT_EQ(Rows().at(2), "　<color=red>ロングソード</color>");
  Tap("Add");
  EXPECT_EQ(Rows().at(1), "　No.02 <color=red>ロングソード</color>");
  Tap("Back");

  Take("Add", Ring::EquipEasierStr);
  EXPECT_EQ(Rows().at(2), "　ロングソード");
}

TEST_F(ItemBox, ItemsFromLaterInTheStoryAreHidden) {
  Tap("Add");
  Browse(Potion::Ochimizu);
  EXPECT_EQ(Rows().at(8), "＞No.09 <color=grey>？？？？</color>");
  EXPECT_TRUE(Shows("まだ作成することができないアイテム"));
  ExpectRefused("Submit", "このアイテムはまだ作成できません");
}

// Row 2 is the shield. The first tap removes it, and the second finds the same row empty and takes
// nothing from its neighbours.
TEST_F(ItemBox, RemovingKeepsTheSlotSelected) {
  TapRow(2);
  Forget();
  Tap("Remove");
  Tap("Remove");
  EXPECT_EQ(Rows().at(2), "＞<color=grey>(空き)</color>");
  EXPECT_EQ(System().itemBox.size(), 2);
  EXPECT_THAT(devices.sounds, ElementsAre(ClipOf(SE::Put), ClipOf(SE::Miss)));
}

}  // namespace
}  // namespace kelvantor
