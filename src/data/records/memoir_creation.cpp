/*
 * Creates memoirs, either from a fixed row or by chance from a job, a rank and offerings. A drawn
 * memoir gets its statistics from ranges picked by rank and talent, and those statistics then
 * decide how many arts and spells are drawn. Abilities come from the rows open to the job at that
 * rank. Both ways end by laying out empty extra slots. Drawing a name also changes the list of
 * used names in the lasting progress.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "data/records/draw.h"
#include "data/records/memoir_data.h"
#include "data/records/system_data.h"
#include "data/setting.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

template <class T>
using ByJob = std::array<T, Setting::JOB_NUM>;
template <class T>
using ByRank = std::array<T, Setting::RANK_NUM>;

constexpr int STATUS_MAX = 10;
// Two offerings of a kind are worth one full point.
constexpr int TENTHS_PER_OFFERING = 5;

// In tenths of a point, from `low` up to but not including `high`.
struct StatusRange {
  int low, high;
};
// `basic` skills are drawn from those open at rank 0, `further` ones from all that are open at the
// memoir's own rank.
struct SkillCount {
  int basic, further;
};
struct SlotCount {
  int skills, arts, spells;
};

// clang-format off
// Each job's talent for each statistic, from 0 to 5.
constexpr ByJob<StatusArray> TALENT = {{
  // Vit Str Dex Mag Min Int
    {5,  1,  3,  4,  2,  0},  // traveler
    {3,  5,  1,  2,  0,  4},  // warrior
    {2,  4,  5,  0,  3,  1},  // knight
    {1,  0,  2,  5,  4,  3},  // sorcerer
    {4,  3,  0,  1,  5,  2},  // cleric
    {0,  2,  4,  3,  1,  5},  // thief
}};

// By rank, then by talent.
constexpr ByRank<std::array<StatusRange, 6>> STATUS_RANGE = {{
    {{{ 8, 16}, {10, 20}, {12, 24}, {14, 28}, {16, 32}, {18,  36}}},
    {{{14, 28}, {17, 33}, {20, 38}, {23, 43}, {26, 48}, {29,  53}}},
    {{{19, 38}, {23, 44}, {27, 50}, {31, 56}, {35, 62}, {39,  68}}},
    {{{23, 46}, {28, 53}, {33, 60}, {38, 67}, {43, 74}, {48,  81}}},
    {{{26, 52}, {32, 60}, {38, 68}, {44, 76}, {50, 84}, {56,  92}}},
    {{{28, 54}, {32, 60}, {38, 68}, {46, 78}, {56, 90}, {68, 104}}},
}};

constexpr ByRank<SkillCount> SKILL_COUNT = {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 3}, {0, 5}}};

// By job, then by rank.
constexpr ByJob<ByRank<SlotCount>> EX_SLOTS = {{
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 3, 3}, {4, 3, 3}}},
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {2, 2, 1}, {3, 4, 2}, {3, 5, 4}}},
    {{{0, 0, 0}, {0, 1, 0}, {1, 2, 0}, {1, 4, 1}, {2, 6, 2}, {3, 7, 2}}},
    {{{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {1, 1, 4}, {2, 2, 6}, {3, 2, 7}}},
    {{{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {1, 2, 3}, {3, 2, 4}, {3, 4, 5}}},
    {{{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {1, 3, 2}, {2, 4, 4}, {2, 6, 6}}},
}};
// clang-format on

std::string DrawName(std::vector<std::string>& usedNames) {
  const int count = static_cast<int>(Setting::MEMOIRS_NAME.size());
  std::string_view name;
  // This ends only when a name outside the used list comes up, so the name table must hold more
  // names than that list can.
  do {
    name = Setting::MEMOIRS_NAME[Random::Range(0, count)];
  } while (std::ranges::find(usedNames, name) != usedNames.end());

  usedNames.emplace_back(name);
  // The newest name goes in at the back and the oldest leaves from the front, which frees it to be
  // drawn again.
  if (std::ssize(usedNames) > Setting::USED_NAME_REUSE) usedNames.erase(usedNames.begin());
  return std::string(name);
}

// Each kind of offering raises the statistic in the same position.
StatusArray DrawStatus(int job, int rank, const TribeArray& offerings) {
  StatusArray status;
  for (STATUS stat : Values<STATUS>()) {
    const auto [low, high] = STATUS_RANGE.at(rank).at(TALENT.at(job)[stat]);
    // Offerings are added before rounding and the cap comes last: a draw of 95 with three
    // offerings makes 110 tenths, or 11 points, which is cut to 10.
    const int tenths = Random::Range(low, high) + TENTHS_PER_OFFERING * offerings.at(Index(stat));
    status[stat] = std::min(DivideRounded(tenths, 10), STATUS_MAX);
  }
  return status;
}

// The ids of the rows whose lowest rank for this job is no higher than `rank`, in table order.
std::vector<int> OpenTo(ITEM_TYPE type, int job, int rank) {
  std::vector<int> ids;
  for (const ItemSetting& row : Setting::ItemTable(type)) {
    if (row.LowestRank(job) <= rank) ids.push_back(row.id);
  }
  return ids;
}

// Takes the ids by value because it sorts them; the abilities then stand in id order, whatever
// order they were drawn in.
std::vector<ItemData> SortedAbilities(ITEM_TYPE type, std::vector<int> ids) {
  std::ranges::sort(ids);
  std::vector<ItemData> abilities;
  abilities.reserve(ids.size());
  for (int id : ids) abilities.emplace_back(type, id);
  return abilities;
}

std::vector<ItemData> DrawAbilities(ITEM_TYPE type, int job, int rank, int count) {
  std::vector<int> open = OpenTo(type, job, rank);
  return SortedAbilities(type, DrawFrom(open, count));
}

std::vector<ItemData> DrawSkills(int job, int rank) {
  std::vector<int> basic = OpenTo(ITEM_TYPE::Skill, job, 0);
  std::vector<int> open = OpenTo(ITEM_TYPE::Skill, job, rank);
  std::vector<int> ids = DrawFrom(basic, SKILL_COUNT.at(rank).basic);
  // Skills open at rank 0 are open at higher ranks too, so those already drawn must go before the
  // second draw, or a memoir could get the same skill twice. Basic skills left over from the first
  // draw may still come up here.
  for (int id : ids) std::erase(open, id);
  for (int id : DrawFrom(open, SKILL_COUNT.at(rank).further)) ids.push_back(id);
  return SortedAbilities(ITEM_TYPE::Skill, ids);
}

void AddEmptySlots(MemoirData& memoir, SlotCount count) {
  memoir.exSkillList.assign(count.skills, ItemData::Placeholder(ITEM_TYPE::Skill));
  memoir.exArtsList.assign(count.arts, ItemData::Placeholder(ITEM_TYPE::Arts));
  memoir.exMagicList.assign(count.spells, ItemData::Placeholder(ITEM_TYPE::Magic));
}

}  // namespace

// Nothing is drawn here: uid, name, statistics and abilities come from the row, and the abilities
// keep the row's order. The -1 for job and rank fits no entry of the tables by job and rank above.
MemoirData::MemoirData(int uniqueId) : job(-1), rank(-1), isNew(true) {
  const MemoirSetting& row = Setting::memoirSettings.at(uniqueId);
  uid = row.uid;
  JobName = row.jobName;
  name = row.name;
  status = row.status;
  for (Skill skill : row.skillIdList) skillList.emplace_back(skill);
  for (Arts art : row.artsIdList) artsList.emplace_back(art);
  for (Magic spell : row.magicIdList) magicList.emplace_back(spell);
  AddEmptySlots(*this, {row.exSkillNum, row.exArtsNum, row.exMagicNum});
}

// `job` and `rank` are declared before `JobName`, so they are already set when its initializer
// reads them.
MemoirData::MemoirData(int jobType, int memoirRank, const TribeArray& addRitual, SystemData& system,
                       const DungeonData& run)
    : job(jobType), rank(memoirRank), JobName(Setting::MEMOIRS_JOB.at(job).at(rank)), isNew(true) {
  uid = system.DrawMemoirUid(run);
  name = DrawName(system.usedNameList);
  // Must come before the arts and spells, whose numbers are the Dex and Int drawn here.
  status = DrawStatus(job, rank, addRitual);
  skillList = DrawSkills(job, rank);
  artsList = DrawAbilities(ITEM_TYPE::Arts, job, rank, status[STATUS::Dex]);
  magicList = DrawAbilities(ITEM_TYPE::Magic, job, rank, status[STATUS::Int]);
  AddEmptySlots(*this, EX_SLOTS.at(job).at(rank));
}

}  // namespace kelvantor
