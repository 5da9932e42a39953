/*
 * Checks the values that a memoir derives from its statistics and skills, then the creation of
 * memoirs by drawing. Power and cost take the wearer as a pointer, and null stands for a memoir
 * looked at outside the dungeon. Creation reads and advances state in SystemData, namely the uid
 * sequence and the list of used names, so tests that draw several memoirs from one system depend
 * on the order of the draws.
 */
#include "data/records/memoir_data.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "data/records/system_data.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

// Level, LP, HP, MP, poison resistance, item box and regeneration.
std::array<int, 7> Derived(const MemoirData& memoir) {
  return {memoir.Level(),
          memoir.Lp(),
          memoir.Hp(),
          memoir.Mp(),
          memoir.Resist(BADSTATUS::Poison),
          memoir.ItemBoxSize(),
          memoir.HpHealing()};
}

TEST(MemoirData, DerivesItsValuesFromStatisticsAndSkills) {
  EXPECT_EQ(Derived(MemoirData(MemoirData::WITCH)), (std::array{35, 4, 680, 62, 45, 15, 58}));
  // A memoir with nothing set still has usable values, and its level is negative.
  EXPECT_EQ(Derived(MemoirData()), (std::array{-5, 2, 220, 9, 3, 4, 13}));

  MemoirData nameless(MemoirData::NAMELESS);
  EXPECT_EQ(Derived(nameless), (std::array{1, 3, 300, 15, 10, 6, 20}));
  // Index 6 is one past the six bad statuses; Resist must answer 5 here rather than throw.
  EXPECT_EQ(nameless.Resist(6), 5);
  // Skills from the ordinary and the extra list add up: resistance goes from 10 to 20 and the item
  // box from 6 to 11, while the rest stays the same.
  nameless.skillList = {ItemData(Skill::Storage), ItemData(Skill::Resist)};
  nameless.exSkillList = {ItemData(Skill::Storage2), ItemData(Skill::Resist2)};
  EXPECT_EQ(Derived(nameless), (std::array{1, 3, 300, 15, 20, 11, 20}));
}

TEST(MemoirData, FocusSkillsWorkOnlyInTheDungeonAndWithoutAShield) {
  MemoirData witch(MemoirData::WITCH);
  witch.exSkillList = {ItemData(Skill::Expert2)};
  // Gathers spell power, spell cost and arts bonus, so that one comparison covers all the numbers
  // that focus touches.
  const auto numbers = [&](const PlayerData* wearer) {
    const ItemData heal(Magic::Heal1);
    return std::array{witch.GetMagicPower(heal, wearer), witch.GetMagicCost(heal, wearer),
                      witch.GetArtsExtraPower(ItemData(Arts::AddAtack), wearer)};
  };
  PlayerData player;
  player.StatusRebuild();
  // Focus has its price: Heal1 rises from 205 to 308 in power, and its cost from 5 to 7.
  EXPECT_EQ(numbers(&player), (std::array{308, 7, 176}));
  EXPECT_EQ(numbers(nullptr), (std::array{205, 5, 135}));
  // No StatusRebuild follows, so the shield has to be noticed at the moment the power is asked
  // for.
  player.currentShield = ItemData(Shield::Heater);
  EXPECT_EQ(numbers(&player), numbers(nullptr));
}

TEST(MemoirData, AcrobaticsCheapensOnlySpellsWithoutPower) {
  MemoirData memoir;
  memoir.skillList = {ItemData(Skill::Acrobatics)};
  EXPECT_EQ(memoir.GetMagicCost(ItemData(Magic::LongWarp), nullptr), 6);
  // Heal1 costs 5 here, the same as for the witch without focus, so the skill has taken nothing
  // off.
  EXPECT_EQ(memoir.GetMagicCost(ItemData(Magic::Heal1), nullptr), 5);
}

TEST(MemoirData, FourArtsFollowTheWearersState) {
  PlayerData player;
  player.maxHp = 300;
  // 99 of 300 HP is just under a third.
  player.hp = 99;
  player.maxLp = 3;
  player.lp = 1;
  player.maxMp = 15;
  player.mp = 4;
  const auto power = [&](Arts art) { return player.memoir.GetArtsPower(ItemData(art), &player); };
  // Each sum keeps the art's own power apart from its bonus. With 4 of 15 MP, the 8 is twice what
  // is left and the 44 four times the 11 missing.
  EXPECT_EQ(power(Arts::Angry), 40 + 80);
  EXPECT_EQ(power(Arts::LpLow), 60 + 60);
  EXPECT_EQ(power(Arts::MpHigh), 70 + 8);
  EXPECT_EQ(power(Arts::MpLow), 40 + 44);
  EXPECT_EQ(player.memoir.GetArtsPower(ItemData(Arts::Angry), nullptr), 40);
}

