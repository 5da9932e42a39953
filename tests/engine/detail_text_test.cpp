/*
 * Compares the descriptive texts built by GameUtil for items, memoirs and monsters with the exact
 * Japanese wording, spacing and colour tags. The item tests go through Figures, which checks that
 * the description closes the text and hands back only the lines before it. Plain tests need no
 * running game, whereas those on GameTest start a floor or the menu first, because their texts
 * also depend on the hero's state, the abilities found or the item box. Changing a label, a
 * rounding or a padding character in the texts breaks these expectations.
 */
#include <string>
#include <utility>

#include "data/records/dungeon_data.h"
#include "engine/game_util.h"
#include "support/game_test.h"

namespace kelvantor {
namespace {

using testing::HasSubstr;

// Vit, Str, Dex, Mag, Min, Int.
constexpr StatusArray STATS{5, 2, 6, 0, 3, 10};

// Gives a memoir with these statistics and everything else left at its default, so no skills of
// its own change the figures.
MemoirData MemoirWith(const StatusArray& status) {
  MemoirData memoir;
  memoir.status = status;
  return memoir;
}

// The lines above the description, which must close the text.
std::string Figures(const ItemData& item, const MemoirData& memoir, bool dungeon = false) {
  // The memoir's own statistics are also the ones passed for comparison, so a default memoir
  // stands for having none.
  const std::string text = GameUtil::GetItemDetailText(item, memoir, memoir.status, dungeon);
  EXPECT_THAT(text, testing::EndsWith(item.desc));
  return text.substr(0, text.size() - item.desc.size());
}

// The statistic used depends on the item. The FireWave scroll takes mind, 120 + 20×3 = 180; the
// fire art takes dexterity, 20 + 8×6 = 68; the Poison spell takes intelligence, 5 + 5×10 = 55. The
// Claymore asks for strength 3 and the memoir has 2, so that requirement turns red. An empty
// string means that nothing stands above the description.
TEST(ItemText, EachKindShowsItsOwnFigures) {
  const std::pair<ItemData, std::string> cases[] = {
      {ItemData(Potion::HpPotion), "使用回数：4回\n"},
      {ItemData(Scroll::FireWave), "巻物威力：180 (基礎120 精20×3)\n使用回数：3回\n"},
      {ItemData(Scroll::Seal), "巻物威力：25 (基礎10 精5×3)\n使用回数：3回\n"},
      {ItemData(Sword::Claymore),
       "装備条件：<color=red>筋3(2)</color> 技2(6) \n攻撃力　：物理137\n付加効果：なし\n"},
      {ItemData(Shield::Round),
       "装備条件：筋1(2) 技2(6) \n防御力　：物35% 炎15% 氷40% 雷40% \n状態防御：封20 混10 \n"},
      {ItemData(Arts::Three), "武技威力：100\n攻撃属性：武器依存\n"},
      {ItemData(Arts::Fire), "武技威力：100\n威力加算：68 (基礎20 技8×6)\n攻撃属性：炎\n"},
      {ItemData(Magic::FireArrow),
       "消費ＭＰ：4\n魔法威力：110 (基礎80 精10×3)\n攻撃属性：炎属性\n"},
      {ItemData(Magic::Poison), "消費ＭＰ：5\n魔法威力：55 (基礎5 知5×10)\n"},
      {ItemData(Magic::Warp), "消費ＭＰ：4\n"},
      {ItemData(Elite::Stone), "ＨＰ上昇：＋30%\n攻撃上昇：＋30% \n移動上昇：倍速化\n"},
      {ItemData(Arts::Step), ""},
      {ItemData(Ring::Fool), ""},
      {ItemData::Placeholder(ITEM_TYPE::Arts), ""},
      {ItemData::Placeholder(ITEM_TYPE::Magic), ""},
  };
  for (const auto& [item, figures] : cases) {
    EXPECT_EQ(Figures(item, MemoirWith(STATS)), figures) << item.name;
  }
}

// The bracketed own values and the multiplication disappear, and the art's added power falls back
// to its base of 20.
TEST(ItemText, WithoutStatisticsNothingIsCompared) {
  EXPECT_THAT(Figures(ItemData(Sword::Claymore), {}), HasSubstr("装備条件：筋3 技2 \n"));
  EXPECT_THAT(Figures(ItemData(Arts::Fire), {}), HasSubstr("威力加算：20 (基礎20 技8)\n"));
}

// Against the plain shield in the table above, the cuts grow by a quarter and are rounded (35 to
// 44, 15 to 19, 40 to 50), and the status defences double (20 to 40, 10 to 20).
TEST(ItemText, GuardSkillsRaiseAShield) {
  MemoirData memoir;
  memoir.skillList = {ItemData(Skill::Guard), ItemData(Skill::Guard2)};
  EXPECT_THAT(Figures(ItemData(Shield::Round), memoir),
              HasSubstr("物44% 炎19% 氷50% 雷50% \n状態防御：封40 混20 \n"));
}

using DetailText = GameTest;

TEST_F(DetailText, TheDungeonShowsUsesLeftAndTheSkillsAtWork) {
  StartFloor({.monsters = {{Monster::Slime, {1, 1}}},
              .status = STATS,
              .skills = {Skill::Influence, Skill::Poison, Skill::Expert}});
  // The afflictions are written straight into the hero's record, so the figures below are taken
  // while both are in force.
  Hero().badstatus[BADSTATUS::Poison].turn = 2;
  Hero().badstatus[BADSTATUS::Seal].turn = 2;

  EXPECT_EQ(Figures(ItemData(Potion::HpPotion, 2), Hero().memoir, true), "使用回数：2 / 4回\n");
  // The whole text is compared, so this also holds that the line of requirements is left out in
  // the dungeon.
  EXPECT_EQ(Figures(ItemData(Sword::Mistilteinn), Hero().memoir, true),
            "攻撃力　：物理148\n付加効果：毒75 封30 \n");
  // The same statistics give 68 in the table above, where no skill or affliction is at work.
  EXPECT_THAT(Figures(ItemData(Arts::Fire), Hero().memoir, true), HasSubstr("威力加算：82 "));
}

TEST_F(DetailText, AMemoirsPageLinesUpItsColumnsAndMarksUnseenAbilities) {
  // One art is marked as found and the other as not, so that the page has to colour only the
  // second yellow.
  LaunchToMenu([](SystemData& system) {
    system.artsFound[Arts::Three] = true;
    system.artsFound[Arts::Eight] = false;
  });
  MemoirData memoir = MemoirWith({1, 0, 0, 0, 0, 10});
  memoir.JobName = "騎士";
  memoir.name = "アン";
  memoir.artsList = {ItemData(Arts::Three), ItemData(Arts::Eight)};
  // Extra arts are numbered on from the ordinary ones, here as the third, and coloured lime.
  memoir.exArtsList = {ItemData(Arts::Back)};

  // A blue underscore fills the place of a missing first digit, so 1 and 10 take the same width.
  // Numbers of two digits get no such filler.
  const std::string pad = "<color=blue>_</color>";
  // clang-format off
  EXPECT_EQ(GameUtil::GetMemoirsDetail(memoir, false),
            "\n  Lv.6 : 騎士アン\n"
            "\n＜能力値＞\n"
            "  生命 :" + pad + "1    筋力 :" + pad + "0    技量 :" + pad + "0\n"
            "  魔力 :" + pad + "0    精神 :" + pad + "0    知力 :10  \n"
            "\n＜ステータス＞\n"
            "  ＬＰ　 : 3\n  ＨＰ　 : 350\n  ＭＰ　 : 11\n  所持数 : 6\n  回復量 : 19\n"
            "\n＜耐性＞\n"
            "  猛毒 : 11    石化 : " + pad + "6    暗闇 : " + pad + "6\n"
            "  封印 : " + pad + "6    混乱 : " + pad + "6    災厄 : 56  \n"
            "\n＜スキル＞\n  なし\n"
            "\n＜武技＞\n" +
            pad + "1. 薙ぎ払い\n" +
            pad + "<color=yellow>2. 大薙ぎ払い</color>\n" +
            pad + "<color=lime>3. 斬り下がり</color>\n"
            "\n＜魔法＞\n  なし\n\n");
  // clang-format on
}

TEST_F(DetailText, CharmsColourOnlyTheWornMemoir) {
  LaunchToMenu();
  SystemData& system = Game().systemData;
  // Nine of these push the hit points to 990, the cap that the next test shows for a worn memoir.
  system.itemBox.assign(9, ItemData(Ring::Traveler));
  system.itemBox.emplace_back(Ring::Poor);
  system.itemBox.emplace_back(Ring::ResistStone);
  MemoirData memoir = system.GetCurrentMemoir();  // 1 in every statistic

  // Lime marks a figure raised by the charms and red one lowered by them, while the untouched MP
  // has no colour.
  const std::string worn = GameUtil::GetMemoirsDetail(memoir, true);
  EXPECT_THAT(worn, HasSubstr("ＬＰ　 : <color=red>2</color>\n"
                              "  ＨＰ　 : <color=lime>990</color>\n  ＭＰ　 : 15\n"));
  EXPECT_THAT(worn, HasSubstr("猛毒 : 10    石化 : <color=lime>30</color>"));

  EXPECT_THAT(GameUtil::GetMemoirsDetail(memoir, false), HasSubstr("ＨＰ　 : 300\n"));
  // The worn memoir is known by its uid. With another uid the charms no longer count, even though
  // the flag still asks for them.
  ++memoir.uid;
  EXPECT_THAT(GameUtil::GetMemoirsDetail(memoir, true), HasSubstr("ＨＰ　 : 300\n"));
}

TEST_F(DetailText, OnlyTheWornMemoirsFiguresAreHeldToTheirCaps) {
  LaunchToMenu();
  // This is a copy with the uid of the worn memoir, so raising its statistics leaves the save
  // alone and the page still treats it as worn.
  MemoirData memoir = Game().systemData.GetCurrentMemoir();
  memoir.status = {10, 10, 10, 20, 10, 10};
  // Taken as not worn, the same statistics show their full 1120 and 113 instead of 990 and 99.
  EXPECT_THAT(GameUtil::GetMemoirsDetail(memoir, false),
              HasSubstr("ＨＰ　 : 1120\n  ＭＰ　 : 113\n"));
  EXPECT_THAT(GameUtil::GetMemoirsDetail(memoir, true), HasSubstr("ＨＰ　 : 990\n  ＭＰ　 : 99\n"));
}

// Each later check changes a single field of the same monster: first it gains a normal attack,
// then its fov becomes 1, and the label moves on each time.
TEST(MonsterText, LabelsFollowSpeedAndTemper) {
  EnemyData enemy;
  for (const auto& [speed, label] :
       {std::pair{0.F, "移動なし"}, {0.5F, "鈍足移動"}, {1.F, "通常移動"}, {2.F, "倍速移動"}}) {
    enemy.speed = speed;
    EXPECT_EQ(GameUtil::GetEnemyMoveSpeed(enemy), label);
  }
  EXPECT_EQ(GameUtil::GetEnemyPersonality(enemy), "臆病");
  enemy.canNormalAttack = true;
  EXPECT_EQ(GameUtil::GetEnemyPersonality(enemy), "狡猾");
  enemy.fov = 1;
  EXPECT_EQ(GameUtil::GetEnemyPersonality(enemy), "好戦的");
}

TEST(MonsterText, AFloorListsPlainMonstersBeforeTheirElites) {
  DungeonData dungeon;
  dungeon.enemyMap = Grid<int>(2, 2);
  // The elite row has four places for two kinds, which take turns: places 0 and 2 are kind 8,
  // places 1 and 3 are kind 119. An elite at place 1 thus leaves two plain of the first kind and
  // one plain and one elite of the second.
  dungeon.eliteMap = Grid<int>(2, 4, NO_ELITE);
  dungeon.enemyMap.at(1, 0) = 8;
  dungeon.enemyMap.at(1, 1) = 119;
  dungeon.eliteMap.at(1, 1) = Index(Elite::Calamity);

  // The printed numbers are one above the index, 8 as No.009 and 119 as No.120.
  const std::string first(Setting::enemySettings.at(8).name);
  const std::string second(Setting::enemySettings.at(119).name);
  EXPECT_EQ(GameUtil::GetArraivalDungeonEnemies(1, dungeon),
            "  No.009 " + first + " × 2\n  No.120 " + second + " × 1\n  No.120 厄災の" + second +
                " × 1\n");
}

}  // namespace
}  // namespace kelvantor
