/*
 * Checks the fixed game tables for properties that code elsewhere may count on, and the bounds
 * checks of the ways to index them. The tests walk whole tables, so a new or changed row is
 * covered without a test of its own.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/grid.h"
#include "data/setting.h"

namespace kelvantor {
namespace {

using testing::MatchesRegex;

TEST(Tables, MonsterRowsKeepWhatTheRulesRelyOn) {
  std::set<std::string_view> pictures;
  for (Monster kind : Values<Monster>()) {
    const EnemySetting& row = Setting::enemySettings[kind];
    const EnemySetting& first = Setting::enemySettings[FamilyOf(kind)];
    SCOPED_TRACE(row.picture);
    EXPECT_EQ(row.id, kind);
    // All attributes but one are zero, so a monster's offense has exactly one attribute.
    EXPECT_EQ(std::ranges::count(row.offense, 0), ENUM_SIZE<ATTR> - 1);
    EXPECT_GE(std::ranges::count(row.eliteEnable, true), 6);
    // A monster without a normal attack must have a special, or it could do nothing.
    EXPECT_TRUE(row.canNormalAttack || !row.specials.empty());
    EXPECT_EQ(row.type, first.type);
    EXPECT_EQ(row.resist, first.resist);
    // The insertion fails on a picture that an earlier monster already uses.
    EXPECT_TRUE(pictures.insert(row.picture).second);
  }
}

TEST(Tables, EveryJobHasEnoughAbilitiesForAStatisticOfTen) {
  for (ITEM_TYPE type : {ITEM_TYPE::Skill, ITEM_TYPE::Arts, ITEM_TYPE::Magic}) {
    for (int job = 0; job < Setting::JOB_NUM; ++job) {
      const auto basic = [job](const ItemSetting& row) { return row.LowestRank(job) == 0; };
      EXPECT_GE(std::ranges::count_if(Setting::ItemTable(type), basic), 10) << job;
    }
  }
}

TEST(Tables, AllMedalsMakeOneHundredPercent) {
  int percent = 0;
  for (const ItemSetting& row : Setting::medalSettings)
    percent += Setting::MEDAL_WEIGHT.at(row.price);
  EXPECT_EQ(percent, 100);
  EXPECT_EQ(Setting::MEDAL_HINT[Medal::All], "　称号図鑑を完成させた者に贈られる");
}

TEST(Tables, ShareLinksCarryTheStorePageAsOneQueryValue) {
  // The address inside the link must be percent-encoded; a bare ampersand would end its value
  // early.
  EXPECT_THAT(Setting::TWEET_MEMOIR,
              MatchesRegex("https://[^/]+/intent/tweet\\?related=brivo_nak&hashtags=ペモ,遺体"
                           "&url=https%3A%2F%2F[^/&]+%2Fstore%2Fapps%2Fdetails%3Fid%3D"
                           "com\\.dorvix\\.kelvantor&text="));
  EXPECT_THAT(Setting::TWEET_RANKING.at(6), testing::HasSubstr("=ペモ,血の試練&url="));
  EXPECT_THAT(Setting::TWEET_RANKING.back(), testing::HasSubstr("=ペモ,儀式祭壇&url="));
}

TEST(Tables, IndexingOutOfRangeThrows) {
  // ForcePoison is an Arts value without a row in this table, so the index has to be checked.
  EXPECT_THROW(Setting::artsSettings[Arts::ForcePoison], std::out_of_range);
  EXPECT_THROW(Setting::enemySettings.at(-1), std::out_of_range);
  EXPECT_THROW(Offset(Special::TidalWave, 1), std::out_of_range);
  // A height of 2 allows y 0 and 1 only.
  EXPECT_THROW(Grid<int>(3, 2).at(0, 2), std::out_of_range);
}

}  // namespace
}  // namespace kelvantor
