#include <optional>
#include <vector>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/abilities/arts_common.h"
#include "player/abilities/common.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// The `price` of an art that a wall has turned into a plain strike.
constexpr int WALLED = -1;

constexpr int STEP_BONUS_TURNS = 2;  // this turn and the next
constexpr float HOP_SPEED = 100;     // cells a second

constexpr Lunge DASH{.reach = -0.3F, .speed = 50};
constexpr Lunge STEP_IN{.reach = -0.3F, .speed = 50, .pause = 0.4F};
constexpr Lunge DRAW_CUT{.reach = 0.3F, .speed = 100, .pause = 0.4F};

// With a wall ahead there is nowhere to go, but a ghost inside it can still be struck.
bool StrikeIfWalled(Player& player, ItemData& art) {
  if (!GameUtil::IsInWall(CellAhead(player))) return false;
  art.price = WALLED;
  player.ArtsAttack(0);
  return true;
}

// Changes only the logical cell; a lunge brings the figure along.
bool TryStep(Player& player, Cell step) {
  if (!GameUtil::CanPassThrough(player, step)) return false;
  player.SetCell(player.toXY + step);
  return true;
}

void StepInto(Player& player, const Lunge& lunge) {
  player.SetCell(CellAhead(player));
  LungeFromCell(player, lunge);
}

std::optional<Cell> RandomRoomBeside(const MovingObject& character) {
  std::vector<Cell> cells;
  for (Cell step : AROUND) {
    const Cell cell = character.toXY + step;
    if (GameUtil::HasRoomFor(character, cell)) cells.push_back(cell);
  }
  if (cells.empty()) return std::nullopt;
  return Random::Pick(cells);
}

Cell DashHeading(const ItemData& art, Cell facing) {
  if (art.Is(Arts::ThroughRight)) return facing.Clockwise().Clockwise();
  if (art.Is(Arts::ThroughLeft)) return facing.Anticlockwise().Anticlockwise();
  return facing;
}

// A dash runs to the first empty cell, or to the last monster before a wall.
int DashLength(Cell first, Cell heading) {
  int length = 1;
  for (Cell cell = first; !GameUtil::IsVacant(cell); cell = cell + heading) {
    if (GameUtil::IsInWall(cell + heading)) break;
    ++length;
  }
  return length;
}

void HopAside(Player& player) {
  const std::optional<Cell> cell = RandomRoomBeside(player);
  if (!cell) {
    player.Warp();
    return;
  }
  player.SetCell(*cell);
  player.ForceMove(MovingObject::StandingPoint(*cell) - player.position, HOP_SPEED);
}

void BounceAside(Enemy& enemy) {
  if (const std::optional<Cell> cell = RandomRoomBeside(enemy)) {
    GameUtil::ForceMoveTo(enemy, *cell);
    return;
  }
  GameUtil::Warp(enemy, false);
  Game().Message(Cat(enemy.Name(), "はワープした"));
}

void Flinch(Enemy& enemy) {
  enemy.turnEnd = true;
  enemy.enemyData.isInvisivle = false;
  Game().Message(Cat(enemy.Name(), "は怯んだ"));
}

}  // namespace

// `price` is the number of cells dashed through.
void StartDash(Player& player, ItemData& art) {
  if (StrikeIfWalled(player, art)) return;
  const Cell first = CellAhead(player);
  const Cell heading = DashHeading(art, player.direction);
  art.price = DashLength(first, heading);

  if (art.price > 1 && heading != player.direction) {
    // The figure cannot slide round a corner, so it sets off from the first cell.
    GameUtil::WarpTo(player, first);
    player.UpdateEquipAnimater();
    player.SetDirection(heading);
  }
  player.SetCell(first + heading * (art.price - 1));
  LungeFromCell(player, DASH);
  player.SetDirection(heading);
  Sound().PlaySingle(SE::Swing);
}

bool FinishDash(Player& player, ItemData& art) {
  if (art.price == WALLED) return true;
  for (int passed = 0; passed < art.price; ++passed) {
    const Cell cell = CellAhead(player, passed + 1 - art.price);
    if (Enemy* enemy = GameUtil::GetEnemy(cell)) ArtHit(player, art, *enemy, passed);
  }
  if (GameUtil::GetEnemy(player.toXY) != nullptr) HopAside(player);
  return true;
}

void StartBack(Player& player, ItemData& /*art*/) {
  player.ArtsAttack(0);
  player.isCameraNoChase = false;
  // The strike's swing back goes on for a whole cell more.
  if (TryStep(player, -player.direction)) player.adjustPosition += player.direction.Point();
  Sound().PlaySingle(SE::Swing);
}

