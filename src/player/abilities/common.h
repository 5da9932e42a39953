#pragma once

#include <string_view>
#include <vector>

#include "data/vocabulary.h"
#include "engine/cell.h"
#include "engine/sound_manager.h"

// What items, arts and spells have in common.
namespace kelvantor {

class Enemy;
class Player;

// An animation of the shared effect, placed from where the player is drawn, and its sound.
struct Cue {
  std::string_view trigger;  // empty for a sound alone
  SE sound = SE::Silent;
  float ahead = 0;  // cells along the facing
  Vec2 offset;
  float angle = 0;
  bool aimed = false;  // turned to the facing instead of by `angle`
};

inline constexpr Cue HALF_SLASH{
    .trigger = "WindSlashHalf", .sound = SE::Swing, .offset = {-0.2F, -0.4F}, .angle = 270};
inline constexpr Cue AURA{.trigger = "Resist", .sound = SE::Resist, .offset = {0, -0.2F}};

void PlayCue(const Player& player, const Cue& cue);

// The cell so many steps along the player's facing.
Cell CellAhead(const Player& player, int steps = 1);
// The first cell ahead that is a wall or holds a monster; failing that, the last within reach.
Cell FirstObstacle(const Player& player, int reach);
// The living monsters on any of these cells, in turn order. Like GameUtil::GetAroundEnemies it is a
// copy, so monsters may fall and split while it is walked.
std::vector<Enemy*> MonstersOn(const std::vector<Cell>& cells);

// The monster loses its turn, and its neighbours set upon it.
void Stagger(Enemy& enemy);

}  // namespace kelvantor
