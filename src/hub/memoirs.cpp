// The workshop, its list of memoirs and the page of each.

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

std::vector<MemoirData>& Memoirs() { return Game().systemData.memoirs; }

// Empty for a plain row. The sort puts the worn memoir first.
std::string_view RowColor(const MemoirData& memoir, bool first) {
  // The first match wins, so a worn favorite is orange and a new favorite is lime.
  if (first) return "orange";
  if (memoir.favorite) return "lime";
  return memoir.isNew ? "yellow" : "";
}

// Below level 10 a blue underscore stands in for the second digit, so that levels 7 and 12 take up
// the same number of characters before the name. It has a color of its own, which is why the parts
// around it are tinted separately.
std::string RowText(const MemoirData& memoir, std::string_view color) {
  const auto tinted = [color](const std::string& text) {
    return color.empty() ? text : Colored(color, text);
  };
  const std::string level = Cat(Setting::LV, memoir.Level());
  const std::string name = " : " + memoir.Name();
  if (memoir.Level() >= 10) return tinted(level + name);
  return Cat(tinted(level), Colored("blue", "_"), tinted(name));
}

}  // namespace

bool Title::WorkShopOpens() { return IsOpen(Unlock::Workshop); }

void Title::DisplayWorkShop() {
  if (!WorkShopOpens()) return Refuse("工房はまだ利用できません");
  Show(titleWorkShop);
}

void Title::DisplayMemoirs() {
  selected = 0;
  // The sort comes before the rows are built, since MemoirsDetail uses a row's number as a
  // position in this same vector.
  Game().systemData.SortMemoir();
  std::vector<std::string> rows;
  for (const MemoirData& memoir : Memoirs()) {
    // `rows` is empty only for the first memoir, which the sort has made the worn one.
    rows.push_back(RowText(memoir, RowColor(memoir, rows.empty())));
  }
  FillList(*memoirsPanel.memoirsContent, rows, [this](int num) { MemoirsDetail(num); });
  ScrollBack(*memoirsPanel.memoirsContent);
  memoirsPanel.memoirsView->SetActive(true);
  memoirsPanel.memoirsDetailView->SetActive(false);
  Show(memoirsPanel.titleMemoirs);
}

void Title::MemoirsDetail(int num) {
  selected = num;
  MemoirData& memoir = Memoirs().at(num);
  // Opening the page is enough to clear the mark; the row loses its color when the list is next
  // built.
  memoir.isNew = false;
  ShowPage(*memoirsPanel.memoirsDetailContent, GameUtil::GetMemoirsDetail(memoir, true));
  memoirsPanel.memoirsFavorite->SetText(memoir.favorite ? "★" : "☆");
  ShowToBookChoice(false);
  memoirsPanel.memoirsDetailView->SetActive(true);
  memoirsPanel.memoirsView->SetActive(false);
}

// The two sets of buttons take turns. MemoirsDetail goes back to the normal ones, so paging to
// another memoir drops a pending choice.
void Title::ShowToBookChoice(bool shown) const {
  memoirsPanel.memoirsToBookSubmitButton->SetActive(shown);
  memoirsPanel.memoirsNormalButton->SetActive(!shown);
}

void Title::MemoirsFavorite() {
  MemoirData& memoir = Memoirs().at(selected);
  memoir.favorite = !memoir.favorite;
  // Building the list sorts the memoirs again, after which `selected` might point at another one.
  // So this returns to the list, which resets it to 0.
  DisplayMemoirs();
}

void Title::MemoirsExchange() {
  // A reference, so the assignment below changes the saved choice. The worn memoir is known by its
  // uid because positions change with each sort.
  int& wornUid = Game().systemData.selectedMemoirUid;
  const int uid = Memoirs().at(selected).uid;
  if (uid == wornUid) return Refuse("すでにこの遺体が入っています");

  wornUid = uid;
  // Trimming follows the change of uid, so that the capacity is that of the memoir now worn. The
  // notice is silent to leave the equip sound to be heard.
  if (TrimItemBox()) Attention("所持数を超えたアイテムは戻されました", SE::Silent);
  Sound().PlaySingle(SE::Equip);
  DisplayMemoirs();
}

void Title::MemoirsNext() { MemoirsDetail(NextOf(selected, Count(Memoirs()))); }

void Title::MemoirsPrevious() { MemoirsDetail(PreviousOf(selected, Count(Memoirs()))); }

void Title::MemoirsReturn() {
  // Steps back one level at a time: first from the choice to the page, then from the page to the
  // list.
  if (memoirsPanel.memoirsToBookSubmitButton->IsActive()) return ShowToBookChoice(false);
  DisplayMemoirs();
}

}  // namespace kelvantor
