#pragma once

#include <functional>
#include <string_view>

#include "scenes/theme.h"

namespace kelvantor {

class Player;

// The dungeon screen from the top: the status line, the board, and the controls under the thumb.
// Panels open over the board and leave the controls free, since it is those that close them.
namespace dungeon_ui {

inline constexpr float STATUS_HEIGHT = 84;  // at the least
inline constexpr float CONTROLS_HEIGHT = 210;
inline constexpr Place BOARD_AREA{.top = STATUS_HEIGHT, .bottom = CONTROLS_HEIGHT};

// The log is cut into lines of twenty characters, of which five at least show. The rest of the
// window's band is the minimap's.
inline constexpr TextStyle MESSAGE = theme::Outlined(theme::Body(theme::MESSAGE_SIZE));
inline constexpr float MESSAGE_PADDING = 6;
inline constexpr float LEAST_MESSAGE_HEIGHT =
    5 * MESSAGE.format.size * MESSAGE.format.lineHeight + 2 * MESSAGE_PADDING;
inline constexpr float MESSAGE_WIDTH = theme::MARGIN + 20 * theme::MESSAGE_SIZE + 2 * theme::GAP;

// Where the board shows whole. While the camera rests on the player, the status line ends at the
// top of a row of characters and the message window begins at the feet of one, so that every row
// between them is drawn whole, HP bars and all.
struct BoardFrame {
  float top = 0;     // the foot of the status line
  float logTop = 0;  // the message window reaches from here down to the controls
  float controlsTop = 0;
};
BoardFrame FrameBoard();

inline constexpr std::string_view TAP_HINT = "タップして進む";
inline constexpr float HINT_HEIGHT = 40;

// What a widget does to press a virtual button.
std::function<void()> Presses(std::string_view button);

// A panel's button, which presses the virtual button of its name when it is clicked.
Button& AddPanelButton(Widget& parent, Place place, theme::ButtonOptions options);

// A panel's own way to be closed, which stands for a control button.
Button& AddCloseButton(Widget& parent, Place place, theme::ButtonOptions options);

// A layer for what opens over the board. Its panels that are placed from the top start at the
// foot of the status line, which grows with the window, so that neither a veil nor a dialog hides
// a part of the line.
Widget& AddBelowStatusLine(Widget& parent);

// hud.cpp
void BuildStatusLine(Widget& parent, Player& player);
void BuildMinimapEdge(Widget& parent, const Player& player);
void BuildMessageWindow(Widget& parent);
Panel& BuildFloorCard(Widget& parent);
void BuildTapHint(Widget& parent, const Player& player);

// result_card.cpp
void BuildResultSheet(Panel& card, const Player& player);

// controls.cpp
void BuildControls(Widget& parent, const Player& player);

// panels.cpp
void BuildConfirmDialog(Widget& parent, Player& player);
void BuildUsePanel(Widget& parent, Player& player);
void BuildExchangePanel(Widget& parent, Player& player);
void BuildEnemyPanel(Widget& parent, Player& player);

// menu.cpp
void BuildMenu(Widget& parent, Player& player);

}  // namespace dungeon_ui
}  // namespace kelvantor
