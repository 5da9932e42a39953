// A medal is queued when it is earned, and found once the hub has announced it.

#include <algorithm>

#include "data/setting.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "engine/sound_manager.h"
#include "platform/strings.h"
#include "platform/ui/text.h"

namespace kelvantor {

// A queued medal counts as owned, which keeps AddMedal from queueing it twice.
bool GameUtil::HaveMedal(Medal medal) {
  const SystemData& system = Game().systemData;
  return system.medalFound[medal] || std::ranges::count(system.medalList, medal) > 0;
}

void GameUtil::AddMedal(Medal medal) {
  if (!HaveMedal(medal)) Game().systemData.medalList.push_back(medal);
}

void GameUtil::GetMedals(Widget& dialog, Text& message) {
  SystemData& system = Game().systemData;
  // With nothing queued, the dialog, the message and confirmMode all stay as they were.
  if (system.medalList.empty()) return;
  // Announces one medal per call, the one queued first, and does not take it off the list.
  const Medal medal = system.medalList.front();
  const ItemSetting& row = Setting::medalSettings[medal];
  system.medalFound[medal] = true;
  Game().confirmMode = TITLE_CONFIRM::Medal;
  // In a medal's row, price is an index into MEDAL_NAME, so it must stay within that table.
  message.SetText(Cat(Setting::MEDAL_NAME.at(row.price), "「", row.name, "」を獲得した"));
  Sound().PlaySingle(SE::Found);
  dialog.SetActive(true);
}

void GameUtil::WinMemoir(const MemoirData& memoir) {
  Game().systemData.AddMemoir(memoir);
  // AddMedal ignores repeats, so this can run on every win.
  AddMedal(Medal::Memoirs);
  if (memoir.rank >= Setting::RANK_NUM - 1) AddMedal(Medal::Memoirs2);
}

bool GameUtil::UniqueAlreadyGet(int uniqueId) {
  // Unique memoirs are stored with their uid shifted by UNIQUE_MEMOIR_START, so the id is shifted
  // before the search.
  const int uid = uniqueId + Setting::UNIQUE_MEMOIR_START;
  return std::ranges::count(Game().systemData.memoirs, uid, &MemoirData::uid) > 0;
}

}  // namespace kelvantor
