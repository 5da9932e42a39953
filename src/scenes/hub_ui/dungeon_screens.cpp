// The two ways into a dungeon: the story's list and the ritual altar.

#include "platform/strings.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// Shared by narrow footer buttons, which leave the rest of the row to the main button beside them.
constexpr float SIDE_BUTTON_WIDTH = 92;
// Room for its caption clear of the lock that it shows until the sneak doll serves.
constexpr float SNEAK_BUTTON_WIDTH = 124;

// Each slot gets a button that passes its own index to ExDungeonSelect.
void BuildSlotList(Widget& screen, Title& title) {
  const View view = AddView(screen, Call(title, &Title::DisplayMain));
  // The View is a local that ends with this function; the address kept is that of the widget it
  // refers to.
  title.altarPanel.exDungeonSelectView = &view.root;
  Column& menu = AddMenuColumn(view.body);
  for (int slot = 0; slot < Setting::ALTAR_SLOT_NUM; ++slot) {
    // The caption is a stand-in, which gives the icon its place on the left.
    Button& button = AddMenuButton(menu, Entry(Cat("ExDungeon", slot, "Button"), "墓", "grave",
                                               Call(title, &Title::ExDungeonSelect, slot)));
    title.altarPanel.exDungeonTitles.at(slot) = &button.label;
  }
}

// The page of one grave. Its text goes into the kept content widget, and its way back leads to the
// slot list, not to the main menu.
void BuildGravePage(Widget& screen, Title& title) {
  const View view = AddView(screen, Call(title, &Title::DisplayExDungeon));
  title.altarPanel.exDungeonDetailView = &view.root;
  title.altarPanel.exDungeonDetailContent = &AddPage(view.body, {}, Body(LABEL_SIZE));
  const Place narrow{.width = SIDE_BUTTON_WIDTH};
  AddButton(view.footer, narrow,
            Entry("ExDungeonRemove", "消去", {}, Call(title, &Title::ExDungeonRemove)));
  // The lock takes the member function itself, not its result at build time, so whether the button
  // opens can be asked again later.
  LockWhileClosed(
      AddButton(view.footer, {.width = SNEAK_BUTTON_WIDTH},
                Entry("ExDungeonSneak", "忍奪", {}, Call(title, &Title::ExDungeonSneak))),
      &Title::ExDungeonSneakOpens);
  AddButton(
      view.footer, {},
      {"ExDungeonStart", "出発", "dungeon", PRIMARY_BUTTON, Call(title, &Title::ExDungeonStart)});
}

// The heading and rows share one column, so the single pointer to it reaches them all at once. The
// guide is added to the form instead, outside that column, and can therefore show while the
// offerings are hidden.
void AddOfferingFields(Column& form, AltarPanel& panel) {
  auto& offerings = form.Add<Column>({}, GAP / 2);
  panel.exDungeonCreateAddRitual = &offerings;
  offerings.Add<Text>({.bottom = GAP / 2}, Body(SMALL_SIZE, BRASS_LIGHT), "追加儀法の供物");
  for (MONSTER_TYPE kind : Values<MONSTER_TYPE>()) {
    auto& row = offerings.Add<Row>({.height = ROW_HEIGHT}, GAP);
    // A fixed width for the names gives the dropdowns of all rows the same left edge.
    row.Add<Text>({.width = 124}, Label(BODY_SIZE, Align::Start), Setting::ADD_RITUAL_NAME[kind]);
    // The index of the kind goes into the name to tell the dropdowns apart, while the panel finds
    // each by the kind itself.
    panel.addRitualDropdowns[kind] = &AddDropdown(row, {}, Cat("AddRitual", Index(kind)));
  }
  panel.addRitualGuide = &form.Add<Text>({.top = GAP}, Body(SMALL_SIZE, ASH),
                                         "※英傑級の遺物を選ぶと、追加儀法を執り行えます");
}

// The form for opening a new grave: the relic's rank, the relic, then the offerings. The panel
// keeps the dropdowns, since their choices are read and filled outside this function.
void BuildCreationForm(Widget& screen, Title& title) {
  const View view = AddView(screen, Call(title, &Title::DisplayExDungeon));
  AltarPanel& panel = title.altarPanel;
  panel.exDungeonCreateView = &view.root;

  Panel& frame = AddFrame(view.body, {.bottom = 0});
  frame.fitsContent = true;
  auto& form = frame.Add<Column>(Inset(1.5F * PADDING), GAP);
  panel.relicRankDropdown = &AddField(form, "RelicRank", "遺物のランク");
  // A lambda passes on the rank just chosen. It holds the title by reference, so the title must
  // outlive the dropdown.
  panel.relicRankDropdown->onValueChanged = [&title](int rank) {
    title.ExDungeonRelicRankChange(rank);
  };
  panel.relicSelectDropdown = &AddField(form, "RelicSelect", "捧げる遺物");
  AddOfferingFields(form, panel);
  AddButton(view.footer, {},
            {"ExDungeonCreate", "墓を開く", "altar", PRIMARY_BUTTON,
             Call(title, &Title::ExDungeonCreate)});
}

}  // namespace

// Builds the list and the detail page as two views of one screen. The list leads back to the main
// menu, and the page leads back to the list.
void BuildDungeonScreen(Widget& parent, Title& title) {
  DungeonPanel& panel = title.dungeonPanel;
  Widget& screen = AddScreen(parent, title, "ruins", "ストーリー").root;
  panel.titleDungeon = &screen;

  const View list = AddView(screen, Call(title, &Title::DisplayMain));
  panel.dungeonSelectView = &list.root;
  Column& menu = AddMenuColumn(list.body);
  for (int dungeon = 0; dungeon < Setting::STORY_DUNGEON_NUM; ++dungeon) {
    Button& button = AddMenuButton(
        menu, Entry(Cat("Dungeon", dungeon, "Button"), Setting::DUNGEON_NAME.at(dungeon), "dungeon",
                    Call(title, &Title::DisplayDungeonDetail, dungeon)));
    // The first dungeon is left out, so the indices shift by one: dungeon 1 is kept at 0, dungeon
    // 2 at 1.
    if (dungeon > 0) panel.laterDungeons.at(dungeon - 1) = &button;
  }

  const View page = AddView(screen, Call(title, &Title::DisplayDungeon));
  panel.dungeonDetailView = &page.root;
  panel.dungeonDetailContent = &AddPage(page.body, {}, Body(LABEL_SIZE));
  AddButton(page.footer, {},
            {"DungeonStart", "出発", "dungeon", PRIMARY_BUTTON, Call(title, &Title::DungeonStart)});
}

// The three views share one screen, and each builder records its own view in altarPanel.
void BuildAltarScreen(Widget& parent, Title& title) {
  Widget& screen = AddScreen(parent, title, "altar", "儀式祭壇").root;
  title.altarPanel.titleExDungeon = &screen;
  BuildSlotList(screen, title);
  BuildGravePage(screen, title);
  BuildCreationForm(screen, title);
}

}  // namespace kelvantor
