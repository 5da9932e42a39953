/*
 * Builds the text shown for an item: key figures chosen by its type, then its description.
 * GetItemDetailText sets the wearer to the player's data in the dungeon and to null elsewhere, and
 * Figures uses that to choose between figures in play and general ones. Power is worked out from
 * the memoir's statistics, while equipment requirements are compared with equipStatus. Figures
 * only borrows its arguments and is used up within a single expression.
 */
#include <initializer_list>
#include <string>

#include "data/records/player_data.h"
#include "data/setting.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

using enum STATUS;

// "毒15 封10 ", or "なし".
std::string Strengths(const BadStatusArray& strengths) {
  if (GameUtil::Total(strengths) == 0) return "なし";
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (strengths[status] > 0) {
      Append(text, Setting::BADSTATUS_SHORT[status], strengths[status], ' ');
    }
  }
  return text;
}

// The lines of key figures above an item's description.
class Figures {
 public:
  Figures(const ItemData& item, const MemoirData& memoir, const StatusArray& equipStatus,
          const PlayerData* wearer)
      : item(item), memoir(memoir), equipStatus(equipStatus), wearer(wearer) {}

  std::string Text() const {
    // Types without a case have no key figures, so their text is the description alone.
    switch (item.type) {
      case ITEM_TYPE::Potion:
      case ITEM_TYPE::Wand: return UsesLine();
      case ITEM_TYPE::Scroll: return ScrollLine() + UsesLine();
      case ITEM_TYPE::Sword: return RequirementsLine() + SwordLines();
      case ITEM_TYPE::Shield: return RequirementsLine() + ShieldLines();
      case ITEM_TYPE::Arts: return ArtLines();
      case ITEM_TYPE::Magic: return SpellLines();
      case ITEM_TYPE::Elite: return EliteLines();
      default: return "";
    }
  }

 private:
  // The dictionary passes no statistics, and so shows the rows with nothing to compare them to.
  bool Compares() const { return GameUtil::Total(equipStatus) != 0; }

  // "技8×5": what a point of a statistic adds, and the points held.
  std::string Scaling(STATUS stat) const {
    // `stat` picks both the item's bonus and the memoir's points; without statistics to compare,
    // just the bonus is shown.
    return Cat(Setting::STATUS_SHORT[stat], item.Bonus()[stat],
               Compares() ? Cat("×", memoir.status[stat]) : "");
  }

  // " (基礎20 技8×5)"
  std::string Breakdown(int base, std::initializer_list<STATUS> shown) const {
    std::string scalings;
    for (STATUS stat : shown) {
      // Statistics that add nothing are left out, and the space goes only between entries.
      if (item.Bonus()[stat] > 0) Append(scalings, scalings.empty() ? "" : " ", Scaling(stat));
    }
    return Cat(" (基礎", base, ' ', scalings, ')');
  }

  std::string UsesLine() const {
    // With a wearer the uses left come first, as in "3 / 5回"; otherwise only the maximum, "5回".
    return Cat("使用回数：", wearer != nullptr ? Cat(item.num, " / ") : "",
               item.MaxUses(memoir.status), "回\n");
  }

  std::string ScrollLine() const {
    const int attack = GameUtil::Total(item.Basis());
    // A scroll with no attack figures takes its base from Bonus2 instead. With a Bonus2 total of
    // 12, a Min bonus of 3 and 5 points of Min, the power is 12 + 5 * 3 = 27.
    const int base = attack > 0 ? attack : GameUtil::Total(item.Bonus2());
    const int power = base + memoir.status[Min] * item.Bonus()[Min];
    return Cat("巻物威力：", power, " (基礎", base, ' ', Scaling(Min), ")\n");
  }

  std::string RequirementsLine() const {
    // Requirements are shown only outside the dungeon.
    if (wearer != nullptr) return "";
    std::string text = "装備条件：";
    for (STATUS stat : Values<STATUS>()) {
      const int needed = item.Bonus()[stat];
      if (needed <= 0) continue;
      std::string entry = Cat(Setting::STATUS_SHORT[stat], needed);
      // The points held are added before colouring, so the red covers both numbers: a need of 12
      // with 9 held gives a red "12(9)". Exactly 12 held meets the need and stays plain.
      if (Compares()) {
        Append(entry, '(', equipStatus[stat], ')');
        if (equipStatus[stat] < needed) entry = Colored("red", entry);
      }
      Append(text, entry, ' ');
    }
    return text + '\n';
  }

