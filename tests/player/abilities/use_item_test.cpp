/*
 * Checks the way from choosing an item, art or spell to paying for it: who is refused and why,
 * what a use costs, and how skills change cost and damage. The refusals call the player's UseItem
 * directly with a private entry, while the other tests go through the fixture's helpers and
 * compare MP, uses, turns and harm afterwards.
 */
#include <functional>

#include "player/abilities/item_test.h"

namespace kelvantor {
namespace {

using UsingItems = ItemTest;

TEST_F(UsingItems, ARefusalSaysWhyAndCostsNothing) {
  struct Case {
    ItemData source;
    std::function<void(PlayerData&)> hinder;
    std::string_view why;
  };
  const auto seal = [](PlayerData& hero) { hero.badstatus[BADSTATUS::Seal].turn = 3; };
  const auto coolDown = [](PlayerData& hero) { hero.potion = 2; };
  const auto nothing = [](PlayerData&) {};
  const std::vector<Case> cases{
      {ItemData(Potion::Elixir, 0), coolDown, "残り回数が0回のため使用できない"},
      {ItemData(Wand::Fire, 0), nothing, "残り回数が0回のため使用できない"},
      {ItemData(Potion::Elixir, 1), coolDown, "(再使用可能まで残り2ターン)"},
      {ItemData(Scroll::FireWave, 1),
       [](PlayerData& hero) { hero.badstatus[BADSTATUS::Darkness].turn = 3; },
       "暗闇状態のため巻物を読むことができない"},
      {ItemData::Placeholder(ITEM_TYPE::Arts), seal, "封印状態のため武技は使用できない"},
      {ItemData::Placeholder(ITEM_TYPE::Arts), nothing, "武技がセットされていない"},
      {ItemData(Arts::Step), [](PlayerData& hero) { hero.currentShield = ItemData(Shield::Round); },
       "防具を装備した状態では使用できない"},
      {ItemData::Placeholder(ITEM_TYPE::Magic), seal, "封印状態のため魔法は使用できない"},
      {ItemData::Placeholder(ITEM_TYPE::Magic), nothing, "魔法がセットされていない"},
      {ItemData(Magic::FireArrow), [](PlayerData& hero) { hero.mp = 3; },
       "ＭＰが足りないため使用できない"},
      {ItemData(Magic::DarSeaResist), [](PlayerData& hero) { hero.useResist = 1; },
       "抵抗魔法は連続して使用できない"},
  };
  for (const auto& [source, hinder, why] : cases) {
    SCOPED_TRACE(why);
    StartFloor({.monsters = {Dummy({8, 7})}, .status = CASTER});
    hinder(Hero());
    Hero().sneak = 5;
    const int mp = Hero().mp;
    // UseItem gets a copy it is free to change, so comparing it with the source shows that no use
    // was spent.
    ItemData entry = source;
    Game().player->UseItem(entry);
    Settle();
    EXPECT_TRUE(Logged(why));
    EXPECT_TRUE(Heard(SE::Miss));
    EXPECT_EQ(entry, source);
    EXPECT_EQ(Hero().mp, mp);
    EXPECT_EQ(Hero().sneak, 5);
    EXPECT_EQ(Turn(), 0);
  }
}

TEST_F(UsingItems, TheLastUseAndTheLastMpCanBeSpent) {
  StartWith(ItemData(Magic::FireArrow), {.items = {ItemData(Wand::Fire, 1)}});
  // Exactly the price of the spell, which must be enough and leave 0.
  Hero().mp = 4;
  Use(Magic::FireArrow);
  Use(Wand::Fire);
  EXPECT_EQ(Hero().mp, 0);
  // A wand without uses stays in the list with a count of 0.
  EXPECT_EQ(Hero().itemList.at(0).num, 0);
  EXPECT_EQ(Turn(), 2);
}

TEST_F(UsingItems, SkillsChangeWhatASpellCostsAndDeals) {
  Try(Magic::WindArrow, {.monsters = {Dummy({9, 7})}, .skills = {Skill::Magic, Skill::Magic2}});
  EXPECT_EQ(Hero().mp, 58 - 6);
  EXPECT_EQ(Harm(), 180);  // 120 and half again

  Try(Magic::ShortWarp, {.skills = {Skill::Acrobatics}});
  EXPECT_EQ(Hero().mp, 58 - 1);
}

TEST_F(UsingItems, PerfectionIsAnnouncedByTheSpellThatRunsMpLow) {
  StartWith(ItemData(Magic::WindArrow),
            {.monsters = {Dummy({9, 7})}, .skills = {Skill::Perfection}});
  Game().configData.skillMessage = true;
  // The maximum is 58, so the hero starts just above the skill's limit and the spell's own cost
  // takes him below it.
  Hero().mp = 18;  // 31%
  Use(Magic::WindArrow);
  EXPECT_TRUE(Logged("」が発動した"));
  EXPECT_EQ(Harm(), 144);  // 120, and 5% for each point of Min

  // Without clearing the log, the first announcement would still be found. The second cast starts
  // with MP already low and must stay silent.
  Forget();
  Use(Magic::WindArrow);
  EXPECT_FALSE(Logged("」が発動した"));
}

}  // namespace
}  // namespace kelvantor
