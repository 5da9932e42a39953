#include "player/player.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor::dungeon_ui {
namespace {

using namespace theme;

constexpr float SHEET_PADDING = 12;
constexpr float ENEMY_TITLE_HEIGHT = 44;

// A frame that is as tall as the column in it, which is returned.
Column& AddFittedFrame(Widget& area, Place place, float padding) {
  Panel& frame = AddFrame(area, place);
  frame.fitsContent = true;
  return frame.Add<Column>(Inset(padding), GAP);
}

// A frame that stands on the controls and grows upwards, so that its buttons never move and as
// much of the board as possible stays in view.
Column& AddSheet(Widget& area) {
  return AddFittedFrame(area, {.left = GAP, .right = GAP, .bottom = GAP}, SHEET_PADDING);
}

Row& AddButtonRow(Column& column) { return column.Add<Row>({.height = BUTTON_HEIGHT}, GAP); }

// Its list opens over the controls, and leaves the details above it readable.
Dropdown& AddChooser(Widget& row, std::string_view name) {
  Dropdown& dropdown = AddDropdown(row, {}, name);
  dropdown.opensDownwards = true;
  return dropdown;
}

// Leafs through the options, round and round, without opening the list.
void AddStepper(Widget& row, const UseWidgets& use, std::string_view name, std::string_view icon,
                int step) {
  const auto leaf = [&use, step] {
    const int count = static_cast<int>(use.dropdown->Options().size());
    use.dropdown->SetValue((use.dropdown->Value() + step + count) % count);
  };
  AddButton(row, {.width = BUTTON_HEIGHT}, {.name = name, .icon = icon, .onClick = leaf});
}

Text& AddEquipmentDetail(Column& column) {
  auto& well = column.Add<Panel>({}, WELL);
  return well.Add<Text>({SHEET_PADDING, GAP, SHEET_PADDING, GAP}, Body());
}

}  // namespace

void BuildConfirmDialog(Widget& parent, Player& player) {
  ConfirmWidgets& confirm = player.confirm;
  confirm.confirmArea = &AddBelowStatusLine(parent).Add<Panel>(BOARD_AREA, SHADE);
  Column& column =
      AddFittedFrame(*confirm.confirmArea, {.left = MARGIN, .right = MARGIN}, PADDING + GAP);
  confirm.confirmText = &column.Add<Text>({.bottom = GAP}, Body());
  Row& answers = AddButtonRow(column);
  confirm.confirmNoText = &AddPanelButton(answers, {}, {.name = "No"}).label;
  confirm.confirmYesText =
      &AddPanelButton(answers, {}, {.name = "Yes", .style = PRIMARY_BUTTON}).label;
}

void BuildUsePanel(Widget& parent, Player& player) {
  UseWidgets& use = player.use;
  use.dropdownArea = &AddBelowStatusLine(parent).Add(BOARD_AREA);
  Column& column = AddSheet(*use.dropdownArea);
  use.dropdownDetailText = &column.Add<Text>({GAP, GAP / 2, GAP, GAP / 2}, Body());

  Row& choice = AddButtonRow(column);
  AddStepper(choice, use, "UsePrevious", "previous", -1);
  use.dropdown = &AddChooser(choice, "UseDropdown");
  AddStepper(choice, use, "UseNext", "next", 1);

  Row& answers = AddButtonRow(column);
  AddPanelButton(answers, {}, {.name = "DropdownCancel", .caption = "やめる"});
  use.dropdownOKText =
      &AddPanelButton(answers, {}, {.name = "DropdownOK", .style = PRIMARY_BUTTON}).label;
}

void BuildExchangePanel(Widget& parent, Player& player) {
  ExchangeWidgets& exchange = player.exchange;
  exchange.exchangeArea = &AddBelowStatusLine(parent).Add(BOARD_AREA);
  Column& column = AddSheet(*exchange.exchangeArea);
  exchange.exchangeDetailRHText = &AddEquipmentDetail(column);
  exchange.exchangeDetailLHText = &AddEquipmentDetail(column);

  Row& hands = AddButtonRow(column);
  exchange.rightHand = &AddChooser(hands, "RightHand");
  exchange.leftHand = &AddChooser(hands, "LeftHand");
  AddCloseButton(column, {.height = BUTTON_HEIGHT},
                 {.name = "ExchangeOK", .caption = "決定", .style = PRIMARY_BUTTON});
}

// Any tap turns its page, so nothing in it scrolls; it may reach over the controls instead.
void BuildEnemyPanel(Widget& parent, Player& player) {
  EnemyDataWidgets& info = player.enemyInfo;
  info.enemyDataArea = &AddBelowStatusLine(parent).Add<Panel>({.top = STATUS_HEIGHT}, SHADE);
  Column& column =
      AddFittedFrame(*info.enemyDataArea, {.left = GAP, .top = MARGIN, .right = GAP}, PADDING);
  info.enemyDataNameText = &column.Add<Text>({.height = ENEMY_TITLE_HEIGHT}, HEADING);
  column.Add<Panel>({.height = 2}, RULE);
  info.enemyDataDescText = &column.Add<Text>({}, Body());
  column.Add<Text>({}, Label(SMALL_SIZE, Align::End, ASH), TAP_HINT);
}

}  // namespace kelvantor::dungeon_ui
