#include "engine/game_manager.h"
#include "platform/application.h"
#include "player/player.h"
#include "scenes/dungeon_ui/dungeon_ui.h"
#include "scenes/dungeon_ui/parts.h"

namespace kelvantor {
namespace dungeon_ui {
namespace {

using namespace theme;

Widget& AddEnemyCanvas(Widget& parent) {
  Widget& overlay = parent.Add();
  overlay.Add<Slider>({.width = MONSTER_HP_BAR.x, .height = MONSTER_HP_BAR.y}, Bar(HEALTH)).name =
      "EnemyHpBar";
  overlay.Add<Text>({.width = 120, .height = 40}, Outlined(Label(HEADING_SIZE))).name =
      "InstantText";
  return overlay;
}

// Where the minimap lies over the board, or nothing while it shows no room.
Rect CoveringMinimap() {
  const auto& camera = App().scene.Find<Camera>("Minimap Camera");
  const bool shown = camera.enabled && !camera.clearsBackground && Game().player &&
                     !Game().player->playerData.Darkness();
  return shown ? Game().boardScript.MinimapRoom(camera) : Rect{};
}

Rect PlaceOnScreen(const Widget& widget) {
  return {widget.place.left.value_or(0), widget.place.top.value_or(0),
          widget.place.width.value_or(0), widget.place.height.value_or(0)};
}

// The minimap is drawn over the board but under every widget. What it hides of a monster, it hides
// of the monster's HP bar and pop-up too, so that nothing seems to stand on the minimap.
void HideUnderMinimap(Widget& layer) {
  const Rect minimap = CoveringMinimap();
  for (const auto& overlay : layer.Children()) {
    for (const auto& part : overlay->Children()) {
      part->SetActive(minimap.Empty() || !PlaceOnScreen(*part).Overlaps(minimap));
    }
  }
}

}  // namespace
}  // namespace dungeon_ui

void BuildEnemyOverlays(Widget& parent) {
  using namespace dungeon_ui;
  Widget& layer = parent.Add();
  KeepUpToDate(layer, [&layer] { HideUnderMinimap(layer.Find("EnemyOverlays")); });
  layer.Add().name = "EnemyOverlays";
  App().canvas.AddTemplate("EnemyCanvas", AddEnemyCanvas);
}

}  // namespace kelvantor
