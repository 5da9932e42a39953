// The title screen with the main menu, and the blood-stone counter that stays over every screen.

#include <utility>

#include "platform/ui/canvas.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

// Icon (44) and caption (26) leave 18 of the 88 for the gap above, the gap below and the space
// between, so a GAP above 9 would make them overlap.
constexpr float TILE_HEIGHT = 88;
constexpr float TILE_ICON_SIZE = 44;
constexpr float SMALL_BUTTON_WIDTH = 124;

constexpr ButtonStyle TILE = [] {
  ButtonStyle style = BUTTON;
  style.label = Label(BODY_SIZE);
  style.labelPlace = {.left = GAP, .right = GAP, .bottom = GAP, .height = 26};
  return style;
}();

// The picture is cropped evenly at the top and the foot, so the logo is placed from the middle.
Panel& AddTitlePicture(Widget& parent) {
  auto& cover = parent.Add<Panel>({}, COVER);
  cover.SetActive(false);
  cover.Add<Image>({}, "hub/title", Fit::Cover);
  // The inner widget is a band of the least canvas height, standing in the middle of the cover,
  // and the logo's 40 counts from the top of that band. On a canvas 200 higher than the minimum
  // the band starts at 100 and the logo at 140.
  cover.Add({.height = Canvas::MIN_HEIGHT}).Add<Image>({.top = 40, .height = 130}, "hub/logo");
  return cover;
}

// A row of buttons with the icon over the caption.
void AddTiles(Column& menu, std::vector<ButtonOptions> tiles) {
  auto& row = menu.Add<Row>({.height = TILE_HEIGHT}, GAP);
  for (ButtonOptions& tile : tiles) {
    // The icon is taken out before the options move on, so that AddButton lays none beside the
    // caption; AddIcon then sets it above.
    const std::string_view icon = std::exchange(tile.icon, {});
    tile.style = TILE;
    AddIcon(AddButton(row, {}, std::move(tile)), {.top = GAP, .height = TILE_ICON_SIZE}, icon);
  }
}

void AddRunButtons(Column& menu, Title& title) {
  auto& row = menu.Add<Row>({.height = BUTTON_HEIGHT + GAP}, GAP);
  AddButton(
      row, {},
      {"Dungeon", "ストーリー", "dungeon", PRIMARY_BUTTON, Call(title, &Title::DisplayDungeon)});
  title.hub.continueButton = &AddButton(
      row, {},
      {"Continue", "つづきから", "continue", PRIMARY_BUTTON, Call(title, &Title::LoadGame)});
}

// The corners are left free: one tap too many on "Back" or "Attack" must not leave the game.
void AddBottomLine(Column& menu, Title& title) {
  constexpr ButtonStyle QUIET = ButtonOf(SURFACE, GROUND, RAISED_LIGHT, Label(SMALL_SIZE));
  const Place small{.width = SMALL_BUTTON_WIDTH};
  auto& row = menu.Add<Row>({.height = ROW_HEIGHT}, GAP);
  // This empty widget and the version text take equal shares of what the buttons leave, which
  // keeps the buttons in the middle. Gaps aside, a row of 500 less 2 × 124 leaves 126 on either
  // side.
  row.Add();
  AddButton(row, small, {"Store", "ストア", "store", QUIET, Call(title, &Title::OpenStorePage)});
  // A static function needs no title bound to it, so it goes in without Call.
  AddButton(row, small, {"Quit", "終了", "quit", QUIET, Title::QuitGame});
  title.versionText = &row.Add<Text>({}, Outlined(Label(SMALL_SIZE, Align::Center, ASH)));
}

}  // namespace

void BuildMainMenu(Widget& parent, Title& title) {
  Panel& screen = AddTitlePicture(parent);
  title.hub.titleMain = &screen;
  // AddTitlePicture does not register its cover as AddScreen does, so the menu enters the title's
  // list of screens here.
  title.screens.push_back(&screen);

  auto& menu = screen.Add<Column>({.left = MARGIN, .right = MARGIN, .bottom = MARGIN}, GAP);
  menu.fitsContent = true;
  AddRunButtons(menu, title);
  AddTiles(menu,
           {Entry("ExDungeon", "儀式祭壇", "altar", Call(title, &Title::DisplayExDungeon)),
            Entry("WorkShop", "工房", "workshop", Call(title, &Title::DisplayWorkShop)),
            Entry("DollHouse", "人形館", "doll_house", Call(title, &Title::DisplayDollHouse))});
  AddTiles(menu,
           {Entry("Information", "情報", "information", Call(title, &Title::DisplayInformation)),
            Entry("Dictionary", "図鑑", "dictionary", Call(title, &Title::DisplayDictionarySelect)),
            Entry("Ranking", "ランキング", "ranking", Call(title, &Title::DisplayRankingSelect)),
            Entry("Help", "ヘルプ", "help", Call(title, &Title::DisplayHelpSelect))});
  AddBottomLine(menu, title);
  // The tiles are found by the names given above, so this must follow AddTiles, and a tile's name
  // has to change in both places.
  LockWhileClosed(screen.Find<Button>("ExDungeon"), &Title::ExDungeonOpens);
  LockWhileClosed(screen.Find<Button>("WorkShop"), &Title::WorkShopOpens);
}

// The same picture without a menu. It is kept out of title.screens and reached through
// title.loading alone.
void BuildLaunchCover(Widget& parent, Title& title) { title.loading = &AddTitlePicture(parent); }

void BuildBloodStoneCounter(Widget& parent, Title& title) {
  // Also where the number begins, clear of the stone. The text runs from 40 to 108 - 12 = 96 and
  // is set against its right end, so growing numbers extend to the left.
  constexpr float HEIGHT = 40;
  auto& counter =
      parent.Add<Panel>({.top = 10, .right = GAP, .width = 108, .height = HEIGHT}, FRAME);
  counter.SetActive(false);
  counter.Add<Image>({.left = GAP / 2, .width = 30, .height = 30}, "hub/blood_stone");
  title.hub.bloodStoneView = &counter;
  title.hub.bloodStoneText =
      &counter.Add<Text>({.left = HEIGHT, .right = 12}, Label(LABEL_SIZE, Align::End));
}

}  // namespace kelvantor
