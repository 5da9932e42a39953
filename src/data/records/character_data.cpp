/*
 * Cures bad statuses and refills worn resistances for players and monsters alike. A status ends
 * when its slot's turn count becomes 0; the slot's value is left as it was. Messages go through
 * Name(), so an invisible character stays unnamed.
 */
#include "data/records/character_data.h"

#include <algorithm>

#include "data/setting.h"
#include "platform/strings.h"

namespace kelvantor {

std::string CharacterData::Name() const { return isInvisivle ? "何者か" : name; }

int CharacterData::CountAbnormal() const {
  return static_cast<int>(
      std::ranges::count_if(badstatus, [](const TmpStatus& slot) { return slot.turn != 0; }));
}

void CharacterData::CureStatus(BADSTATUS target, bool noEffectMessage, MessageLog& log) {
  if (badstatus[target].turn != 0) {
    badstatus[target].turn = 0;
    log.Message(Cat(Name(), "は", Setting::BADSTATUS_NAME[target], "状態から回復した"));
  } else if (noEffectMessage) {
    log.MessageNoEffected();
  }
}

void CharacterData::CureAll(bool messageEnable, MessageLog& log) {
  // Without this, a character with no status would still be reported as cured.
  if (IsNormal()) return;
  for (TmpStatus& slot : badstatus) slot.turn = 0;
  if (messageEnable) log.Message(Name() + "は全ての状態異常から回復した");
}

void CharacterData::CureResist() {
  for (BADSTATUS status : Values<BADSTATUS>()) {
    resist[status] = std::max(resist[status], maxResist[status]);
  }
}

void CharacterData::RegainResist(int percent) {
  for (BADSTATUS status : Values<BADSTATUS>()) {
    const int most = maxResist[status];
    // One above its maximum must be skipped, since the min below would pull it down.
    if (resist[status] >= most) continue;
    const int gain = std::max(DivideRounded(most * percent, 100), 1);
    resist[status] = std::min(resist[status] + gain, most);
  }
}

}  // namespace kelvantor
