/*
 * Writes the detail page of a memoir: level and name, statistics, derived values, resistances,
 * then skills, arts and magic. GetMemoirsDetail decides once whether charms count and hands that
 * flag to the sections it affects. Those sections work out a charmed figure next to the plain one
 * and use colour to show the difference. The discovery tables in systemData decide which abilities
 * are highlighted as new.
 */
#include <span>
#include <string>
#include <vector>

#include "data/records/charms.h"
#include "data/records/system_data.h"
#include "data/setting.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr int ENTRIES_PER_ROW = 3;

// A dim underscore stands in for the tens, so that the columns line up.
std::string PadFor(int number) { return number < 10 ? Colored("blue", "_") : ""; }

// Two rows of three: an entry for each statistic, or for each bad status.
template <class E>
std::string Rows(const auto& entryFor) {
  std::string text;
  for (E key : Values<E>()) {
    // The break falls after the third entry, at index 2; the one after the loop ends the second
    // row.
    Append(text, "  ", entryFor(key), Index(key) + 1 == ENTRIES_PER_ROW ? "\n" : "  ");
  }
  return text + '\n';
}

std::string Statistics(const StatusArray& status) {
  return "\n＜能力値＞\n" + Rows<STATUS>([&](STATUS stat) {
           return Cat(Setting::STATUS_NAME[stat], " :", PadFor(status[stat]), status[stat]);
         });
}

std::string LimeIfAbove(int value, int plain) {
  // An equal value stays plain, so lime marks only a real gain.
  return value > plain ? Colored("lime", Cat(value)) : Cat(value);
}

struct Vitals {
  int lp, hp, mp;
};

// Only the worn memoir's page counts the charms, and only there are HP and MP held to their caps.
Vitals VitalsOf(const MemoirData& memoir, bool withCharms) {
  if (!withCharms) return {.lp = memoir.Lp(), .hp = memoir.Hp(), .mp = memoir.Mp()};
  // Charms are looked for in the whole item box of the current save.
  const std::span<const ItemData> charms = Game().systemData.itemBox;
  return {.lp = CharmedLp(memoir, charms),
          .hp = CharmedHp(memoir, charms),
          .mp = CharmedMp(memoir, charms)};
}

std::string DerivedValues(const MemoirData& memoir, bool withCharms) {
  const auto [lp, hp, mp] = VitalsOf(memoir, withCharms);
  const std::string lpText =
      lp < memoir.Lp() ? Colored("red", Cat(lp)) : LimeIfAbove(lp, memoir.Lp());
  std::string text = "\n＜ステータス＞\n";
  Append(text, "  ＬＰ　 : ", lpText, '\n');
  Append(text, "  ＨＰ　 : ", LimeIfAbove(hp, memoir.Hp()), '\n');
  Append(text, "  ＭＰ　 : ", LimeIfAbove(mp, memoir.Mp()), '\n');
  Append(text, "  所持数 : ", memoir.ItemBoxSize(), '\n');
  Append(text, "  回復量 : ", memoir.HpHealing(), '\n');
  return text;
}

std::string Resistance(const MemoirData& memoir, BADSTATUS status, bool withCharms) {
  const int plain = memoir.Resist(status);
  if (!withCharms) return Cat(PadFor(plain), plain);
  // Coloured by comparison with the memoir's own resistance, so lime means that the charms raised
  // it.
  return LimeIfAbove(CharmedResist(memoir, status, Game().systemData.itemBox), plain);
}

std::string Resistances(const MemoirData& memoir, bool withCharms) {
  return "\n＜耐性＞\n" + Rows<BADSTATUS>([&](BADSTATUS status) {
           return Cat(Setting::BADSTATUS_NAME[status], " : ",
                      Resistance(memoir, status, withCharms));
         });
}

// Abilities never seen before are yellow; the slots that blood books fill are lime.
std::string Abilities(std::string_view header, const std::vector<ItemData>& own,
                      const std::vector<ItemData>& slots, const auto& found) {
  std::string text = Cat('\n', header, '\n');
  // "なし" appears only if both lists are empty; filled slots alone still make a list.
  if (own.empty() && slots.empty()) return text + "  なし\n";

  int number = 0;
  const auto addLine = [&](const ItemData& ability, std::string_view color) {
    // The number runs on across both lists and is raised before PadFor reads it. After nine own
    // abilities the first slot is number 10 and gets no padding.
    const std::string label = Cat(++number, ". ", ability.Name());
    Append(text, PadFor(number), color.empty() ? label : Colored(color, label), '\n');
  };
  // `found` is indexed by ability id, so each id must lie within that table. Slot abilities are
  // lime whether or not they were seen before.
  for (const ItemData& ability : own) addLine(ability, found.at(ability.id) ? "" : "yellow");
  for (const ItemData& ability : slots) addLine(ability, "lime");
  return text;
}

}  // namespace

std::string GameUtil::GetMemoirsDetail(const MemoirData& memoirData, bool ringOn) {
  const SystemData& system = Game().systemData;
  // Both conditions are needed: the caller asks for charms, and this is the memoir in use. Any
  // other memoir's page shows plain values even with ringOn set.
  const bool withCharms = ringOn && memoirData.uid == system.GetCurrentMemoir().uid;
  return Cat(
      "\n  Lv.", memoirData.Level(), " : ", memoirData.Name(), '\n', Statistics(memoirData.status),
      DerivedValues(memoirData, withCharms), Resistances(memoirData, withCharms),
      Abilities("＜スキル＞", memoirData.skillList, memoirData.exSkillList, system.skillFound),
      Abilities("＜武技＞", memoirData.artsList, memoirData.exArtsList, system.artsFound),
      Abilities("＜魔法＞", memoirData.magicList, memoirData.exMagicList, system.magicFound), '\n');
}

}  // namespace kelvantor
