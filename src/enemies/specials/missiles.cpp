// Specials that travel to the player: arrows, breath, thrown pumpkins, and dashes.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "enemies/specials/special_rule.h"
#include "engine/game_util.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr float CELLS_PER_FRAME = 0.125F;
constexpr int LONGEST_FLIGHT = 10;
constexpr int LONGEST_DASH = 6;

// How far below the characters' centres each is drawn.
constexpr float ARROW_DROP = 0.2F;
constexpr float BREATH_DROP = 0.5F;
constexpr float BURST_DROP = 0.6F;

constexpr int PUMPKIN_FRAMES = 50;
constexpr float PUMPKIN_CLIMB = 0.2F;  // cells a frame
constexpr float PUMPKIN_CEILING = 4;

// Moves the effect on by one frame, and returns the point that it stands for.
Vec2 Fly(const SpecialUse& use, float drop) {
  SceneObject& effect = *use.monster.effect;
  effect.position += use.StepToPlayer().Point() * CELLS_PER_FRAME;
  return effect.position + Vec2{0, drop};
}

// Just under half a cell, so that rounding never makes one direction a frame quicker than another.
bool HasReached(Vec2 point, Vec2 goal) {
  constexpr float REACH = 0.499F;
  return std::abs(point.x - goal.x) < REACH && std::abs(point.y - goal.y) < REACH;
}

bool HasFlown(const Enemy& shooter, Vec2 point, int cells) {
  return HasReached(point, shooter.position + (shooter.direction * cells).Point());
}

bool FlyToPlayer(const SpecialUse& use, float drop) {
  const Vec2 point = Fly(use, drop);
  return HasReached(point, use.player.position) || HasFlown(use.monster, point, LONGEST_FLIGHT);
}

// Arrows. A special's value is its range.

bool HasClearShot(const SpecialUse& use) { return use.IsInClearLine(use.special.value); }

bool FlyArrow(const SpecialUse& use) { return FlyToPlayer(use, ARROW_DROP); }

void LandArrow(const SpecialUse& use) {
  use.DealPowerDamage();
  use.monster.EndEffect();
}

// Breath passes over whatever is in its way, and burns once it has burst.

bool IsInBreathRange(const SpecialUse& use) { return use.IsInLine(LINE_RANGE); }

bool FlyBreath(const SpecialUse& use) {
  if (use.monster.IsEffectEnd()) return true;
  if (!use.monster.EffectEquals("Fire") && FlyToPlayer(use, BREATH_DROP)) {
    use.monster.PlayEffect("Fire", use.player.position - Vec2{0, BURST_DROP});
  }
  return false;
}

// Pumpkins. `num` counts the frames left in the air.

void ThrowPumpkin(const SpecialUse& use) {
  use.special.num = PUMPKIN_FRAMES;
  SceneObject& pumpkin = Game().boardScript.extraTiles(use.monster.toXY.Point());
  pumpkin.spriteRenderer.color = TintForPlayer();
  use.monster.throwingObject = &pumpkin;
}

bool FlyPumpkin(const SpecialUse& use) {
  if (use.special.num == 0) return true;
  const auto left = static_cast<float>(--use.special.num);
  const float flown = PUMPKIN_FRAMES - left;
  const float progress = flown / PUMPKIN_FRAMES;
  const float height = std::min(std::min(flown, left) * PUMPKIN_CLIMB, PUMPKIN_CEILING);

  const Vec2 from = use.monster.position;
  SceneObject& pumpkin = *use.monster.throwingObject;
  pumpkin.position = from + (use.player.position - from) * progress + Vec2{0, height};
  // It looms twice as large for the way down.
  pumpkin.scale = 1 + (flown <= left ? progress : 2 * (1 - progress));
  return false;
}

// No defence helps a player who is confused already.
void LandPumpkin(const SpecialUse& use) {
  const int power = use.monster.enemyData.GetAttackPower() * use.special.value / 100;
  use.player.LoseHp(use.hero.Confusion() ? power
                                         : GameUtil::CalcDamage(use.monster, use.player,
                                                                AttackOf(ATTR::Physics, power)));
  if (use.hero.hp > 0) {
    if (use.hero.IsShieldEquip(Shield::Judas)) {
      use.ShieldActs("混乱を防いだ");
    } else {
      use.InflictOwnStatuses();
    }
  }
  std::exchange(use.monster.throwingObject, nullptr)->Destroy();
}

