// Specials of brute force: pulls, charges, knock-back, heavy blows, bursts and tidal waves.

#include <array>

#include "enemies/specials/special_rule.h"
#include "engine/game_util.h"
#include "platform/random.h"

namespace kelvantor {
namespace {

constexpr float SUDDEN = 100;  // cells a second

// The percentage that a blow gains for each cell of its run beyond the first.
constexpr int DRAG_BONUS = 10;
constexpr int CHARGE_BONUS = 20;

constexpr int LONGEST_PUSH = 5;
constexpr float SHOVE_REACH = 0.6F;
constexpr float SHOVE_SECONDS = 0.2F;
constexpr float HEAVY_BLOW_REACH = 0.5F;
constexpr float HEAVY_BLOW_SECONDS = 0.4F;

constexpr float SWELL_PER_FRAME = 0.02F;
constexpr float BURSTING_SCALE = 2;
constexpr int DEFLECTED_BLAST_RANGE = 3;

constexpr int WAVE_DRAWS = 2000;

// `num` is the length of the run.
int RunBonus(const SpecialUse& use, int perCell) { return (use.special.num - 1) * perCell; }

void Jolt(MovingObject& character, Cell step) {
  character.SnapTo(character.toXY + step);
  Game().boardScript.UpdateFov();
}

// Pulls and charges close the gap by one cell a frame.

bool MeasureRun(const SpecialUse& use) {
  if (IsAdjacent(use) || !use.IsInClearLine(LINE_RANGE)) return false;
  use.special.num = use.DistanceToPlayer();
  return true;
}

bool PullPlayer(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::Ajax) || IsAdjacent(use)) return true;
  Jolt(use.player, -use.StepToPlayer());
  return false;
}

void EndPull(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::Ajax)) {
    use.ShieldActs("吸い寄せを防いだ");
  } else {
    use.StrikeBodily(RunBonus(use, DRAG_BONUS));
  }
}

bool RunAtPlayer(const SpecialUse& use) {
  if (IsAdjacent(use)) return true;
  Jolt(use.monster, use.StepToPlayer());
  return false;
}

void EndCharge(const SpecialUse& use) { use.StrikeBodily(RunBonus(use, CHARGE_BONUS)); }

// Knock-back. The monster takes the player's cell, and its facing becomes the way of the push.
// A player with nowhere to go shares that cell until the next turn starts.

bool StandsFirm(const SpecialUse& use) { return use.hero.IsShieldEquip(Shield::Pavise); }

void Shove(const SpecialUse& use) {
  Enemy& monster = use.monster;
  monster.Lunge(SHOVE_REACH, SHOVE_SECONDS, SUDDEN);
  if (StandsFirm(use)) return;

  monster.adjustPosition = monster.direction.Point() * (SHOVE_REACH - 1);  // onwards, not back
  monster.SetCell(use.player.toXY);
  if (!IsFreeCell(use.player.toXY + monster.direction)) {
    const std::vector<Cell> ways = FreeStepsFrom(use.player.toXY);
    monster.direction = ways.empty() ? -monster.direction : Random::Pick(ways);
  }
  use.special.num = GameUtil::GetMoveThroughNum(use.player, LONGEST_PUSH, monster.direction);
}

bool PushPlayer(const SpecialUse& use) {
  if (StandsFirm(use) || use.DistanceToPlayer() >= use.special.num) return true;
  Jolt(use.player, use.monster.direction);
  return false;
}

void CrashIntoMonsters(const SpecialUse& use) {
  const Cell behind = use.player.toXY + use.monster.direction;
  if (GameUtil::IsInWall(behind)) return;
  const AttrArray offense = use.Strength(RunBonus(use, DRAG_BONUS));
  for (Enemy* other : Game().enemies.Around(behind, 0)) {
    other->LoseHp(GameUtil::CalcDamage(use.monster, *other, offense));
  }
}

void EndPush(const SpecialUse& use) {
  const bool stoodFirm = StandsFirm(use);  // the blow may petrify the shield
  use.StrikeBodily();
  if (stoodFirm) {
    use.ShieldActs("弾き飛ばしを防いだ");
  } else {
    CrashIntoMonsters(use);
  }
  use.monster.SetDirection(use.monster.direction);
}

// The heavy blow. Its value is its chance to hit a player who can see it coming and is fit to
// dodge.

