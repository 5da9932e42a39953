/*
 * Runs a scroll, wand or spell from its first cue to its effect, as the form in its casting row
 * directs. StartCasting either applies the effect at once and returns false, or starts a visual
 * and leaves FinishCasting to be called each frame until it returns true. Between frames the
 * progress lives in the player: the aimed cell and monster, the repeats left and the effect on
 * show.
 */
#include "player/abilities/casting.h"

#include <cmath>
#include <vector>

#include "enemies/enemy.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// In cells.
struct Flight {
  float perFrame;
  float nearEnough;
};
constexpr Flight BOLT_FLIGHT{.perFrame = 0.1F, .nearEnough = 0.15F};
constexpr Flight ARROW_FLIGHT{.perFrame = 0.125F, .nearEnough = 0.2F};

constexpr int HALF_SLASHES = 2;

// Halves round down: a value of 0 gives 1 hit, 5 gives 3.
int BarrageHits(const PlayerData& hero) { return hero.memoir.status[STATUS::Min] / 2 + 1; }

void Aim(Player& player, int reach) {
  player.useItemTo = FirstObstacle(player, reach);
  player.targetEnemy = GameUtil::GetEnemy(player.useItemTo);
}

// With nothing in reach, it falls where its cue says.
void AimAtRandom(Player& player, const Cue& cue) {
  const std::vector<Enemy*> inReach = GameUtil::GetAroundEnemies(player, AREA_REACH);
  player.targetEnemy = inReach.empty() ? nullptr : Random::Pick(inReach);
  // Played before the move below, which needs an effect on show and replaces the place the cue
  // gave it.
  PlayCue(player, cue);
  if (player.targetEnemy != nullptr) {
    player.effect->position = player.targetEnemy->position + cue.offset;
  }
}

void Fly(const Player& player, Flight flight) {
  player.effect->position += player.direction.Point() * flight.perFrame;
}

bool HasLanded(const Player& player, Flight flight) {
  const Vec2 gap = player.effect->position - player.useItemTo.Point();
  // Each axis is tested apart. A bolt moves 0.1 a frame through a window 0.3 wide, so it cannot
  // step over it; a faster flight needs a larger nearEnough.
  return std::abs(gap.x) <= flight.nearEnough && std::abs(gap.y) <= flight.nearEnough;
}

// One frame of a bolt. True when its burst is over.
bool AdvanceBolt(const Player& player) {
  if (player.IsEffectEnd()) return true;
  // The effect's name is the state: Magic is the burst being waited out, and anything else is
  // still in flight.
  if (player.EffectEquals("Magic")) return false;
  if (HasLanded(player, BOLT_FLIGHT)) {
    player.PlayEffect("Magic", player.useItemTo.Point());
  } else {
    Fly(player, BOLT_FLIGHT);
  }
  return false;
}

}  // namespace

bool StartCasting(Player& player, const ItemData& source) {
  const Casting& casting = CastingOf(source);
  switch (casting.form) {
    case Form::Instant: casting.effect(player, source); return false;
    case Form::Shown: PlayCue(player, casting.cue); break;
    case Form::Mist: player.AroundEffect(casting.message, casting.cue.sound); break;
    case Form::Slash:
      player.repeatsLeft = HALF_SLASHES;
      PlayCue(player, casting.cue);
      break;
    case Form::Barrage:
      player.repeatsLeft = BarrageHits(player.playerData);
      AimAtRandom(player, casting.cue);
      break;
    case Form::Bolt:
      Aim(player, casting.reach);
      player.PlayEffect("MagicPre", player.toXY.Point());
      Sound().PlaySingle(SE::Magic);
      break;
    case Form::Arrow:
      Aim(player, casting.reach);
      PlayCue(player, casting.cue);
      break;
    case Form::Spear:
      player.useItemTo = CellAhead(player, casting.reach);
      PlayCue(player, casting.cue);
      break;
  }
  return true;
}

bool FinishCasting(Player& player, const ItemData& source) {
  const Casting& casting = CastingOf(source);
  switch (casting.form) {
    case Form::Instant: return true;
    case Form::Shown:
    case Form::Mist:
      if (!player.IsEffectEnd()) return false;
      break;
    case Form::Slash:
      if (!player.IsEffectEnd()) return false;
      // With 2 repeats, the first end replays the cue and the second leaves the switch for the
      // single effect below.
      if (--player.repeatsLeft == 0) break;
      PlayCue(player, casting.cue);
      return false;
    case Form::Barrage:
      if (!player.IsEffectEnd()) return false;
      // The last hit is dealt after the switch: with 3 repeats, two land here and one there.
      if (--player.repeatsLeft == 0) break;
      // The spell is cast and paid for: spores that seal the caster now do not stop it.
      casting.effect(player, source);
      AimAtRandom(player, casting.cue);
      return false;
    case Form::Bolt:
      if (!AdvanceBolt(player)) return false;
      break;
    case Form::Arrow:
    case Form::Spear:
      Fly(player, ARROW_FLIGHT);
      if (!HasLanded(player, ARROW_FLIGHT)) return false;
      casting.effect(player, source);
      player.EndEffect();
      // Returns here, or the effect after the switch would be applied a second time.
      return true;
  }
  casting.effect(player, source);
  return true;
}

}  // namespace kelvantor
