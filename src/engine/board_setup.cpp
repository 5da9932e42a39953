/*
 * Plans a floor as records and then builds scene objects from them. Planning makes the map first
 * and then lays out the monsters, and it is skipped when the floor in the records is not new, so a
 * reloaded scene shows the same floor. Setup then makes the tiles, the monsters and the minimap.
 * Monsters that appear later take the same path through Settled and Spawn.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "engine/board_manager.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"

namespace kelvantor {
namespace {

constexpr int MOST_DRAWS_PER_MONSTER = 1001;

bool IsBorder(const Grid<int>& map, int x, int y) {
  return x == 0 || y == 0 || x == map.Width() - 1 || y == map.Height() - 1;
}

// Gives a fresh record its cell, and the HP that the dungeon's ritual adds.
EnemyData Settled(EnemyData monster, Cell cell) {
  // An increase of 10 turns a maximum of 30 into 110 * 30 / 100 = 33. HP is set afterwards so that
  // the monster starts at full health.
  monster.maxHp = (Game().dungeonData.EnemyHpIncrease() + 100) * monster.maxHp / 100;
  monster.hp = monster.maxHp;
  monster.x = cell.x;
  monster.y = cell.y;
  return monster;
}

// Draws at random until a cell is not yet taken, and gives up after a fixed number of draws so
// that a crowded floor cannot loop forever.
std::optional<Cell> DrawUntakenCell(const std::vector<EnemyData>& placed) {
  for (int draws = 0; draws < MOST_DRAWS_PER_MONSTER; ++draws) {
    const Cell cell = GameUtil::RandomPositionInAnyRoom(GameUtil::NO_LIMIT).value();
    const auto standsThere = [cell](const EnemyData& e) { return Cell{e.x, e.y} == cell; };
    if (std::ranges::none_of(placed, standsThere)) return cell;
  }
  return std::nullopt;
}

}  // namespace

void BoardManager::PlanNewFloor() const {
  GameManager& game = Game();
  game.floorData.turn = 0;
  game.floorData.defeated = 0;
  MakeMap();
  // Cleared so that the next scene load rebuilds this floor from the records.
  game.floorData.newFloor = false;
  game.enemiesData = LayoutEnemyAtRandom();
  if (game.floorData.floor == 1) game.systemData.curScore.emplace(game.dungeonData);
}

void BoardManager::SetupScene() {
  if (Game().floorData.newFloor) PlanNewFloor();
  BoardSetup();
  EnemySetup();
  MinimapSetup();
}

Enemy& BoardManager::EnemyAppearance(Monster kind, std::optional<Elite> elite, Cell cell) const {
  return Spawn(Settled(EnemyData(kind, elite), cell));
}

// Every floor is one room inside a wall.
void BoardManager::MakeMap() const {
  Grid<int> map(mapWidth, mapHeight);
  for (int x = 0; x < mapWidth; ++x) {
    for (int y = 0; y < mapHeight; ++y) {
      map.at(x, y) = IsBorder(map, x, y) ? FloorData::WALL : FloorData::FIRST_ROOM;
    }
  }
  Game().floorData.mapData = std::move(map);
}

EnemiesData BoardManager::LayoutEnemyAtRandom() const {
  const DungeonData& dungeon = Game().dungeonData;
  // Floors count from 1, rows from 0.
  const int row = Game().floorData.floor - 1;
  EnemiesData layout;
  for (int slot = 0; slot < dungeon.EnemyNum(); ++slot) {
    const std::optional<Cell> cell = DrawUntakenCell(layout.enemyDataList);
    // A slot without a cell is left out, and later slots keep their own kind and elite because
    // both go by slot number.
    if (!cell) continue;
    // With three kinds, slots 0 to 4 take kinds 0, 1, 2, 0, 1, while the elite is read for each
    // slot.
    const int kind = dungeon.enemyMap.at(row, slot % dungeon.EnemyKind());
    layout.enemyDataList.push_back(Settled(EnemyData(kind, dungeon.eliteMap.at(row, slot)), *cell));
  }
  return layout;
}

void BoardManager::BoardSetup() {
  const Grid<int>& map = Game().floorData.mapData;
  const auto tileFor = [&](int x, int y) -> const ObjectTemplate<>& {
    // The border is handled first, so the look at y - 1 below stays inside the map.
    if (IsBorder(map, x, y)) return outerWallTiles;
    if (!GameUtil::IsInWall({x, y})) return floorTiles;
    return GameUtil::IsInWall({x, y - 1}) ? outerWallTiles : borderWallTiles;
  };
  mapFloorRenderers = {map.Width(), map.Height()};
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      mapFloorRenderers.at(x, y) = &tileFor(x, y)(Cell{x, y}.Point()).spriteRenderer;
    }
  }
}

void BoardManager::EnemySetup() const {
  const std::vector<EnemyData>& monsters = Game().enemiesData.enemyDataList;
  Game().enemyisNum = static_cast<int>(monsters.size());
  for (const EnemyData& monster : monsters) Spawn(monster);
}

// Takes a copy, so the floor's records stay intact when the data is moved into the new monster.
Enemy& BoardManager::Spawn(EnemyData data) const {
  Enemy& enemy = enemyTiles(data.Kind(), Cell{data.x, data.y}.Point());
  enemy.enemyData = std::move(data);
  return enemy;
}

}  // namespace kelvantor
