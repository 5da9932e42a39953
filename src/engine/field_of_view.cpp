/*
 * Repaints what the player can see and lays out the minimap. UpdateFov redraws the minimap,
 * colours the board's floor and shows or hides the living monsters, then may tint the line the
 * player faces. Board and minimap share one sight test, so both follow the room the player stands
 * in. MinimapSetup must fill the minimap's grid before a repaint, because the grid walk
 * dereferences each entry.
 */
#include <algorithm>

#include "data/setting.h"
#include "enemies/enemy.h"
#include "engine/board_manager.h"
#include "engine/camera_controller.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float MENU_FLOOR_ALPHA = 0.8F;

void ForEachCell(const Grid<Sprite*>& sprites, const auto& visit) {
  for (int x = 0; x < sprites.Width(); ++x) {
    for (int y = 0; y < sprites.Height(); ++y) visit(Cell{x, y}, *sprites.at(x, y));
  }
}

// The player's room with its walls. A swap can take the player beyond the outer wall, where, as
// in a wall, nothing is lit.
bool IsLit(Cell cell) {
  const Cell here = Game().player->toXY;
  // Tested before the lookup, since the map holds no entry for a cell outside it.
  const int standing =
      GameUtil::IsOutOfMap(here) ? FloorData::WALL : Game().floorData.mapData.at(here.x, here.y);
  return GameUtil::GetRoomNumWithAround(cell) == standing;
}

bool IsInSight(const Enemy& enemy) {
  return enemy.IsAlive() && !enemy.enemyData.isInvisivle && IsLit(enemy.toXY);
}

}  // namespace

void BoardManager::UpdateFov() {
  const Player& player = *Game().player;
  const PlayerData& hero = player.playerData;
  UpdateMinimap(Setting::MINIMAP_DEFAULT);

  // At 0 HP the board is no longer blacked out, though the minimap, which tests Darkness alone,
  // stays hidden.
  const bool blind = hero.Darkness() && hero.hp > 0;
  ForEachCell(mapFloorRenderers, [&](Cell cell, Sprite& tile) {
    tile.color = blind ? CLEAR : IsLit(cell) ? WHITE : outOfFovColor;
  });
  for (Enemy* enemy : Game().enemies) {
    if (!enemy->IsAlive()) continue;
    // While blind, the skill reveals monsters within one step, even invisible ones; they still get
    // no minimap mark.
    const bool sensed = hero.IsSkillValid(Skill::Darkness) && GameUtil::IsAround(*enemy, player, 1);
    enemy->SetShown(blind ? sensed : IsInSight(*enemy));
  }
  // Comes last, because the floor pass above would paint over the highlight.
  if (player.isChangeDirction && !hero.Darkness() && GameUtil::IsInRoom(player.toXY)) {
    HighlightFacingLine();
  }
}

void BoardManager::HighlightFacingLine() {
  const Player& player = *Game().player;
  // The line runs on through walls up to the map's edge. The bound never cuts it short, and it
  // ends the loop even if the direction is (0, 0).
  for (int distance = 1; distance <= std::max(mapWidth, mapHeight); ++distance) {
    const Cell cell = player.toXY + player.direction * distance;
    if (GameUtil::IsOutOfMap(cell)) return;
    mapFloorRenderers.at(cell.x, cell.y)->color =
        distance <= Setting::MAGIC_DISTANCE ? highLightInRange : highLightOutOfRange;
  }
}

void BoardManager::HideAllEnemies() const {
  for (Enemy* enemy : Game().enemies) enemy->SetShown(false);
}

void BoardManager::UpdateMinimap(int mapColor) {
  const Player& player = *Game().player;
  const bool blind = player.playerData.Darkness();
  const auto shade = [mapColor](Color color, float menuAlpha) {
    return mapColor == Setting::MINIMAP_MENU ? color.WithAlpha(menuAlpha) : color;
  };
  ForEachCell(minimapRenderers, [&](Cell cell, Sprite& tile) {
    tile.enabled = !blind && !GameUtil::IsInWall(cell);
    tile.color = shade(minimapColorFloor, MENU_FLOOR_ALPHA);
  });
  if (blind) return;

  const auto mark = [&](Cell cell, Color color) {
    if (!minimapRenderers.Contains(cell.x, cell.y)) return;  // beyond the outer wall
    Sprite& tile = *minimapRenderers.at(cell.x, cell.y);
    // A character can stand in a wall, whose tile the floor pass has just switched off.
    tile.enabled = true;
    tile.color = shade(color, 1);
  };
  for (const Enemy* enemy : Game().enemies) {
    if (IsInSight(*enemy)) mark(enemy->toXY, minimapColorEnemy);
  }
  // Marked last, so the player's colour wins on a cell shared with a monster.
  mark(player.toXY, minimapColorPlayer);
}

// The minimap is a second copy of the floor, well to the left of the board, with its own camera.
void BoardManager::MinimapSetup() {
  PlaceMinimapCamera();
  minimapRenderers = {mapFloorRenderers.Width(), mapFloorRenderers.Height()};
  // Walks the board's grid, as the new one has no tiles to dereference yet.
  ForEachCell(mapFloorRenderers, [this](Cell cell, Sprite& /*boardTile*/) {
    Sprite& tile = minimapTile(MinimapPoint(cell)).spriteRenderer;
    tile.enabled = false;
    minimapRenderers.at(cell.x, cell.y) = &tile;
  });
}

void BoardManager::PlaceMinimapCamera() const {
  auto& camera = App().scene.Find<Camera>("Minimap Camera");
  const float ratio = ScreenRatio();
  camera.position = {static_cast<float>(mapWidth) * -2.8F + 1.6F, (1 - ratio) * 50 - 23};
  camera.orthographicSize = FitToScreen(minimapCameraSize);

  // Whatever the screen's shape, the map lies in the middle of its area.
  Rect view = App().canvas.Bounds();
  // The shift is measured with the full screen as viewport, so this must be set before
  // WorldToScreen is called.
  camera.viewport = view;
  const Vec2 shift = minimapArea().Center() - camera.WorldToScreen(MinimapCenter());
  view.x += shift.x;
  view.y += shift.y;
  camera.viewport = view;
}

Rect BoardManager::MinimapRoom(const Camera& camera) const {
  // Leaves out the outer ring of cells: a 20 by 12 map gives 18 by 10.
  const Vec2 cells = Cell{mapWidth - 2, mapHeight - 2}.Point();
  return Rect::Around(camera.WorldToScreen(MinimapCenter()),
                      cells * camera.ScreenUnitsPerWorldUnit());
}

Vec2 BoardManager::MinimapCenter() const {
  return (MinimapPoint({}) + MinimapPoint({mapWidth - 1, mapHeight - 1})) * 0.5F;
}

// The size is half the view's height, so half the longer side fits the whole map into a square: 30
// by 20 cells give 15.
CameraView BoardManager::MinimapFilling(const Rect& square) const {
  return {.position = MinimapCenter(),
          .orthographicSize = static_cast<float>(std::max(mapWidth, mapHeight)) / 2,
          .viewport = square};
}

}  // namespace kelvantor
