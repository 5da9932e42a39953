#include "data/records/system_data.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "data/counts.h"
#include "data/records/charms.h"

namespace kelvantor {

SystemData::SystemData()
    : version(Setting::VERSION),
      bloodDate(DateTime::Now()),
      bloodStone(1),
      memoirSequence(1),
      itemBox{ItemData(Potion::HpPotion), ItemData(Sword::Short), ItemData(Shield::Heater)} {
  MemoirData first(MemoirData::NAMELESS);
  first.isNew = false;
  selectedMemoirUid = first.uid;
  AddMemoir(std::move(first));
  memoirsGet = 0;  // the first body is given, not won
}

void SystemData::AddMemoir(MemoirData memoir) {
  for (const ItemData& skill : memoir.skillList) skillFound.at(skill.id) = true;
  for (const ItemData& art : memoir.artsList) artsFound.at(art.id) = true;
  for (const ItemData& spell : memoir.magicList) magicFound.at(spell.id) = true;
  Raise(memoirsGet);
  if (memoir.rank >= Setting::RANK_NUM - 1) Raise(exMemoirsGet.at(memoir.job));
  memoirs.push_back(std::move(memoir));
  SortMemoir();
}

void SystemData::SortMemoir() {
  std::ranges::sort(memoirs, std::greater(), [this](const MemoirData& memoir) {
    return std::tuple(memoir.uid == selectedMemoirUid, memoir.favorite, memoir.Level(), memoir.uid);
  });
}

MemoirData* SystemData::FindMemoir(int uid) {
  const auto found = std::ranges::find(memoirs, uid, &MemoirData::uid);
  return found != memoirs.end() ? &*found : nullptr;
}

MemoirData SystemData::GetCurrentMemoir() const {
  const auto found = std::ranges::find(memoirs, selectedMemoirUid, &MemoirData::uid);
  return found != memoirs.end() ? *found : MemoirData(MemoirData::NAMELESS);
}

int SystemData::CountRing(Ring ring) const { return CountCharms(itemBox, ring); }

StatusArray SystemData::RingedEquipStatus() const {
  return WithCharms(GetCurrentMemoir().status, itemBox);
}

// Uids tell memoirs apart for the worn one, for blood books and for a grave's reward, so the
// sequence never hands one out twice, nor one of the unique memoirs' own, which a save may bring it
// to; at its top it stays, and uids that no memoir holds are used again. A suspended ritual run
// finds its grave by its copy's uid, which outlives the grave's removal; the latest score keeps a
// copy too.
int SystemData::DrawMemoirUid(const DungeonData& run) {
  constexpr int UNIQUE_END = Setting::UNIQUE_MEMOIR_START + std::ssize(Setting::memoirSettings);
  if (memoirSequence >= Setting::UNIQUE_MEMOIR_START && memoirSequence < UNIQUE_END) {
    memoirSequence = UNIQUE_END;
  }
  if (memoirSequence < std::numeric_limits<int>::max()) return memoirSequence++;
  std::vector<int> taken;
  for (int unique = Setting::UNIQUE_MEMOIR_START; unique < UNIQUE_END; ++unique) {
    taken.push_back(unique);
  }
  for (const MemoirData& memoir : memoirs) taken.push_back(memoir.uid);
  for (const std::optional<DungeonData>& grave : exdDungeons) {
    if (grave && grave->memoir) taken.push_back(grave->memoir->uid);
  }
  if (run.memoir) taken.push_back(run.memoir->uid);
  if (curScore && curScore->dungeonData.memoir) taken.push_back(curScore->dungeonData.memoir->uid);
  std::ranges::sort(taken);
  int uid = 1;
  for (const int held : taken) {
    if (held == uid) ++uid;
    if (held > uid) break;
  }
  return uid;
}

DungeonData* SystemData::FindGrave(const DungeonData& run) {
  std::optional<DungeonData>& slot = exdDungeons.at(run.id);
  const bool isSame = slot && slot->memoir && run.memoir && slot->memoir->uid == run.memoir->uid;
  return isSame ? &*slot : nullptr;
}

ScoreData& SystemData::RunningScore(const DungeonData& dungeon) {
  return curScore ? *curScore : curScore.emplace(dungeon);
}

void SystemData::AddDungeonLog(ScoreData result) {
  dungeonLog.insert(dungeonLog.begin(), std::move(result));
  if (std::ssize(dungeonLog) > Setting::LOG_SAVE_NUM) dungeonLog.pop_back();
}

}  // namespace kelvantor