TEST(MemoirCreation, DrawsDistinctAbilitiesThatTheJobAndRankAllow) {
  constexpr std::array SKILLS = {0, 1, 2, 3, 4, 5};
  constexpr std::array SLOTS = {0, 1, 3, 5, 9, 10};  // the fewest that any job has
  Random::Seed(1);
  SystemData system;
  // Job changes every round and rank after each full turn of the jobs, so every pair comes up ten
  // times.
  for (int round = 0; round < 10 * Setting::JOB_NUM * Setting::RANK_NUM; ++round) {
    const int job = round % Setting::JOB_NUM;
    const int rank = round / Setting::JOB_NUM % Setting::RANK_NUM;
    const MemoirData memoir(job, rank, {}, system, {});
    SCOPED_TRACE(memoir.JobName);
    EXPECT_EQ(std::ssize(memoir.skillList), SKILLS.at(rank));
    // The number of arts follows Dex and the number of spells Int, both drawn for this very
    // memoir.
    EXPECT_EQ(std::ssize(memoir.artsList), memoir.status[STATUS::Dex]);
    EXPECT_EQ(std::ssize(memoir.magicList), memoir.status[STATUS::Int]);
    EXPECT_GE(std::ssize(memoir.exSkillList) + std::ssize(memoir.exArtsList) +
                  std::ssize(memoir.exMagicList),
              SLOTS.at(rank));
    for (const auto* list : {&memoir.skillList, &memoir.artsList, &memoir.magicList}) {
      // Looks for a neighbour pair whose first id is not smaller than its second. Finding none
      // proves the list ascending and free of duplicates; ids 3, 7, 7 would stop at the first 7.
      EXPECT_EQ(std::ranges::adjacent_find(*list, std::greater_equal(), &ItemData::id),
                list->end());
      for (const ItemData& entry : *list) EXPECT_LE(entry.GetItemSetting().LowestRank(job), rank);
    }
  }
}

TEST(MemoirCreation, StatisticsFollowTalentAndOfferingsUpToTen) {
  Random::Seed(2);
  SystemData system;
  // Collects the values of a hundred draws. The sets are compared whole, so a value that never
  // turns up fails just like one out of range.
  const auto seen = [&](int rank, const TribeArray& offerings, STATUS stat) {
    std::set<int> values;
    for (int i = 0; i < 100; ++i)
      values.insert(MemoirData(0, rank, offerings, system, {}).status[stat]);
    return values;
  };
  EXPECT_EQ(seen(0, {}, STATUS::Vit), (std::set{2, 3, 4}));
  EXPECT_EQ(seen(0, {}, STATUS::Int), (std::set{1, 2}));
  // Four offerings in the last place move the range of Int from 1 to 2 up to 3 to 4.
  EXPECT_EQ(seen(0, {0, 0, 0, 0, 0, 4}, STATUS::Int), (std::set{3, 4}));
  EXPECT_EQ(seen(5, {5}, STATUS::Vit), (std::set{9, 10}));
}

TEST(MemoirCreation, ADrawnUidPassesOverTheUniqueMemoirs) {
  SystemData system;
  // The sequence stands one below the block kept for unique memoirs: the first draw takes that
  // last free number, and the second must land behind the whole block.
  system.memoirSequence = Setting::UNIQUE_MEMOIR_START - 1;
  std::vector<int> uids;
  for (int i = 0; i < 2; ++i) uids.push_back(MemoirData(0, 0, {}, system, {}).uid);
  const int past = Setting::UNIQUE_MEMOIR_START + std::ssize(Setting::memoirSettings);
  EXPECT_EQ(uids, (std::vector{Setting::UNIQUE_MEMOIR_START - 1, past}));
}

TEST(MemoirCreation, AtTheTopADrawnUidIsNoneThatAMemoirOfTheSaveHolds) {
  SystemData system;
  // Counting on from the largest int would overflow, so creation has to look for a free number
  // instead.
  system.memoirSequence = std::numeric_limits<int>::max();
  const auto holding = [](int uid) {
    DungeonData dungeon;
    dungeon.memoir.emplace().uid = uid;
    return dungeon;
  };
  // Uids 1, 2 and 3 sit in three different places, and one left out of the search would come up as
  // the result. The 5 shows that the gap at 4 is filled, not the number after the highest.
  system.exdDungeons[2] = holding(1);
  const DungeonData run = holding(2);
  system.curScore.emplace().dungeonData = holding(3);
  system.memoirs.emplace_back().uid = 5;
  EXPECT_EQ(MemoirData(0, 0, {}, system, run).uid, 4);
}

TEST(MemoirCreation, ANameRestsForAHundredMemoirs) {
  Random::Seed(3);
  SystemData system;
  std::vector<std::string> names;
  for (int uid = 1; uid <= 101; ++uid) {
    const MemoirData memoir(0, 0, {}, system, {});
    EXPECT_EQ(memoir.uid, uid);
    names.push_back(memoir.name);
  }
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
  // After 101 draws the list holds the latest hundred names, oldest first; the very first has
  // dropped out and may be drawn again.
  EXPECT_EQ(system.usedNameList, std::vector(names.begin() + 1, names.end()));
}

}  // namespace
}  // namespace kelvantor
