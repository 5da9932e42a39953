/*
 * Plays hub actions that add to counts already at the int's maximum, where a plain addition would
 * overflow. Each case gives the counts, the state its action needs and the taps that perform it.
 * The game is then closed and launched again, to show that the save is accepted and the counts are
 * unchanged.
 */
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "hub/hub_test.h"

namespace kelvantor {
namespace {

constexpr int TOP = std::numeric_limits<int>::max();

// The cases' play functions are not members of the fixture, so TapEach has to be public for them.
class HubCountsAtTheTop : public HubTest {
 public:
  using HubTest::TapEach;
};

// Counts of the lasting progress that the hub adds to, held at the int's top by the save.
struct HubCount {
  std::string_view name;
  std::function<void(SystemData&)> fill;
  std::function<void(HubCountsAtTheTop&)> play;
  std::vector<int SystemData::*> counts;
};

TEST_F(HubCountsAtTheTop, StayThereAndTheProgressIsTakenUpAgain) {
  const HubCount cases[] = {
      {.name = "the witch's blood",
       .fill = [](SystemData&) {},
       .play =
           [](HubCountsAtTheTop& test) {
             test.TapEach({"DollHouse", "BloodWitch", "DollGetStone", "ConfirmOK", "ConfirmOK",
                           "ConfirmCancel"});
             // The video has to finish before the stones are given.
             test.devices.EndVideo(ShowResult::Finished);
           },
       .counts = {&SystemData::bloodStone, &SystemData::witchUse}},
      {.name = "alchemy",
       .fill = [](SystemData&) {},
       .play =
           [](HubCountsAtTheTop& test) {
             test.TapEach({"DollHouse", "CreateDoll"});
             test.Choose("DollCreateType", 1);
             test.TapEach({"DollExchangeStone", "ConfirmOK"});
           },
       .counts = {&SystemData::createDollGive}},
      {.name = "graves raised, and the uids of memoirs drawn for them",
       .fill = [](SystemData& system) { system.relicList[0].relics[0] = 1; },
       .play =
           [](HubCountsAtTheTop& test) {
             test.TapEach({"ExDungeon", "(儀式祭壇1)", "ExDungeonCreate", "ConfirmOK"});
             // Even with memoirSequence at its top, the uid drawn for the grave must not be that
             // of a memoir already owned.
             const int uid = System().exdDungeons[0].value().memoir->uid;
             EXPECT_EQ(System().FindMemoir(uid), nullptr);
           },
       .counts = {&SystemData::dungeonCreate, &SystemData::memoirSequence}},
      {.name = "memoirs robbed from a grave",
       .fill =
           [](SystemData& system) {
             system.exdDungeons[0] = DungeonData(0, 2, 1, {}, system, {});
             // One below the top, so that the count has to move and then stop there.
             system.sneakDollGive = TOP - 1;
           },
       .play =
           [](HubCountsAtTheTop& test) {
             test.TapEach({"ExDungeon", "ExDungeon0Button", "ExDungeonSneak", "ConfirmOK"});
           },
       .counts = {&SystemData::sneakGet, &SystemData::sneakDollGive, &SystemData::memoirsGet}},
  };
  for (const HubCount& each : cases) {
    SCOPED_TRACE(each.name);
    LaunchAt(Setting::STORY_DUNGEON_NUM, [&](SystemData& system) {
      // The order matters: fill comes last, so a case can override a count that was just set to
      // the top, as the grave robbery does.
      for (int SystemData::*count : each.counts) system.*count = TOP;
      system.bloodStone = TOP;
      each.fill(system);
    });
    each.play(*this);
    CloseWindow();
    Launch();
    EXPECT_TRUE(Game().dataCheck);
    for (int SystemData::*count : each.counts) EXPECT_EQ(System().*count, TOP);
    // The next case has to start from an empty save, not from these full counts.
    Kill();
    devices.saveFile.entries.clear();
  }
}

}  // namespace
}  // namespace kelvantor