  std::string SwordLines() const {
    // The wearer's data works out the effects in play; without a wearer the item's own Bonus2 is
    // listed.
    const BadStatusArray added = wearer != nullptr ? wearer->GetSwordStatus(item) : item.Bonus2();
    return Cat("攻撃力　：", Setting::ATTR_NAME[item.GetAttackAttr()],
               item.GetBasisAttackPower(memoir.status), "\n付加効果：", Strengths(added), '\n');
  }

  std::string ShieldLines() const {
    const AttrArray deffense = memoir.GetShieldDeffense(item);
    std::string text = "防御力　：";
    for (ATTR attr : Values<ATTR>()) Append(text, Setting::ATTR_SHORT[attr], deffense[attr], "% ");
    return Cat(text, "\n状態防御：", Strengths(memoir.GetShieldStatus(item)), '\n');
  }

  std::string ArtLines() const {
    // Arts with no attack figures get no lines at all, not even the attribute.
    if (GameUtil::Total(item.Basis()) < 1) return "";
    std::string text = Cat("武技威力：", memoir.GetArtsPower(item, wearer), '\n');
    if (GameUtil::Total(item.Bonus()) > 0) {
      Append(text, "威力加算：", memoir.GetArtsExtraPower(item, wearer),
             Breakdown(item.value, {Str, Dex}), '\n');
    }
    const ATTR attr = item.GetAttackAttr();
    // A physical art is shown as depending on the weapon, not by an attribute name.
    return Cat(text, "攻撃属性：", attr == ATTR::Physics ? "武器依存" : Setting::ATTR_NAME[attr],
               '\n');
  }

  std::string SpellLines() const {
    if (item.IsPlaceholder()) return "";
    std::string text = Cat("消費ＭＰ：", memoir.GetMagicCost(item, wearer), '\n');
    // A spell without scaling shows its MP cost and nothing more.
    if (GameUtil::Total(item.Bonus()) < 1) return text;
    // Decides both the base in the breakdown and whether an attribute line follows: a spell that
    // does not attack takes its base from item.value.
    const bool attacks = GameUtil::Total(item.Basis()) >= 1;
    Append(text, "魔法威力：", memoir.GetMagicPower(item, wearer),
           Breakdown(attacks ? item.GetBasisAttackPower() : item.value, {Min, Int}), '\n');
    if (attacks) Append(text, "攻撃属性：", Setting::ATTR_NAME[item.GetAttackAttr()], "属性\n");
    return text;
  }

  std::string EliteLines() const {
    // For elites, price and value hold percentages where 100 means no change: a price of 150 shows
    // "＋50%", and 100 or less shows "なし".
    const int hpGain = item.price - 100;
    const int attackGain = item.value - 100;
    return Cat("ＨＰ上昇：", hpGain >= 1 ? Cat("＋", hpGain, '%') : "なし", '\n') +
           Cat("攻撃上昇：", attackGain >= 1 ? Cat("＋", attackGain, "% ") : "なし", '\n') +
           Cat("移動上昇：", item.Basis().at(0) >= 1 ? "倍速化" : "なし", '\n');
  }

  // These are references, so the arguments must outlive the object.
  const ItemData& item;
  const MemoirData& memoir;
  const StatusArray& equipStatus;
  const PlayerData* wearer;  // null outside the dungeon
};

}  // namespace

std::string Colored(std::string_view color, std::string_view text) {
  return Cat("<color=", color, '>', text, "</color>");
}

std::string GameUtil::GetItemDetailText(const ItemData& itemData, const MemoirData& memoir,
                                        const StatusArray& equipStatus, bool dungeon) {
  // The player is looked up only in the dungeon; elsewhere Game().player is not touched.
  const PlayerData* wearer = dungeon ? &Game().player->playerData : nullptr;
  return Cat(Figures(itemData, memoir, equipStatus, wearer).Text(), itemData.GetItemSetting().desc);
}

std::string GameUtil::GetItemDetailText(const ItemSetting& itemSetting, const MemoirData& memoir,
                                        const StatusArray& equipStatus) {
  // The temporary item lives until the call returns, which is long enough because the result is a
  // string of its own.
  return GetItemDetailText(ItemData(itemSetting.type, itemSetting.id), memoir, equipStatus, false);
}

bool GameUtil::CanEquip(const ItemSetting& itemSetting, const StatusArray& equipStatus) {
  return ItemData(itemSetting.type, itemSetting.id).CanEquip(equipStatus);
}

}  // namespace kelvantor
