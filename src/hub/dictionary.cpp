// The dictionary: twelve of the game's tables, as far as the player has found them.

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/lists.h"
#include "hub/title.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

using Kind = TITLE_DICCTIONARY;

constexpr std::string_view UNKNOWN_TEXT = "未発見の情報";

// Monsters have a table of another shape.
constexpr EnumArray<Kind, ITEM_TYPE> TABLE_OF{
    {ITEM_TYPE::Potion, ITEM_TYPE::Scroll, ITEM_TYPE::Wand, ITEM_TYPE::Sword, ITEM_TYPE::Shield,
     ITEM_TYPE::Ring, ITEM_TYPE::Medal, ITEM_TYPE::Skill, ITEM_TYPE::Arts, ITEM_TYPE::Magic,
     ITEM_TYPE::None, ITEM_TYPE::Elite}};

// A hint that would give the story away waits for this much progress.
int HintProgress(Medal medal) {
  // The value is the lowest story progress at which the hint may be read: `Memoirs2` stays hidden
  // at 5 and opens at 6. Medals not listed need 0.
  switch (medal) {
    case Medal::Dungeon1: return 1;
    case Medal::Dungeon2:
    case Medal::CreateRelic:
    case Medal::Sneak: return 2;
    case Medal::Dungeon3:
    case Medal::Bloodbook: return 3;
    case Medal::Dungeon4: return 4;
    case Medal::Dungeon5:
    case Medal::CreateDungeon2: return 5;
    case Medal::Dungeon6:
    case Medal::Memoirs2: return 6;
    default: return 0;
  }
}

int EntryCount(Kind kind) {
  if (kind == Kind::Monster) return ENUM_SIZE<Monster>;
  return Count(Setting::ItemTable(TABLE_OF[kind]));
}

// Not for monsters, whose entry in `TABLE_OF` is `None`: every caller has to branch on
// `Kind::Monster` first. The index is not checked.
const ItemSetting& RowOf(Kind kind, int index) { return Setting::ItemTable(TABLE_OF[kind])[index]; }

bool IsFound(Kind kind, int index) {
  const SystemData& system = Game().systemData;
  switch (kind) {
    case Kind::Medal: return system.medalFound.at(index);
    case Kind::Skill: return system.skillFound.at(index);
    case Kind::Arts: return system.artsFound.at(index);
    case Kind::Magic: return system.magicFound.at(index);
    // A monster is known from its first defeat.
    case Kind::Monster: return system.defeatedEnemies.at(index) > 0;
    case Kind::Elite: return system.eliteFound.at(index);
    // The remaining kinds keep no record of finds. Their rows hold in `price` the story progress
    // that reveals them, so a row with 3 is unknown at progress 2 and known at 3.
    default: return system.progressStory >= RowOf(kind, index).price;
  }
}

std::string NameOf(Kind kind, int index) {
  if (kind == Kind::Monster) return std::string(Setting::enemySettings.at(index).name);
  // Decoded to whole code points so that `pop_back` removes one character; on the UTF-8 bytes it
  // would cut the last one apart. It needs a name that is not empty.
  std::u32string name = Decode(RowOf(kind, index).name);
  if (kind == Kind::Elite) name.pop_back();  // the "の" that joins it to a monster's name
  return Encode(name);
}

// The number is shown either way, so an unknown entry keeps its place. The list and the detail
// page pass different words for the missing name.
std::string EntryTitle(Kind kind, int index, std::string_view unknown) {
  return Cat(EntryNumber(index), "  ",
             IsFound(kind, index) ? NameOf(kind, index) : std::string(unknown));
}

std::string MonsterText(Monster kind) {
  return Cat("撃破：", Game().systemData.defeatedEnemies[kind], "体", Setting::NEW_LINE,
             GameUtil::DescribeMonster(EnemyData(kind), false, Setting::NEW_LINE));
}

std::string EffectText(const ItemSetting& row) {
  // Effects are worded for a body that adds nothing to them.
  MemoirData dictionaryMemoir(MemoirData::NAMELESS);
  // Clears the status the nameless memoir starts with, which could otherwise enter into the
  // wording of the effects.
  dictionaryMemoir.status = {};
  std::string text;
  if (row.type == ITEM_TYPE::Medal) {
    // For a medal `price` is its rank, used as an index into `MEDAL_NAME`.
    AddLine(text, "＜ランク＞ ", Setting::MEDAL_NAME.at(row.price));
    AddLine(text);
  }
  AddLine(text, "＜効果＞");
  AddLine(text, GameUtil::GetItemDetailText(row, dictionaryMemoir, {}));
  return text;
}

// Reached only for medals not yet found, as found ones show their effect instead. It tells how to
// earn the medal, or that the hint is still held back.
std::string_view HintText(Medal medal) {
  const bool hidden = Game().systemData.progressStory < HintProgress(medal);
  return hidden ? "　この称号の情報はまだ隠されている" : Setting::MEDAL_HINT[medal];
}

std::string EntryText(Kind kind, int index) {
  if (!IsFound(kind, index)) {
    return std::string(kind == Kind::Medal ? HintText(FromIndex<Medal>(index)) : UNKNOWN_TEXT);
  }
  return kind == Kind::Monster ? MonsterText(FromIndex<Monster>(index))
                               : EffectText(RowOf(kind, index));
}

}  // namespace

void Title::DisplayDictionarySelect() { Show(dictionaryPanel.titleDictionarySelect); }

void Title::DisplayDictionary(TITLE_DICCTIONARY kind) {
  selected = 0;
  // Kept for the detail page, which a click on the list opens with nothing but an index.
  dictionaryMode = kind;
  std::vector<std::string> labels(EntryCount(kind));
  // Labels follow the table's order without gaps, so the row clicked is the index of the entry.
  for (int index = 0; std::string & label : labels) {
    label = EntryTitle(kind, index++, UNKNOWN_ENTRY);
  }
  FillList(*dictionaryPanel.dictionaryContent, labels, [this](int i) { DictionaryDetail(i); });
  ScrollBack(*dictionaryPanel.dictionaryContent);
  // An earlier visit may have ended on a detail page, so the list view is put back before the page
  // shows.
  DictionaryReturn();
  Show(dictionaryPanel.titleDictionary);
}

void Title::DictionaryDetail(int num) {
  selected = num;
  const DictionaryPanel& panel = dictionaryPanel;
  panel.dictionaryDetailName->SetText(EntryTitle(dictionaryMode, num, UNKNOWN_NAME));
  ShowPage(*panel.dictionaryDetailDesc, EntryText(dictionaryMode, num));
  panel.dictionaryImagePanel->SetActive(dictionaryMode == Kind::Monster);
  if (dictionaryMode == Kind::Monster) {
    panel.dictionaryImage->picture = Cat(Setting::enemySettings.at(num).Picture(), "#a");
    // An undefeated monster still gets its own picture, coloured black.
    panel.dictionaryImage->color = IsFound(Kind::Monster, num) ? WHITE : BLACK;
  }
  panel.dictionaryDetailView->SetActive(true);
  panel.dictionaryView->SetActive(false);
}

// Moves by index alone and so also stops at entries not yet found. The count is that of the kind
// now open.
void Title::DictionaryNext() { DictionaryDetail(NextOf(selected, EntryCount(dictionaryMode))); }

void Title::DictionaryPrevious() {
  DictionaryDetail(PreviousOf(selected, EntryCount(dictionaryMode)));
}

void Title::DictionaryReturn() const {
  dictionaryPanel.dictionaryView->SetActive(true);
  dictionaryPanel.dictionaryDetailView->SetActive(false);
}

}  // namespace kelvantor
