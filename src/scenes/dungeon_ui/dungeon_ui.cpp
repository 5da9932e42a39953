/*
 * Puts together the widgets that lie over the board and gives their buttons one route to the game:
 * a click presses a named button in App().buttons.
 */
#include "scenes/dungeon_ui/dungeon_ui.h"

#include <string>
#include <utility>

#include "platform/application.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor {
namespace dungeon_ui {

std::function<void()> Presses(std::string_view button) {
  // The name is copied, since the closure may outlive the characters that the view points to.
  return [name = std::string(button)] { App().buttons.Press(name); };
}

Button& AddPanelButton(Widget& parent, Place place, theme::ButtonOptions options) {
  options.onClick = Presses(options.name);
  return theme::AddButton(parent, place, std::move(options));
}

// Whatever its own name, it presses "Menu", and any onClick passed in is replaced.
Button& AddCloseButton(Widget& parent, Place place, theme::ButtonOptions options) {
  options.onClick = Presses("Menu");
  return theme::AddButton(parent, place, std::move(options));
}

Widget& AddBelowStatusLine(Widget& parent) {
  Widget& layer = parent.Add();
  theme::KeepUpToDate(layer, [&layer] {
    const float top = FrameBoard().top;
    for (const auto& panel : layer.Children()) {
      // Only direct children that already have a top are moved; the others keep their place.
      if (panel->place.top) panel->place.top = top;
    }
  });
  return layer;
}

}  // namespace dungeon_ui

void BuildDungeonUi(Widget& parent, Player& player) {
  using namespace dungeon_ui;
  BuildStatusLine(parent, player);
  BuildMinimapEdge(parent, player);
  BuildMessageWindow(parent);
  BuildControls(parent, player);
  BuildUsePanel(parent, player);
  BuildExchangePanel(parent, player);
  BuildMenu(parent, player);
  BuildEnemyPanel(parent, player);
  BuildConfirmDialog(parent, player);
  BuildResultSheet(BuildFloorCard(parent), player);
  BuildTapHint(parent, player);
}

}  // namespace kelvantor