void SwingHard(const SpecialUse& use) {
  use.monster.Lunge(HEAVY_BLOW_REACH, HEAVY_BLOW_SECONDS, SUDDEN);
}

void HeavyBlow(const SpecialUse& use) {
  if (GameUtil::TrueOrFalse(use.special.value) || !use.hero.IsNormal() ||
      use.monster.enemyData.isInvisivle) {
    use.StrikeBodily();
  } else {
    Sound().PlaySingle(SE::MissHit);
    Game().Message(use.monster.Name() + "の攻撃は外れた");
  }
}

// Bursts. A special's value is the damage, which no defence reduces.

bool IsBelowHalfHp(const SpecialUse& use) {
  return use.monster.enemyData.hp * 2 < use.monster.enemyData.maxHp;
}

// It rises as it grows, so that its feet stay on the floor.
bool Swell(const SpecialUse& use) {
  Enemy& monster = use.monster;
  if (monster.scale > BURSTING_SCALE) return true;
  monster.scale += SWELL_PER_FRAME;
  monster.PlaceAt(monster.position + Vec2{0, SWELL_PER_FRAME / 2});
  return false;
}

// Only the first hit is heard.
void BlastMonsters(const SpecialUse& use, int range) {
  for (Enemy* victim : GameUtil::GetAroundEnemies(use.monster, range)) {
    victim->LoseHp(use.special.value);
    Sound().seOn = false;
    if (!victim->IsAlive()) GameUtil::AddMedal(Medal::Bomb);
  }
  Sound().seOn = true;
}

void Burst(const SpecialUse& use) {
  use.monster.enemyData.hp = 0;
  use.monster.Defeated("は悲痛な叫び声と共に破裂した", /*healEnable=*/false,
                       /*isDefeatByDamage=*/false, /*isStopDamage=*/false);
  Sound().PlaySingle(SE::Shout);

  if (use.hero.IsShieldEquip(Shield::Aigis)) {
    if (IsAdjacent(use)) use.ShieldActs("ダメージを無効化した");
    BlastMonsters(use, DEFLECTED_BLAST_RANGE);
    use.hero.CureStatus(BADSTATUS::Calamity, false, Game());
  } else {
    if (IsAdjacent(use)) use.player.LoseHp(use.special.value);
    BlastMonsters(use, 1);
  }
}

// The tidal wave answers any wound, from anywhere.

bool WasHurt(const SpecialUse& use) { return use.monster.isDamaged; }

void TidalWave(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::Prydwen)) {
    use.ShieldActs("大津波を無効化した");
    return;
  }
  if (const auto cell = GameUtil::RandomCharacterPositionInAnyRoom(WAVE_DRAWS)) {
    GameUtil::WarpTo(use.player, *cell);
  }
  for (Enemy* enemy : Game().enemies) {
    const auto cell = GameUtil::RandomCharacterPositionInAnyRoom(WAVE_DRAWS);
    if (cell && enemy->IsAlive()) GameUtil::WarpTo(*enemy, *cell);
  }
  use.player.UpdateEquipAnimater();
  Game().boardScript.UpdateFov();
}

constexpr std::array RULES{
    SpecialRule{
        .first = Special::Inhale, .when = MeasureRun, .advance = PullPlayer, .result = EndPull},
    SpecialRule{
        .first = Special::Charge, .when = MeasureRun, .advance = RunAtPlayer, .result = EndCharge},
    SpecialRule{.first = Special::Rejection,
                .when = IsInTouch,
                .start = Shove,
                .sound = SE::Damage,
                .advance = PushPlayer,
                .result = EndPush},
    SpecialRule{.first = Special::PowerAttack,
                .when = IsInTouch,
                .start = SwingHard,
                .verb = "を繰り出した",
                .sound = SE::Critical,
                .result = HeavyBlow},
    SpecialRule{.first = Special::Shout,
                .last = Special::Shout4,
                .when = IsBelowHalfHp,
                .cry = "の体が膨張し始めた",
                .advance = Swell,
                .result = Burst},
    SpecialRule{.first = Special::TidalWave,
                .when = WasHurt,
                .effect = {.trigger = "TidalWave", .onPlayer = true},
                .verb = "を起こした",
                .sound = SE::Tidalwave,
                .advance = HasEffectEnded,
                .result = TidalWave},
};

}  // namespace

std::span<const SpecialRule> ForceRules() { return RULES; }

}  // namespace kelvantor
