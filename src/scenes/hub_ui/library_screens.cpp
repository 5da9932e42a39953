// What there is to look up: the information menu with its pages, and the dictionary.

#include "platform/strings.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// The position is the chapter number passed to DisplayStoryDetail. The length is tied to the
// number of story dungeons: one caption too many fails to compile, but one too few leaves a blank
// at the end.
constexpr std::array<std::string_view, Setting::STORY_DUNGEON_NUM> CHAPTERS = {
    "序章", "第一章", "第二章", "第三章", "第四章", "第五章", "終章"};

// The icon also names the shelf's button, so no two shelves should share one; the caption also
// begins the heading of the list.
struct Shelf {
  std::string_view caption;
  std::string_view icon;
};

// Filled by position, so a change in the order of TITLE_DICCTIONARY needs the same change here, or
// shelves open under the wrong caption.
constexpr EnumArray<TITLE_DICCTIONARY, Shelf> SHELVES{{{
    {"薬", "potion"},
    {"巻物", "scroll"},
    {"杖", "wand"},
    {"武器", "sword"},
    {"防具", "shield"},
    {"御守", "ring"},
    {"称号", "medal"},
    {"スキル", "skill"},
    {"武技", "arts"},
    {"魔法", "magic"},
    {"魔物", "monster"},
    {"異名", "elite"},
}}};

void BuildChapterList(Widget& parent, Title& title) {
  Widget& screen = AddScreen(parent, title, "library", "ストーリー再生").root;
  title.informationPanel.titleStory = &screen;
  Column& menu = AddMenuColumn(AddView(screen, Call(title, &Title::DisplayInformation)).body);
  for (int chapter = 0; chapter < std::ssize(CHAPTERS); ++chapter) {
    Button& button =
        AddMenuButton(menu, Entry(Cat("Story", chapter, "Button"), CHAPTERS.at(chapter), "story",
                                  Call(title, &Title::DisplayStoryDetail, chapter)));
    // The first chapter is not among the later ones, so chapter 1 is kept at index 0 and chapter 6
    // at 5.
    if (chapter > 0) title.informationPanel.laterChapters.at(chapter - 1) = &button;
  }
}

// A single page of text, of which only the content widget and the screen are kept, for the record
// to be written in later.
void BuildRecordPage(Widget& parent, Title& title) {
  Widget& screen = AddScreen(parent, title, "library", "記録").root;
  title.informationPanel.titleRecord = &screen;
  title.informationPanel.recordViewContent =
      &AddPage(AddView(screen, Call(title, &Title::DisplayInformation)).body, {}, Body(LABEL_SIZE));
}

// The heading passed in belongs to the dictionary's list screen, not to this one, and is held by
// reference for as long as the buttons live.
void BuildShelfChoice(Widget& parent, Title& title, Text& listHeading) {
  Widget& screen = AddScreen(parent, title, "library", "図鑑").root;
  title.dictionaryPanel.titleDictionarySelect = &screen;
  std::vector<ButtonOptions> buttons;
  for (TITLE_DICCTIONARY kind : Values<TITLE_DICCTIONARY>()) {
    const Shelf& shelf = SHELVES[kind];
    // The heading is set before the list is shown, as in 薬図鑑 for the first shelf. Only the kind is
    // captured by value, and the shelf is looked up again on the click.
    buttons.push_back(Entry(shelf.icon, shelf.caption, shelf.icon, [&title, &listHeading, kind] {
      listHeading.SetText(Cat(SHELVES[kind].caption, "図鑑"));
      title.DisplayDictionary(kind);
    }));
  }
  AddMenu(AddView(screen, Call(title, &Title::DisplayMain)).body, std::move(buttons), 2);
}

// One page shows the entries of every shelf, so its name, text and picture are all kept to be
// refilled.
void BuildEntryPage(Widget& screen, Title& title) {
  // Light enough to show a black silhouette.
  constexpr BoxStyle PLINTH{ASH, RAISED_LIGHT, BRASS_DARK, 2, RADIUS};
  constexpr float PICTURE_SIZE = 176;

  DictionaryPanel& panel = title.dictionaryPanel;
  const View view = AddView(screen, Call(title, &Title::DictionaryReturn));
  AddPaging(view.footer, Call(title, &Title::DictionaryPrevious),
            Call(title, &Title::DictionaryNext));
  const Detail detail = AddDetail(view.body);
  // Overrides the size that AddDetail gave the description, on this page alone.
  detail.desc.SetFontSize(LABEL_SIZE);
  panel.dictionaryDetailView = &view.root;
  panel.dictionaryDetailName = &detail.name;
  panel.dictionaryDetailDesc = &detail.desc;
  // The whole picture area is kept besides the image, so that it can be handled together with its
  // plinth.
  panel.dictionaryImagePanel = &detail.picture;
  // Add returns the new child, so the chain puts the image inside the plinth, and the address
  // taken is the image's. The inset leaves a rim of the plinth in view.
  panel.dictionaryImage =
      &detail.picture
           .Add<Panel>({.top = 0, .bottom = PADDING, .width = PICTURE_SIZE, .height = PICTURE_SIZE},
                       PLINTH)
           .Add<Image>(Inset(GAP), "");
}

}  // namespace

// Credits and update notes go through DisplayStoryDetail under chapter constants of their own, and
// the run log through DisplayRanking, so none of the three needs a screen built here.
void BuildInformationScreens(Widget& parent, Title& title) {
  Widget& screen = AddScreen(parent, title, "library", "情報").root;
  title.informationPanel.titleInformation = &screen;
  AddMenu(
      AddView(screen, Call(title, &Title::DisplayMain)).body,
      {Entry("Story", "ストーリー再生", "story", Call(title, &Title::DisplayStory)),
       Entry("Record", "記録", "record", Call(title, &Title::DisplayRecord)),
       Entry("RunLog", "冒険の履歴", "log", Call(title, &Title::DisplayRanking, Title::RUN_LOG)),
       Entry("Credits", "クレジット", "favorite",
             Call(title, &Title::DisplayStoryDetail, Title::CREDITS_CHAPTER)),
       Entry("UpdateNotes", "更新情報", "information",
             Call(title, &Title::DisplayStoryDetail, Title::UPDATE_NOTES_CHAPTER))});
  BuildChapterList(parent, title);
  BuildRecordPage(parent, title);
}

// The list screen comes first because the choice of shelves needs its heading. The list and the
// entry page are two views of that screen, while the choice is a screen of its own.
void BuildDictionaryScreens(Widget& parent, Title& title) {
  // No heading is given here, since the shelf that is clicked writes it.
  const Screen screen = AddScreen(parent, title, "library", {});
  title.dictionaryPanel.titleDictionary = &screen.root;
  const View list = AddView(screen.root, Call(title, &Title::DisplayDictionarySelect));
  title.dictionaryPanel.dictionaryView = &list.root;
  title.dictionaryPanel.dictionaryContent = &AddList(list.body);
  BuildEntryPage(screen.root, title);
  BuildShelfChoice(parent, title, screen.heading);
}

}  // namespace kelvantor
