/*
 * Builds the menu out of two covers around a square hole for the minimap: a head with the buttons
 * and tabs, and a page area below it. BuildPages lays the status, log and config pages in one
 * frame and stores pointers to them in the player's widgets. BuildButtons then reads those
 * pointers, and each tab watches its page to show whether it is the open one.
 */
#include "player/player.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor::dungeon_ui {
namespace {

using namespace theme;

// The buttons and the minimap share the top of the menu; the page takes the rest.
constexpr float HEAD_HEIGHT = 240;
// Three tabs take 153 of the head's 240, which leaves 87 for the row of buttons, the gaps and the
// margin.
constexpr float TAB_HEIGHT = 51;
constexpr float TAB_GAP = 5;
constexpr float VOLUME_LABEL_WIDTH = 84;
constexpr float VOLUME_NUMBER_WIDTH = 48;

void AddTab(Column& column, const Widget& page, ButtonOptions options) {
  options.style = LIST_ROW;
  Button& tab = AddPanelButton(column, {.height = TAB_HEIGHT}, std::move(options));
  // Pressing a tab does not colour it; the colour follows whether the page is active, however it
  // was switched. The page has to live as long as the tab, as the closure holds a reference to it.
  KeepUpToDate(
      tab, [&tab, &page] { tab.style.normal = (page.IsActive() ? CHOSEN_ROW : LIST_ROW).normal; });
}

void BuildButtons(Widget& parent, const MenuWidgets& menu) {
  auto& column = parent.Add<Column>({GAP, GAP, GAP, 0}, TAB_GAP);
  auto& ways = column.Add<Row>({.bottom = TAB_GAP, .height = ROW_HEIGHT}, TAB_GAP);
  AddPanelButton(ways, {}, {.name = "Exit", .caption = "中断する"});
  AddCloseButton(ways, {}, {.name = "MenuClose", .caption = "閉じる"});
  AddTab(column, *menu.statusDetailView,
         {.name = "Status", .caption = "ステータス", .icon = "status"});
  AddTab(column, *menu.logView, {.name = "Log", .caption = "ログ", .icon = "log"});
  AddTab(column, *menu.configView, {.name = "Config", .caption = "設定", .icon = "config"});
}

// The new widgets are handed back through the two pointer references, which the caller binds to
// fields of the player's config.
void AddVolume(Column& page, std::string_view caption, Slider*& slider, Text*& number) {
  auto& row = page.Add<Row>({.left = GAP, .right = GAP, .height = BUTTON_HEIGHT}, GAP);
  row.Add<Text>({.width = VOLUME_LABEL_WIDTH}, Label(BODY_SIZE, Align::Start), caption);
  slider = &row.Add<Slider>({}, SLIDER);
  number = &row.Add<Text>({.width = VOLUME_NUMBER_WIDTH}, Label(LABEL_SIZE, Align::End));
}

Widget& BuildConfigPage(Widget& parent, ConfigWidgets& config) {
  auto& page = parent.Add<Column>(Inset(PADDING), GAP);
  auto& upper = page.Add<Row>({.height = BUTTON_HEIGHT}, GAP);
  config.minimapConfig = &AddToggle(upper, {}, "MinimapConfig", "ミニマップ");
  config.turnAroundConfig = &AddToggle(upper, {}, "TurnAroundConfig", "被弾時の振り向き");
  auto& lower = page.Add<Row>({.bottom = GAP, .height = BUTTON_HEIGHT}, GAP);
  config.skillMessageConfig = &AddToggle(lower, {}, "SkillMessageConfig", "スキルメッセージ");
  config.cameraResetConfig = &AddToggle(lower, {}, "CameraResetConfig", "視点リセット");
  AddVolume(page, "ＢＧＭ", config.bgmSlider, config.bmgVolumeText);
  AddVolume(page, "効果音", config.seSlider, config.seVolumeText);
  return page;
}

void BuildPages(Widget& parent, Player& player) {
  MenuWidgets& menu = player.menu;
  Panel& frame = AddFrame(parent, Inset(GAP));
  const Place page{PADDING, GAP, GAP, GAP};
  const ScrollingText status = AddScrollingText(frame, page);
  menu.statusDetailView = status.view;
  menu.statusDetailText = status.text;
  const ScrollingText log = AddScrollingText(frame, page);
  menu.logView = log.view;
  // Opened at the newest lines, the log begins with a whole one.
  log.view->step = Body().format.size * Body().format.lineHeight;
  menu.logText = log.text;
  // The config page writes its toggles and sliders into player.config, while the menu keeps just
  // the page itself, for its tab.
  menu.configView = &BuildConfigPage(frame, player.config);
}

}  // namespace

// Cameras draw beneath all widgets, so the menu leaves a hole for the minimap.
void BuildMenu(Widget& parent, Player& player) {
  MenuWidgets& menu = player.menu;
  // Below the status line, which would otherwise cover the top of the minimap.
  Widget& area = AddBelowStatusLine(parent).Add(BOARD_AREA);
  area.name = "MenuArea";
  menu.menuArea = &area;
  menu.minimapFrame =
      &area.Add({.top = 0, .right = 0, .width = HEAD_HEIGHT, .height = HEAD_HEIGHT});
  menu.minimapFrame->Add<Panel>({0, GAP, GAP, 0}, OUTLINE);

  // The pages have to come first: BuildButtons dereferences the three view pointers that
  // BuildPages fills in.
  BuildPages(area.Add<Panel>({.top = HEAD_HEIGHT}, COVER), player);
  BuildButtons(area.Add<Panel>({.top = 0, .right = HEAD_HEIGHT, .height = HEAD_HEIGHT}, COVER),
               menu);
}

}  // namespace kelvantor::dungeon_ui
