// Blood books: making them, from a memoir or for a blood stone, and reading them.

#include <algorithm>
#include <span>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "hub/unlocks.h"
#include "platform/ui/dropdown.h"

namespace kelvantor {
namespace {

// One of the three kinds of technique, and where a memoir keeps them.
struct BookKind {
  ITEM_TYPE type;
  std::string_view technique;
  std::string_view book;
  // Pointers to members, applied as `memoir.*kind.own`, so that one routine serves all three
  // kinds. `own` is what a memoir can be turned into; `slots` is where read books are written.
  std::vector<ItemData> MemoirData::*own;
  std::vector<ItemData> MemoirData::*slots;
};

// Indexed by `TITLE_BLOOD_BOOK`, so the rows must keep that enum's order. It also sets the order
// in which `OwnTechniques` lists a memoir's techniques.
constexpr EnumArray<TITLE_BLOOD_BOOK, BookKind> KINDS = {{{
    {ITEM_TYPE::Skill, "スキル", "特質血書", &MemoirData::skillList, &MemoirData::exSkillList},
    {ITEM_TYPE::Arts, "武技", "武芸血書", &MemoirData::artsList, &MemoirData::exArtsList},
    {ITEM_TYPE::Magic, "魔法", "魔導血書", &MemoirData::magicList, &MemoirData::exMagicList},
}}};

const BookKind& KindOf(const ItemSetting& technique) {
  // The type has to be one of the three in `KINDS`, for the iterator is dereferenced as it comes.
  return *std::ranges::find(KINDS, technique.type, &BookKind::type);
}

// The books owned of a technique.
int& Books(const ItemSetting& technique) {
  // Returns a reference into the save data, so callers add or remove a book with `++` and `--`.
  // Whatever is neither a skill nor an art is looked up among the spells.
  SystemData& system = Game().systemData;
  if (technique.type == ITEM_TYPE::Skill) return system.skillBooks.at(technique.id);
  if (technique.type == ITEM_TYPE::Arts) return system.artsBooks.at(technique.id);
  return system.magicBooks.at(technique.id);
}

bool IsFound(const ItemSetting& technique) {
  const SystemData& system = Game().systemData;
  if (technique.type == ITEM_TYPE::Skill) return system.skillFound.at(technique.id);
  if (technique.type == ITEM_TYPE::Arts) return system.artsFound.at(technique.id);
  return system.magicFound.at(technique.id);
}

// Only a memoir's own techniques can be taken from it, never those that books gave it.
bool Owns(const MemoirData& memoir, const ItemSetting& technique) {
  return GameUtil::ItemInList(technique.type, technique.id, memoir.*KindOf(technique).own);
}

// Counts techniques gained from books as well as the memoir's own, so the same one cannot be read
// in twice. In the list these are the orange names.
bool Knows(const MemoirData& memoir, const ItemSetting& technique) {
  return Owns(memoir, technique) ||
         GameUtil::ItemInList(technique.type, technique.id, memoir.*KindOf(technique).slots);
}

// Skills, then arts, then spells.
std::vector<const ItemSetting*> OwnTechniques(const MemoirData& memoir) {
  // The position in this list is the position in the dropdown of a memoir's page. `MemoirsToBook`
  // and `MemoirsToBookSubmit` each build it anew, so the order must depend on the memoir alone.
  std::vector<const ItemSetting*> techniques;
  for (const BookKind& kind : KINDS) {
    for (const ItemData& entry : memoir.*kind.own) techniques.push_back(&entry.GetItemSetting());
  }
  return techniques;
}

std::string RowText(const ItemSetting& technique, const MemoirData& worn, bool chosen) {
  const bool found = IsFound(technique);
  const int books = Books(technique);
  std::string name(technique.name);
  if (!found) {
    name = UNKNOWN_ENTRY;
  } else if (Knows(worn, technique)) {
    name = Colored("orange", name);
  }
  // The blue filler takes the place of a missing tens digit: 7 books get it, 12 do not. A
  // technique not yet found gets it whatever the count.
  return Cat("[", books < 10 || !found ? Colored("blue", "_") : "", books, "冊]", Marker(chosen),
             EntryNumber(technique.id, 2), " ", name);
}

}  // namespace

// The checks and the question that both ways of turning a memoir into a book share.

bool Title::RefuseKeptMemoir(const MemoirData& memoir) {
  // Returns true when it has refused, so the caller only has to stop. A memoir that is both worn
  // and unique gets the message about being worn.
  const bool worn = memoir.uid == Game().systemData.selectedMemoirUid;
  const bool unique = memoir.job < 0;
  if (!worn && !unique) return false;
  Refuse(worn ? "鎧に入っている遺体は血書化できません" : "この遺体は血書化できません");
  return true;
}

bool Title::RefuseFullShelf(const ItemSetting& technique) {
  // One below the maximum still passes, since the book about to be made fills the last place.
  if (Books(technique) < Setting::BLOODBOOK_NUM_MAX) return false;
  const BookKind& kind = KindOf(technique);
  Refuse(Cat("この", kind.technique, "の", kind.book, "をすでに最大数持っています"));
  return true;
}

void Title::AskToBook(TITLE_CONFIRM mode, int uid, const ItemSetting& technique,
                      const std::function<void()>& then) {
  if (RefuseFullShelf(technique)) return;
  const BookKind& kind = KindOf(technique);
  const std::string question =
      Cat(kind.technique, "「", technique.name, "」の", kind.book, "を作成します",
          Setting::NEW_LINE, "※血書化した遺体は無くなります");
  // Captures the uid and a copy of the technique, not a list position or a reference, so the
  // answer still finds the right memoir if the selection or the list has changed.
  Ask(mode, question, [uid, technique, then] {
    SystemData& system = Game().systemData;
    ++Books(technique);
    // Later memoirs move up, so indexes and references into the list are stale after this. `then`
    // runs last and has to redraw whatever shows them.
    std::erase_if(system.memoirs, [uid](const MemoirData& memoir) { return memoir.uid == uid; });
    Raise(system.toBloodBook);
    Sound().PlaySingle(SE::Found);
    then();
  });
}

bool Title::BloodBookOpens() { return IsOpen(Unlock::Crafts); }

// From a memoir's page.

void Title::MemoirsToBook() {
  const MemoirData& memoir = Game().systemData.memoirs.at(selected);
  if (!BloodBookOpens()) return Refuse(STILL_LOCKED);
  if (RefuseKeptMemoir(memoir)) return;

  std::vector<std::string> options;
  for (const ItemSetting* technique : OwnTechniques(memoir)) {
    options.push_back(Cat(KindOf(*technique).technique, "：", technique->name));
  }
  Offer(*memoirsPanel.toBookSubmitDropdown, options);
  ShowToBookChoice(true);
}

void Title::MemoirsToBookSubmit() {
  const MemoirData& memoir = Game().systemData.memoirs.at(selected);
  // The same list in the same order as the options offered, so the dropdown's position picks the
  // technique the player saw.
  const std::vector<const ItemSetting*> techniques = OwnTechniques(memoir);
  // With no techniques there is nothing for `at` to return below, and it would throw.
  if (techniques.empty()) return Refuse("この遺体は血書化できません");
  AskToBook(TITLE_CONFIRM::MemoirToBook, memoir.uid,
            *techniques.at(memoirsPanel.toBookSubmitDropdown->Value()),
            [this] { DisplayMemoirs(); });
}

// The list of one kind's books.

const ItemSetting& Title::SelectedTechnique() const {
  // `selected` is both the row clicked and the id looked up here, so ids must run from 0 in table
  // order.
  return *Setting::FindItemRow(KINDS[bloodBookMode].type, selected);
}

// The active group is also the page's state: `BloodBookReturn` and `DisplayBloodBook` ask which
// one is showing to decide what to do.
void Title::ShowBookButtons(const Widget* group) const {
  ShowOnly(group, {bloodBookPanel.bloodBookButton, bloodBookPanel.bloodBookReadButton,
                   bloodBookPanel.bloodBookToBookButton});
}

void Title::DisplayBloodBook(TITLE_BLOOD_BOOK bookType) {
  if (!BloodBookOpens()) return Refuse(STILL_LOCKED);
  // Stored before the page is drawn, because the rows and `SelectedTechnique` both read it.
  bloodBookMode = bookType;
  bloodBookPanel.heading->SetText(KINDS[bookType].book);
  DisplayBloodBook(0, false);
}

// `update` is false when the page is opened, which also closes any choice and scrolls to the top.
// A click on a row passes true and keeps the scroll position.
void Title::DisplayBloodBook(int select, bool update) {
  const SystemData& system = Game().systemData;
  const MemoirData worn = system.GetCurrentMemoir();
  const BloodBookPanel& panel = bloodBookPanel;
  // Has to come before `SelectedTechnique` is called below, which reads it.
  selected = select;
  panel.bloodBookText->SetText("使用する血書を選択");

  std::vector<std::string> rows;
  for (const ItemSetting& technique : Setting::ItemTable(KINDS[bloodBookMode].type)) {
    rows.push_back(RowText(technique, worn, technique.id == select));
  }
  FillList(
      *panel.bloodBookContent, rows, [this](int i) { DisplayBloodBook(i, true); }, select);

  const ItemSetting& technique = SelectedTechnique();
  ShowPage(*panel.bloodBookDetailDesc,
           IsFound(technique)
               ? GameUtil::GetItemDetailText(technique, worn, system.RingedEquipStatus())
               : "未発見");

  // The choice of a memoir follows the selection. The choice of a slot closes, for its checks were
  // made on the technique selected before.
  if (update && panel.bloodBookToBookButton->IsActive()) return BloodBookToBook();
  ShowBookButtons(panel.bloodBookButton);
  if (update) return;
  ScrollBack(*panel.bloodBookContent);
  Show(panel.titleBloodBoook);
}

void Title::BloodBookReturn() {
  // Acts in two steps: with a choice open it only closes that choice, and from the plain list it
  // leaves for the workshop.
  if (bloodBookPanel.bloodBookButton->IsActive()) return DisplayWorkShop();
  ShowBookButtons(bloodBookPanel.bloodBookButton);
}

// Having the alchemy doll make a book. She can make one of a technique not yet found.

void Title::BloodBookCreate() {
  const ItemSetting& technique = SelectedTechnique();
  if (Game().systemData.bloodStone <= 0) return Refuse("血石が足りません (1個必要)");
  if (RefuseFullShelf(technique)) return;
  Ask(TITLE_CONFIRM::BloodBookCreate,
      Cat("錬金人形に「", technique.name, "」の", KindOf(technique).book, "を作成してもらいます",
          Setting::NEW_LINE, "※血石を1個消費します"),
      [this, technique] { CreateBook(technique); });
}

void Title::CreateBook(const ItemSetting& technique) {
  SystemData& system = Game().systemData;
  ++Books(technique);
  Attention(Cat("錬金人形「『", technique.name, "』の", KindOf(technique).book,
                "作りました。ごちそうさまでした」"),
            SE::Found);
  --system.bloodStone;
  Raise(system.createDollGive);
  hub.UpdateBloodStones();
  // Only queued, as the notice above is still in the dialog. Its OK goes through `Answer`, which
  // fetches the waiting medals.
  GameUtil::AddMedal(Medal::CreateRelic);
  CloseBookChoice();
}

void Title::CloseBookChoice() {
  // The buttons must be reset before the redraw: with the memoir choice still active,
  // `DisplayBloodBook` would take the update as a reason to open it again.
  ShowBookButtons(bloodBookPanel.bloodBookButton);
  DisplayBloodBook(selected, true);
}

// Turning a memoir into a book of the selected technique.

void Title::BloodBookToBook() {
  const std::vector<MemoirData>& memoirs = Game().systemData.memoirs;
  std::vector<std::string> options;
  // Maps dropdown positions to memoir indexes. If memoirs 0, 2 and 5 own the technique, the list
  // is {0, 2, 5} and option 1 means memoir 2.
  memoirSelectList.clear();
  for (int i = 0; i < std::ssize(memoirs); ++i) {
    if (!Owns(memoirs[i], SelectedTechnique())) continue;
    options.push_back(Cat(Setting::LV, memoirs[i].Level(), ":", memoirs[i].Name()));
    memoirSelectList.push_back(i);
  }
  // Stands in the dropdown without an entry in `memoirSelectList`. The submit recognises this case
  // by the empty list, not by the text.
  if (options.empty()) options.emplace_back("(技能を持っている遺体なし)");
  Offer(*bloodBookPanel.bloodBookToBookDropdown, options);
  ShowBookButtons(bloodBookPanel.bloodBookToBookButton);
}

void Title::BloodBookToBookSubmit() {
  if (memoirSelectList.empty()) return Refuse("血書化できる遺体がありません");
  const int index = memoirSelectList.at(bloodBookPanel.bloodBookToBookDropdown->Value());
  const MemoirData& memoir = Game().systemData.memoirs.at(index);
  // Worn and unique memoirs are offered in the dropdown like the others and are turned down only
  // here.
  if (RefuseKeptMemoir(memoir)) return;
  AskToBook(TITLE_CONFIRM::BloodBookToBook, memoir.uid, SelectedTechnique(),
            [this] { CloseBookChoice(); });
}

// Reading a book into a slot of the worn memoir.

void Title::BloodBookRead() {
  const ItemSetting& technique = SelectedTechnique();
  const BookKind& kind = KindOf(technique);
  const MemoirData worn = Game().systemData.GetCurrentMemoir();
  if (Books(technique) <= 0) return Refuse("血書がありません");
  if ((worn.*kind.slots).empty()) {
    return Refuse(Cat("鎧に入っている遺体に追加可能な", kind.technique, "枠がありません"));
  }
  if (Knows(worn, technique)) return Refuse(Cat("この", kind.technique, "はすでに覚えています"));

  std::vector<std::string> options;
  // One option per slot, filled or not, in slot order: the submit uses the position as the index
  // of the slot to overwrite.
  for (const ItemData& slot : worn.*kind.slots) options.push_back(slot.Name());
  Offer(*bloodBookPanel.bloodBookReadDropdown, options);
  ShowBookButtons(bloodBookPanel.bloodBookReadButton);
}

void Title::BloodBookReadSubmit() {
  SystemData& system = Game().systemData;
  const ItemSetting& technique = SelectedTechnique();
  // The worn memoir is owned: the stand-in for a missing one has no slot to offer.
  std::vector<ItemData>& slots =
      system.FindMemoir(system.selectedMemoirUid)->*KindOf(technique).slots;
  const int choice = bloodBookPanel.bloodBookReadDropdown->Value();
  // A reference into the list, so the message that names the old technique must be composed before
  // the erase below.
  const ItemData& old = slots.at(choice);
  Attention(old.IsPlaceholder()
                ? Cat("「", technique.name, "」を転写しました")
                : Cat("「", old.Name(), "」を「", technique.name, "」に書き換えました"),
            SE::Found);

  // The new entry goes to the end, not into the gap: replacing slot 0 of A, B, C gives B, C, new.
  // The number of slots stays the same.
  slots.erase(slots.begin() + choice);
  slots.emplace_back(technique.type, technique.id);
  // Stock, free slots and duplicates were checked by `BloodBookRead`. They still hold because
  // selecting another row closes the slot choice.
  --Books(technique);
  TrimItemBox();  // the overwritten skill may have enlarged it
  Raise(system.useBloodBook);
  CloseBookChoice();
  GameUtil::AddMedal(Medal::Bloodbook);
}

}  // namespace kelvantor
