// The item box, and the catalogue that fills it.

#include <algorithm>
#include <utility>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

std::vector<ItemData>& Box() { return Game().systemData.itemBox; }

// Depends on the worn memoir, so it can shrink below the number of items held when another memoir
// is put in.
int Capacity() { return Game().systemData.GetCurrentMemoir().ItemBoxSize(); }

// Items cost nothing; a row's price is the story progress from which it is offered.
bool IsLocked(const ItemSetting& row) { return Game().systemData.progressStory < row.price; }

bool IsInBox(const ItemSetting& row) { return GameUtil::ItemInList(row.type, row.id, Box()); }

// The dropdown's options have to follow the order of ITEM_TYPE from Potion on, since the chosen
// position is added to it.
ITEM_TYPE CatalogueType(const ItemBoxPanel& panel) {
  return Offset(ITEM_TYPE::Potion, panel.itemExchangeDropdown->Value());
}

// The box stores only items, not gaps: each slot from its size up to the capacity is an empty one.
std::string SlotName(int slot, const StatusArray& equipStatus) {
  if (slot >= std::ssize(Box())) return Colored("grey", "(空き)");
  const ItemData& item = Box().at(slot);
  return item.CanEquip(equipStatus) ? item.name : Colored("red", item.name);
}

// The first match wins: a locked row hides its name, and an item that cannot be equipped is red
// even if the box already holds it.
std::string CatalogueName(const ItemSetting& row, const StatusArray& equipStatus) {
  if (IsLocked(row)) return UNKNOWN_ENTRY;
  if (!GameUtil::CanEquip(row, equipStatus)) return Colored("red", row.name);
  return IsInBox(row) ? Colored("orange", row.name) : std::string(row.name);
}

void ShowFromTop(const ItemBoxPanel& panel, const Widget* buttons) {
  ScrollBack(*panel.itemBoxContent);
  ShowOnly(buttons, {panel.itemBoxButton, panel.itemBoxExchangeButton});
}

}  // namespace

// Drops items from the end: with 8 held and room for 6, the last two in the current order go. The
// result tells the caller whether there is a loss to report.
bool Title::TrimItemBox() {
  if (std::ssize(Box()) <= Capacity()) return false;
  Box().resize(Capacity());
  return true;
}

// `select` may be an empty slot, which leaves the description blank. With `update` the screen is
// already open, so it is not shown again and the list is not scrolled back to its top.
void Title::DisplayItemBox(int select, bool update) {
  const ItemBoxPanel& panel = itemBoxPanel;
  const MemoirData worn = Game().systemData.GetCurrentMemoir();
  const StatusArray equipStatus = Game().systemData.RingedEquipStatus();
  selected = select;
  panel.itemBoxNum->SetText(Cat("所持数 (", Box().size(), "／", worn.ItemBoxSize(), ")"));
  // Sorting has to come before the rows are built, because a row's number is later used as the
  // item's position in the box.
  std::ranges::sort(Box(), {}, [](const ItemData& item) { return std::pair(item.type, item.id); });

  std::vector<std::string> rows;
  rows.reserve(worn.ItemBoxSize());
  for (int slot = 0; slot < worn.ItemBoxSize(); ++slot) {
    rows.push_back(Cat(Marker(slot == select), SlotName(slot, equipStatus)));
  }
  FillList(
      *panel.itemBoxContent, rows, [this](int slot) { DisplayItemBox(slot, true); }, select);
  ShowPage(*panel.itemBoxDetailDesc,
           select < std::ssize(Box())
               ? GameUtil::GetItemDetailText(Box().at(select), worn, equipStatus, false)
               : "");
  if (update) return;
  ShowFromTop(panel, panel.itemBoxButton);
  Show(panel.titleItemBox);
}

void Title::ItemBoxAdd() {
  if (std::ssize(Box()) >= Capacity()) return Refuse("これ以上持てません");
  // One past the last item, which ItemBoxExchangeSubmmit takes as adding rather than replacing.
  selected = Count(Box());
  ItemBoxExchange();
}

void Title::ItemBoxRemove() {
  if (selected >= std::ssize(Box())) return Sound().PlaySingle(SE::Miss);
  Box().erase(Box().begin() + selected);
  Sound().PlaySingle(SE::Put);
  // The same position now holds the item that followed, or an empty slot if the last one was
  // removed.
  DisplayItemBox(selected, true);
}

void Title::ItemBoxExchange() {
  // From here on `selected` means a row of the catalogue, so the slot to fill is kept apart.
  pastSelected = selected;
  ItemBoxExchange(0, false);
}

void Title::ItemBoxExchange(int select, bool update) {
  const ItemBoxPanel& panel = itemBoxPanel;
  const SystemData& system = Game().systemData;
  const StatusArray equipStatus = system.RingedEquipStatus();
  const std::span<const ItemSetting> table = Setting::ItemTable(CatalogueType(panel));
  selected = select;
  panel.itemBoxNum->SetText("所持品に加えるアイテムを選択");

  std::vector<std::string> rows;
  for (const ItemSetting& row : table) {
    // `select` is compared with the row's id here and indexes the table below, so the ids of a
    // table must run from 0 in its order.
    rows.push_back(Cat(Marker(row.id == select), EntryNumber(row.id, 2), " ",
                       CatalogueName(row, equipStatus)));
  }
  FillList(
      *panel.itemBoxContent, rows, [this](int id) { ItemBoxExchange(id, true); }, select);
  ShowPage(*panel.itemBoxDetailDesc,
           IsLocked(table[select]) ? "まだ作成することができないアイテム"
                                   : GameUtil::GetItemDetailText(
                                         table[select], system.GetCurrentMemoir(), equipStatus));
  if (!update) ShowFromTop(panel, panel.itemBoxExchangeButton);
}

void Title::ItemBoxExchangeSubmmit() {
  const ItemSetting& row = Setting::ItemTable(CatalogueType(itemBoxPanel))[selected];
  if (IsLocked(row)) return Refuse("このアイテムはまだ作成できません");
  if (row.type != ITEM_TYPE::Ring && IsInBox(row)) {
    return Refuse("御守以外のアイテムは1種類につき1個しか持てません");
  }
  // With 3 items, a slot of 1 is erased and the count stays 3 after the new item goes in; a slot
  // of 3 erases nothing and the count becomes 4. The new item goes to the end, and the sort in
  // DisplayItemBox puts it in its place.
  if (pastSelected < std::ssize(Box())) Box().erase(Box().begin() + pastSelected);
  Box().emplace_back(row.type, row.id);
  Sound().PlaySingle(SE::Get);
  DisplayItemBox();
}

void Title::ItemBoxReturn() {
  // The exchange button is active only while the catalogue is shown, so its state tells which view
  // to leave.
  if (itemBoxPanel.itemBoxExchangeButton->IsActive()) return DisplayItemBox();
  DisplayWorkShop();
}

}  // namespace kelvantor
