/*
 * Builds the common pieces of the hub's screens and returns references to the widgets that the
 * caller has still to fill or hand to the title. A caller makes a screen, adds one or more views
 * to its root, then puts menus, lists, pages or fields in a view's body and further buttons in its
 * footer. Actions are moved into the buttons they belong to. AddScreen alone touches the title, by
 * adding its root to the list of screens. The templates for list rows go to the application's
 * canvas instead, and have to be there before a list is filled from them.
 */
#include "scenes/hub_ui/screen_parts.h"

#include <utility>

#include "hub/lists.h"
#include "platform/application.h"

namespace kelvantor::hub_ui {

using namespace theme;

namespace {

constexpr float HEADING_MARGIN = 124;  // clear of the blood-stone counter
constexpr float BACK_WIDTH = 140;
constexpr float NAME_HEIGHT = 52;
constexpr float DIVIDER_HEIGHT = 16;
constexpr Place MENU_LINE{.height = BUTTON_HEIGHT + GAP};
constexpr float LOCK_SIZE = 30;
constexpr float LOCK_INSET = 6;

// The thumb of a scroll view runs in the frame's right padding.
constexpr Place INSIDE_FRAME{PADDING, PADDING, PADDING - GAP, PADDING};

void AddDivider(Widget& parent, float top) {
  parent.Add<Image>({.top = top, .height = DIVIDER_HEIGHT}, "hub/divider");
}

}  // namespace

// The texts are views, so the options do not keep them alive: a name made with Cat() must be used
// up within the same full expression.
ButtonOptions Entry(std::string_view name, std::string_view caption, std::string_view icon,
                    Action onClick) {
  return {.name = name, .caption = caption, .icon = icon, .onClick = std::move(onClick)};
}

Screen AddScreen(Widget& parent, Title& title, std::string_view backdrop,
                 std::string_view heading) {
  auto& root = parent.Add<Panel>({}, COVER);
  root.SetActive(false);
  title.screens.push_back(&root);
  root.Add<Image>({}, Cat("hub/", backdrop), Fit::Cover);
  // A shade that fades out at 1.5 × 72 = 108. Views begin at 72, so its last 36 run on behind them
  // instead of ending in a hard edge.
  root.Add<Panel>({.top = 0, .height = 1.5F * HEADER_HEIGHT},
                  BoxStyle{.fill = NIGHT, .fillBottom = NIGHT.WithAlpha(0)});
  AddDivider(root, NAME_HEIGHT);
  // The counter stands on the right only, but equal margins keep the heading in the middle of the
  // screen.
  const Place at{.left = HEADING_MARGIN, .top = GAP, .right = HEADING_MARGIN, .height = 44};
  return {root, root.Add<Text>(at, HEADING, heading)};
}

View AddView(Widget& screen, Action onBack) {
  Widget& root = screen.Add({.left = MARGIN, .top = HEADER_HEIGHT, .right = MARGIN});
  // The footer reaches MARGIN + BUTTON_HEIGHT up from the foot, which is FOOTER_HEIGHT, so the
  // body ends one GAP above it.
  Widget& body = root.Add({.top = GAP, .bottom = FOOTER_HEIGHT + GAP});
  auto& footer = root.Add<Row>({.bottom = MARGIN, .height = BUTTON_HEIGHT}, GAP);
  AddButton(footer, {.width = BACK_WIDTH},
            {.name = "Back", .caption = "戻る", .icon = "back", .onClick = std::move(onBack)});
  footer.packsLeft = true;
  return {root, body, footer};
}

void LockWhileClosed(Button& button, bool (*opens)()) {
  // The panel is looked up when the closure runs, and gets its name only below, so the closure
  // relies on running later. It holds the button by reference and must not outlive it.
  KeepUpToDate(button, [&button, opens] { button.Find("Lock").SetActive(!opens()); });
  auto& lock = button.Add<Panel>({}, button.style.veil);
  lock.name = "Lock";
  // Taps pass through the veil to the button, whose own operation then answers.
  lock.blocksInput = false;
  AddIcon(lock, {.top = LOCK_INSET, .right = LOCK_INSET, .width = LOCK_SIZE, .height = LOCK_SIZE},
          "lock");
}

Column& AddMenuColumn(Widget& body) {
  auto& menu = body.Add<Column>({.bottom = MARGIN}, GAP);
  menu.fitsContent = true;
  return menu;
}

Button& AddMenuButton(Column& menu, ButtonOptions options) {
  Button& button = AddButton(menu, MENU_LINE, std::move(options));
  // As much room on the right as the icon takes on the left centres the caption.
  button.label.place.right = button.label.place.left;
  return button;
}

std::vector<Button*> AddMenu(Widget& body, std::vector<ButtonOptions> buttons, int columns) {
  Column& menu = AddMenuColumn(body);
  std::vector<Button*> added;
  Row* row = nullptr;
  for (ButtonOptions& options : buttons) {
    // The count is taken before the button is added: six buttons in two columns start rows at 0, 2
    // and 4. With one column `row` stays null and each button goes straight into the menu.
    if (columns > 1 && std::ssize(added) % columns == 0) row = &menu.Add<Row>(MENU_LINE, GAP);
    added.push_back(row ? &AddButton(*row, {}, std::move(options))
                        : &AddMenuButton(menu, std::move(options)));
  }
  return added;
}

Widget& AddList(Widget& body, Place place) {
  Column& rows = AddScrollView(AddFrame(body, place), INSIDE_FRAME).content;
  rows.spacing = GAP / 2;
  return rows;
}

Text& AddPage(Widget& body, Place place, const TextStyle& style) {
  return *AddScrollingText(AddFrame(body, place), INSIDE_FRAME, style).text;
}

Detail AddDetail(Widget& body, Place place) {
  Panel& frame = AddFrame(body, place);
  auto& name = frame.Add<Text>(
      {.left = 2 * PADDING, .top = GAP, .right = 2 * PADDING, .height = NAME_HEIGHT},
      Label(LABEL_SIZE + 2, Align::Center, BRASS_LIGHT));
  AddDivider(frame, NAME_HEIGHT + GAP);
  Place below = INSIDE_FRAME;
  // The divider ends at GAP + 52 + 16, so the text starts PADDING - GAP below it.
  below.top = NAME_HEIGHT + DIVIDER_HEIGHT + PADDING;
  Column& content = AddScrollView(frame, below).content;
  // Added before the text so that it stands above it in the column. Whoever shows it must give it
  // a height too.
  Widget& picture = content.Add();
  picture.SetActive(false);
  return {name, picture, content.Add<Text>({}, Body())};
}

void AddPaging(Row& footer, Action onPrevious, Action onNext) {
  AddButton(footer, {}, {.name = "Previous", .icon = "previous", .onClick = std::move(onPrevious)});
  AddButton(footer, {}, {.name = "Next", .icon = "next", .onClick = std::move(onNext)});
}

void AddShareButton(Row& footer, Action onShare) {
  AddButton(footer, {.width = ICON_BUTTON_WIDTH},
            {.name = "Share", .icon = "share", .onClick = std::move(onShare)});
}

Dropdown& AddField(Column& form, std::string_view name, std::string_view caption) {
  form.Add<Text>({}, Body(SMALL_SIZE, BRASS_LIGHT), caption);
  return AddDropdown(form, {.height = ROW_HEIGHT}, name);
}

void AddListRowTemplate() {
  // Runs for each row made, not now. Without the written return type the lambda would return a
  // Button by value.
  App().canvas.AddTemplate(BASIC_LIST_BUTTON, [](Widget& list) -> Widget& {
    return list.Add<Button>({.height = ROW_HEIGHT}, LIST_ROW);
  });
  App().canvas.AddTemplate(CHOSEN_LIST_BUTTON, [](Widget& list) -> Widget& {
    return list.Add<Button>({.height = ROW_HEIGHT}, MARKED_ROW);
  });
}

}  // namespace kelvantor::hub_ui
