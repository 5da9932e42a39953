/*
 * Checks the texts for items, a dungeon's monsters and memoirs against fixed Japanese wording,
 * with named memoirs and generated dungeon data as input. The item cases compare the full text,
 * with the description added to the expected figures, and the memoir cases pick out the lines that
 * matter. Only the memoir tests need a launched game, since the charms they count lie in its item
 * box.
 */
#include <string>

#include "engine/game_util.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ItemText, ShowsEachKindsFiguresForTheMemoir) {
  MemoirData memoir(MemoirData::NAMELESS);
  memoir.status = {5, 4, 6, 1, 2, 3};
  // One guard skill is held throughout, so the shield's figures below include it.
  memoir.skillList = {ItemData(Skill::Guard)};
  const struct {
    ItemData item;
    // Figures without the description, which the loop appends. The Poison scroll, for one, gives
    // 10 + 5×2 = 20 with mind 2.
    std::string figures;
  } cases[] = {
      {ItemData(Potion::HpPotion), "使用回数：4回\n"},
      {ItemData(Scroll::Poison), "巻物威力：20 (基礎10 精5×2)\n使用回数：3回\n"},
      {ItemData::Placeholder(ITEM_TYPE::Sword), "装備条件：\n攻撃力　：物理96\n付加効果：なし\n"},
      {ItemData(Shield::Tower),
       "装備条件：<color=red>筋5(4)</color> 技1(6) \n防御力　：物61% 炎11% 氷22% 雷22% \n"
       "状態防御：石14 封14 災14 \n"},
      {ItemData(Arts::Fire), "武技威力：100\n威力加算：68 (基礎20 技8×6)\n攻撃属性：炎\n"},
      {ItemData(Arts::Three), "武技威力：100\n攻撃属性：武器依存\n"},
      {ItemData(Magic::IceArrow), "消費ＭＰ：4\n魔法威力：100 (基礎80 精10×2)\n攻撃属性：氷属性\n"},
      {ItemData(Magic::Warp), "消費ＭＰ：4\n"},
      {ItemData(Elite::Stone), "ＨＰ上昇：＋30%\n攻撃上昇：＋30% \n移動上昇：倍速化\n"},
      {ItemData::Placeholder(ITEM_TYPE::Arts), ""},
  };
  for (const auto& [item, figures] : cases) {
    EXPECT_EQ(GameUtil::GetItemDetailText(item, memoir, memoir.status, false), figures + item.desc);
  }
  // The statistics argument decides the comparison, not the memoir: its strength of 4 is ignored
  // when an empty set is passed, and no bracketed or red value appears.
  EXPECT_THAT(GameUtil::GetItemDetailText(Setting::shieldSettings[Shield::Tower], memoir, {}),
              StartsWith("装備条件：筋5 技1 \n"));
}

TEST(MonsterList, CountsEachKindsPlainMonstersBeforeItsElites) {
  DungeonData dungeon(1, SystemData());
  // Turns one of the floor's two Cait Siths into an elite, which gets a line of its own after the
  // plain one.
  dungeon.eliteMap.at(0, 1) = Index(Elite::Resist);
  EXPECT_EQ(GameUtil::GetArraivalDungeonEnemies(0, dungeon),
            "  No.005 パイソン × 2\n  No.101 ケットシー × 1\n  No.101 純潔のケットシー × 1\n");
}

using MemoirText = GameTest;

TEST_F(MemoirText, OnlyTheWornMemoirCountsTheCharmsInTheBox) {
  LaunchToMenu([](SystemData& system) {
    // One charm lowers LP and another raises HP, so both colours have to appear.
    system.itemBox = {ItemData(Ring::Poor), ItemData(Ring::Traveler), ItemData(Ring::ResistStone)};
  });
  const MemoirData worn = Game().systemData.GetCurrentMemoir();
  const std::string charmed = GameUtil::GetMemoirsDetail(worn, true);
  EXPECT_THAT(charmed, HasSubstr("  ＬＰ　 : <color=red>2</color>\n"
                                 "  ＨＰ　 : <color=lime>380</color>\n  ＭＰ　 : 15\n"));
  EXPECT_THAT(charmed, HasSubstr("  猛毒 : 10    石化 : <color=lime>30</color>    暗闇 : 10\n"));
  EXPECT_THAT(GameUtil::GetMemoirsDetail(worn, false), HasSubstr("  ＬＰ　 : 3\n  ＨＰ　 : 300\n"));

  // This memoir is not the one worn, so the charms in the box stay out of its figures although the
  // flag is true.
  const std::string witch = GameUtil::GetMemoirsDetail(MemoirData(MemoirData::WITCH), true);
  EXPECT_THAT(witch, HasSubstr("  ＬＰ　 : 4\n  ＨＰ　 : 680\n"));
  EXPECT_THAT(witch, HasSubstr("<color=blue>_</color><color=yellow>1. 精神集中</color>\n"));
  // A place for arts that is still open is listed too, under its own number and in lime.
  EXPECT_THAT(witch, HasSubstr("\n<color=lime>11. (魔導血書で追加可能)</color>\n"));
}

}  // namespace
}  // namespace kelvantor
