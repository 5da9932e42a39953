#include <array>

#include "engine/facing.h"
#include "player/player.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor::dungeon_ui {
namespace {

using namespace theme;

// The pad and the actions are both three rows of keys, as low as a finger allows, to leave the
// board as much of the screen as can be.
constexpr float KEY_SIZE = BUTTON_HEIGHT;
constexpr float KEY_GAP = 3;
constexpr float KEY_PITCH = KEY_SIZE + KEY_GAP;
constexpr float BLOCK_SIZE = 3 * KEY_PITCH - KEY_GAP;
constexpr float ACTION_WIDTH = 150;
constexpr float TURN_ICON_SIZE = 30;

struct Action {
  std::string_view name;
  std::string_view caption;
  std::string_view icon;
  bool isPrimary = false;
};

// The more often one is used, the nearer it is to the thumb.
constexpr std::array<std::array<Action, 2>, 3> ACTIONS{{
    {{{"Exchange", "装備", "exchange"}, {"Menu", "メニュー", "menu"}}},
    {{{"Item", "道具", "item"}, {"Magic", "魔法", "magic"}}},
    {{{"Arts", "武技", "arts"}, {"Attack", "攻撃", "attack", true}}},
}};

// Controls answer as the finger comes down, not as it lifts.
Button& AddControl(Widget& parent, Place place, const ButtonOptions& options) {
  Button& button = AddButton(parent, place, options);
  button.onPress = Presses(options.name);
  return button;
}

// An action's icon stands before its caption.
Button& AddActionControl(Widget& parent, const Action& action) {
  ButtonStyle style = action.isPrimary ? PRIMARY_BUTTON : BUTTON;
  style.label = Label(SMALL_SIZE, Align::Start);
  return AddControl(
      parent, {},
      {.name = action.name, .caption = action.caption, .icon = action.icon, .style = style});
}

Place KeyAt(Cell step) {
  const Vec2 corner = Cell{1 + step.x, 1 - step.y}.Point() * KEY_PITCH;
  return {.left = corner.x, .top = corner.y, .width = KEY_SIZE, .height = KEY_SIZE};
}

void BuildPad(Widget& pad, const Player& player) {
  for (const Facing& facing : FACINGS) {
    const bool isCorner = facing.step.IsDiagonal();
    Button& key = AddControl(pad, KeyAt(facing.step),
                             {.name = facing.name, .style = isCorner ? QUIET_BUTTON : BUTTON});
    key.repeats = true;
    AddIcon(key, {.width = ICON_SIZE, .height = ICON_SIZE}, "pad_arrow").rotation = facing.angle;
  }
  // The key in the middle is a square, with its caption under its icon.
  ButtonStyle style = QUIET_BUTTON;
  style.label = Label(SMALL_SIZE);
  style.labelPlace = {.bottom = 3, .height = 20};
  Button& turn =
      AddControl(pad, KeyAt({}), {.name = "Direction", .caption = "向き", .style = style});
  AddIcon(turn, {.top = 5, .width = TURN_ICON_SIZE, .height = TURN_ICON_SIZE}, "direction");
  KeepUpToDate(pad, [&turn, &player] {
    turn.style.normal = (player.isChangeDirction ? PRIMARY_BUTTON : QUIET_BUTTON).normal;
  });
}

}  // namespace

// The band is opaque to the pointer, so a near miss never falls through to the board.
void BuildControls(Widget& parent, const Player& player) {
  auto& band = parent.Add<Panel>({.bottom = 0, .height = CONTROLS_HEIGHT}, BAND);
  band.name = "Controls";
  band.Add<Panel>({.top = 0, .height = 2}, RULE);
  BuildPad(band.Add({.left = GAP, .width = BLOCK_SIZE, .height = BLOCK_SIZE}), player);

  auto& actions = band.Add<Column>(
      {.right = GAP, .width = 2 * ACTION_WIDTH + KEY_GAP, .height = BLOCK_SIZE}, KEY_GAP);
  for (const auto& pair : ACTIONS) {
    auto& row = actions.Add<Row>({.height = KEY_SIZE}, KEY_GAP);
    for (const Action& action : pair) AddActionControl(row, action);
  }
}

}  // namespace kelvantor::dungeon_ui