// Dashes. The monster turns into the effect, and keeps its old cell until it lands.

// It needs a free run through the player, up to a wall or to its longest reach.
bool HasRoomToDash(const SpecialUse& use) {
  if (!use.IsInLine(LINE_RANGE)) return false;
  const Cell step = use.StepToPlayer();
  for (int cells = 1; cells <= LONGEST_DASH; ++cells) {
    const Cell cell = use.monster.toXY + step * cells;
    if (cell == use.player.toXY) continue;
    if (!IsFreeCell(cell)) return false;
    if (cells == LONGEST_DASH || GameUtil::IsInWall(cell + step)) {
      return cells > use.DistanceToPlayer();
    }
  }
  return false;
}

void Vanish(const SpecialUse& use) {
  use.monster.instantText->SetText("");
  use.monster.SetShown(false);
}

bool FlyDash(const SpecialUse& use) {
  const Vec2 point = Fly(use, ARROW_DROP);
  const Vec2 ahead = point + use.monster.direction.Point();
  const auto cellAhead = [ahead](auto round) {
    return Cell{static_cast<int>(round(ahead.x)), static_cast<int>(round(ahead.y))};
  };
  if (use.hero.IsShieldEquip(Shield::Fin)) return cellAhead(std::lroundf) == use.player.toXY;
  return HasFlown(use.monster, point, LONGEST_DASH) || GameUtil::IsInWall(cellAhead(std::lrintf));
}

Cell FarthestLanding(const Enemy& dasher) {
  Cell landing = dasher.toXY;
  for (int cells = 1; cells <= LONGEST_DASH; ++cells) {
    const Cell cell = dasher.toXY + dasher.direction * cells;
    if (GameUtil::IsInWall(cell)) break;
    if (IsFreeCell(cell)) landing = cell;
  }
  return landing;
}

void LandDash(const SpecialUse& use) {
  Enemy& monster = use.monster;
  const bool isStopped = use.hero.IsShieldEquip(Shield::Fin);
  GameUtil::WarpTo(monster,
                   isStopped ? use.player.toXY - monster.direction : FarthestLanding(monster));
  monster.SetShown(true);
  monster.EndEffect();

  use.DealPowerDamage();
  GameUtil::ChangeStatus(use.player, monster.enemyData.offenseStatus, /*shieldEnable=*/true);
  if (isStopped) use.ShieldActs("貫通を防いだ");
  monster.PlayerCounter();
}

constexpr EffectCue Bolt(std::string_view trigger) {
  return {.trigger = trigger, .lift = -ARROW_DROP, .turned = true};
}

constexpr SpecialRule Arrow(Special light, Special heavy, std::string_view trigger) {
  return {.first = light,
          .last = heavy,
          .when = HasClearShot,
          .effect = Bolt(trigger),
          .sound = SE::Magic,
          .advance = FlyArrow,
          .result = LandArrow};
}

constexpr SpecialRule Dash(Special id, std::string_view trigger) {
  return {.first = id,
          .when = HasRoomToDash,
          .effect = Bolt(trigger),
          .start = Vanish,
          .sound = SE::Magic,
          .advance = FlyDash,
          .result = LandDash};
}

constexpr std::array RULES{
    Arrow(Special::WindArrow, Special::WindArrow2, "WindArrow"),
    Arrow(Special::FireArrow, Special::FireArrow2, "FireArrow"),
    Arrow(Special::IceArrow, Special::IceArrow2, "IceArrow"),
    Arrow(Special::ThunderArrow, Special::ThunderArrow2, "ThunderArrow"),
    SpecialRule{.first = Special::FireBreath,
                .when = IsInBreathRange,
                .effect = {.trigger = "FirePre", .lift = -BREATH_DROP, .turned = true},
                .advance = FlyBreath,
                .result = PowerDamage},
    SpecialRule{.first = Special::Pumpkin,
                .last = Special::Pumpkin4,
                .when = IsInSpellRange,
                .start = ThrowPumpkin,
                .verb = "を投げた",
                .sound = SE::ThrowUp,
                .advance = FlyPumpkin,
                .result = LandPumpkin},
    Dash(Special::ThunderDash, "ThunderArrow"),
    Dash(Special::FireDash, "FireArrow"),
};

}  // namespace

std::span<const SpecialRule> MissileRules() { return RULES; }

}  // namespace kelvantor
