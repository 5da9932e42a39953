#pragma once

#include <functional>
#include <optional>

#include "data/grid.h"
#include "data/monster_ids.h"
#include "data/records/enemy_data.h"
#include "engine/cell.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

class Enemy;

// What the board is made of.
struct BoardTemplates {
  int mapWidth = 0;
  int mapHeight = 0;
  float minimapCameraSize = 0;
  std::function<Rect()> minimapArea;  // the part of the screen that the minimap is centred in
  ObjectTemplate<> floorTiles;
  ObjectTemplate<> outerWallTiles;
  ObjectTemplate<> borderWallTiles;  // a wall whose face can be seen
  ObjectTemplate<> extraTiles;       // what a monster throws
  ObjectTemplate<> minimapTile;
  std::function<Enemy&(Monster kind, Vec2 position)> enemyTiles;
  Color outOfFovColor;
  Color highLightInRange;
  Color highLightOutOfRange;
  Color minimapColorFloor;
  Color minimapColorPlayer;
  Color minimapColorEnemy;
};

// Builds the floor's objects after every scene load, and shows what the player can see of them.
class BoardManager : public BoardTemplates {
 public:
  explicit BoardManager(BoardTemplates templates) : BoardTemplates(std::move(templates)) {}

  // Fills the floor and monster records with a new floor; makes no objects.
  void PlanNewFloor() const;
  // Makes the objects of the floor in the records, planning it first if it is new.
  void SetupScene();
  // A new monster. It joins the turn list when it starts, in the next step.
  Enemy& EnemyAppearance(Monster kind, std::optional<Elite> elite, Cell cell) const;

  void UpdateFov();
  void HideAllEnemies() const;
  void UpdateMinimap(int mapColor);
  // Suits the minimap's camera to the screen's shape.
  void PlaceMinimapCamera() const;
  // The view in which the minimap fills a square of the screen.
  CameraView MinimapFilling(const Rect& square) const;
  // Where on the screen that camera shows the minimap's cells within the walls.
  Rect MinimapRoom(const Camera& camera) const;

 private:
  void MakeMap() const;
  EnemiesData LayoutEnemyAtRandom() const;
  void BoardSetup();
  void EnemySetup() const;
  Enemy& Spawn(EnemyData data) const;
  void MinimapSetup();
  Vec2 MinimapCenter() const;
  Vec2 MinimapPoint(Cell cell) const { return Cell{cell.x - 2 * mapWidth, cell.y}.Point(); }
  void HighlightFacingLine();

  Grid<Sprite*> mapFloorRenderers;
  Grid<Sprite*> minimapRenderers;
};

}  // namespace kelvantor
