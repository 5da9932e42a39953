/*
 * Works out where the living monsters stand on the screen and what covers them, and starts fresh
 * floors for tests. SightMonsters takes the covers once from CoverNow, turns each body and marker
 * from world to screen units with the main camera, and checks them and the HP bar against those
 * covers. Nothing is kept between calls, so a sighting holds only for the layout and camera of
 * that moment. StartNewFloor changes the shared game manager first and then reloads the scene.
 */
#include "support/board_view.h"

#include <optional>
#include <vector>

#include "enemies/enemy.h"
#include "engine/cell.h"
#include "platform/application.h"
#include "platform/scene/camera.h"
#include "platform/ui/slider.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// What covers the board, on the screen.
struct Cover {
  Rect screen;
  Rect header;
  Rect controls;
  Rect log;      // empty while the window is hidden
  Rect minimap;  // empty while the minimap is not drawn over the board
};

Cover CoverNow() {
  Canvas& canvas = App().canvas;
  // Bounds are read only after the layout, or they could be those of an earlier window shape.
  canvas.LayOut();
  Cover cover{.screen = canvas.Bounds(),
              .header = canvas.Find("StatusLine").Bounds(),
              .controls = canvas.Find("Controls").Bounds()};
  if (Game().ActiveMessageView()) cover.log = canvas.Find("MessageImage").Bounds();
  const auto& minimap = App().scene.Find<Camera>("Minimap Camera");
  if (minimap.enabled && !Game().player->playerData.Darkness()) {
    cover.minimap = Game().boardScript.MinimapRoom(minimap);
  }
  return cover;
}

Rect BodyOnScreen(const Enemy& enemy, const Silhouette& silhouette) {
  const auto& camera = App().scene.Find<Camera>("Main Camera");
  const Sprite& sprite = enemy.spriteRenderer;
  const float side = sprite.size * camera.ScreenUnitsPerWorldUnit();
  const Rect square = Rect::Around(camera.WorldToScreen(enemy.position), {side, side});
  Rect part = silhouette ? silhouette(enemy) : Rect{0, 0, 1, 1};
  // Silhouettes are in fractions of the sprite's square, so mirroring flips them within 0 to 1: x
  // 0.1 and width 0.3 end at 0.4, and the flipped part starts at 0.6.
  if (sprite.mirrored) part.x = 1 - part.Right();
  return {square.x + part.x * side, square.y + part.y * side, part.width * side,
          part.height * side};
}

Rect MarkerOnScreen(const Enemy& enemy) {
  const auto& camera = App().scene.Find<Camera>("Main Camera");
  const std::optional<Badge>& marker = enemy.spriteRenderer.badge;
  if (!marker) return {};
  const float side = marker->size * camera.ScreenUnitsPerWorldUnit();
  return Rect::Around(camera.WorldToScreen(enemy.position + marker->offset), {side, side});
}

bool Meets(const Rect& thing, const Rect& cover) { return !cover.Empty() && thing.Overlaps(cover); }

// Between the header and the controls, where the board can be seen at all.
Rect OpenBoard(const Cover& cover) {
  const float top = cover.header.Bottom();
  return {cover.screen.x, top, cover.screen.width, cover.controls.y - top};
}

}  // namespace

std::vector<Sighting> SightMonsters(const Silhouette& silhouette) {
  const Cover cover = CoverNow();
  std::vector<Sighting> seen;
  for (const Enemy* enemy : Game().enemies) {
    if (!enemy->IsAlive() || !enemy->IsShown()) continue;
    Sighting sighting{.enemy = enemy,
                      .distance = Distance(enemy->toXY, Game().player->toXY),
                      .body = BodyOnScreen(*enemy, silhouette),
                      .hpBar = enemy->hpBar->Bounds(),
                      .marker = MarkerOnScreen(*enemy)};
    // A body wholly outside the open board is left out, not reported as covered.
    if (!sighting.body.Overlaps(OpenBoard(cover))) continue;
    for (const Rect& part : {sighting.body, sighting.hpBar, sighting.marker}) {
      // A monster without a badge has an empty marker, whose position means nothing.
      if (part.Empty()) continue;
      // The flags add up over body, bar and marker, so one covered part is enough.
      sighting.underHeader |= Meets(part, cover.header);
      sighting.underControls |= Meets(part, cover.controls);
      sighting.underLog |= Meets(part, cover.log);
      sighting.underMinimap |= Meets(part, cover.minimap);
      sighting.cutBySide |= part.x < cover.screen.x || part.Right() > cover.screen.Right();
    }
    seen.push_back(sighting);
  }
  return seen;
}

void StartNewFloor(GameDriver& game, int dungeon, int floor) {
  if (!game.app) game.LaunchToMenu();
  GameManager& manager = Game();
  manager.saveUtil.DeleteGameData();
  manager.dungeonData = DungeonData(dungeon, manager.systemData);
  manager.floorData = {.floor = floor};
  manager.displayTitle = false;
  game.app->timeScale = 1;
  // The dungeon and floor must be set by now, as the reload sets up the scene anew.
  game.app->ReloadScene();
  game.Step();
  game.RunUntil([&] { return !manager.DoingSetup() && !manager.player->isWait; });
  // The floor's first lines bring the message window up.
  game.RunFor(0.1F);
}

}  // namespace kelvantor