void StartStep(Player& player, ItemData& /*art*/) {
  const Cell from = player.toXY;
  const bool moved = TryStep(player, player.direction);
  LungeFromCell(player, moved ? STEP_IN : Lunge{.reach = 0.3F, .speed = 50, .pause = 0.4F});

  const std::vector<Enemy*> neighbours = GameUtil::GetAroundEnemies(player, 1);
  for (Enemy* enemy : neighbours) {
    if (!GameUtil::IsAround(enemy->toXY, from, 1)) Flinch(*enemy);
  }
  for (Enemy* enemy : neighbours) {
    if (enemy->enemyData.isInvisivle) Flinch(*enemy);
  }
  player.playerData.step = STEP_BONUS_TURNS;
  Sound().PlaySingle(SE::Critical);
}

void StartForward(Player& player, ItemData& art) {
  const int count = TryStep(player, player.direction) ? 1 : 0;
  LungeFromCell(player, DRAW_CUT);
  Sound().PlaySingle(SE::Swing);
  if (Enemy* enemy = GameUtil::GetEnemy(CellAhead(player))) ArtHit(player, art, *enemy, count);
}

// `price` is 1 when the player has stepped.
void StartForward3(Player& player, ItemData& art) {
  art.price = TryStep(player, player.direction) ? 1 : 0;
  PlayCrescent(player, "WindSlashCre", static_cast<float>(art.price));
  LungeInPlace(player, DRAW_CUT);
}

bool FinishForward3(Player& player, ItemData& art) {
  if (!player.IsEffectEnd()) return false;
  for (Enemy* enemy : InCrescent(player)) ArtHit(player, art, *enemy, art.price);
  return true;
}

void StartHeadBreak(Player& player, ItemData& art) {
  if (StrikeIfWalled(player, art)) return;
  const Cell beyond = CellAhead(player, 2);
  bool holdsGround = false;
  if (Enemy* enemy = GameUtil::GetEnemy(CellAhead(player))) {
    const bool pinned = !GameUtil::HasRoomFor(*enemy, beyond);
    // A pushed monster takes the blow out of reach, but one that dies of it falls where it stood.
    if (!pinned) enemy->SetCell(beyond);
    ArtHit(player, art, *enemy, pinned ? 1 : 0);
    if (!pinned && enemy->IsAlive()) GameUtil::ForceMoveTo(*enemy, beyond);
    holdsGround = pinned && enemy->IsAlive();
  }
  if (holdsGround) {
    LungeFromCell(player, {.reach = 0.7F, .speed = 50, .pause = 0.4F});
  } else {
    StepInto(player, STEP_IN);
  }
  Sound().PlaySingle(SE::Critical);
}

// `price` is 1 when the monster will land on something.
void StartThrow(Player& player, ItemData& art) {
  Enemy* thrown = player.targetEnemy = GameUtil::GetEnemy(CellAhead(player));
  art.price = thrown != nullptr && !GameUtil::HasRoomFor(*thrown, CellAhead(player, -1)) ? 1 : 0;
  LungeInPlace(player, {.reach = 0.4F, .speed = 50, .pause = 0.4F});
  player.SetDirection(-player.direction);
}

bool FinishThrow(Player& player, ItemData& art) {
  Enemy* thrown = player.targetEnemy;
  if (thrown == nullptr) return true;
  const Cell landing = CellAhead(player);
  if (thrown->toXY != landing) {
    Sound().PlaySingle(SE::Swing);
    thrown->SnapTo(landing);
    return false;  // it is seen there for a frame before it is hurt
  }

  ArtHit(player, art, *thrown, art.price);
  if (art.price == 0) return true;
  if (thrown->IsAlive()) BounceAside(*thrown);
  if (Enemy* blocker = GameUtil::GetEnemy(landing)) ArtHit(player, art, *blocker, art.price);
  return true;
}

void StartChange(Player& player, ItemData& art) {
  if (StrikeIfWalled(player, art)) return;
  art.price = 0;
  player.targetEnemy = GameUtil::GetEnemy(CellAhead(player));
  StepInto(player, {.reach = -0.3F, .speed = 5, .pause = 0.4F});
}

bool FinishChange(Player& player, ItemData& art) {
  if (art.price == WALLED) return true;
  player.SetDirection(-player.direction);
  Enemy* enemy = player.targetEnemy;
  if (enemy == nullptr) return true;
  GameUtil::ForceMoveTo(*enemy, CellAhead(player));
  enemy->SetDirection(-player.direction);
  ArtHit(player, art, *enemy, 0);
  if (enemy->IsAlive()) enemy->scapegoat = true;
  return true;
}

}  // namespace kelvantor
