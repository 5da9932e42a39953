/*
 * Settles the death of a monster once its hp is gone. Defeated does nothing for a living one;
 * otherwise it works out who made the kill, records it, gives the player the spoils, spreads bad
 * statuses and lets the body fade. Skill bonuses are first summed in SkillClaims and then paid out
 * by Restore in one step, so they add up instead of multiplying.
 */
#include <algorithm>

#include "data/counts.h"
#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "engine/game_util.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

// Shared by the fade and the delayed removal, so that both end together.
constexpr float SECONDS_TO_VANISH = 0.3F;

// What a kill restores, over and above one turn's natural healing.
struct Spoils {
  int healPercent = 0;
  // Plain points, whereas the other two fields are percentages.
  int mp = 0;
  int resistPercent = 0;
};

// The sum of the spoils that the player's skills claim from one kill.
class SkillClaims {
 public:
  // Each valid skill is announced and added: HpDrain and HpDrain2 together give 250 percent
  // healing and 80 percent resistance.
  void Claim(Skill skill, Spoils spoils) {
    if (!Hero().IsSkillValid(skill)) return;
    Game().MessageSkillOn(skill);
    total.healPercent += spoils.healPercent;
    total.mp += spoils.mp;
    total.resistPercent += spoils.resistPercent;
  }

  Spoils total;
};

void RecordKill(const EnemyData& fallen) {
  SystemData& system = Game().systemData;
  Raise(system.defeatedEnemies[fallen.Kind()]);
  Raise(Game().floorData.defeated);
  if (const auto elite = fallen.EliteKind()) {
    Raise(system.defeatedElites[fallen.Kind()]);
    system.eliteFound[*elite] = true;
  }
}

// A kill by the player pays hp when it is adjacent and mp when it is distant; one struck down by a
// monster pays through FallingOut. Heartless comes on top in every case, even when neither side
// dealt the blow.
Spoils SpoilsOf(const Enemy& fallen, bool byPlayer, bool byMonster) {
  SkillClaims claims;
  if (byPlayer && fallen.IsNearPlayer()) {
    claims.Claim(Skill::HpDrain, {.healPercent = 100, .resistPercent = 30});
    claims.Claim(Skill::HpDrain2, {.healPercent = 150, .resistPercent = 50});
  } else if (byPlayer) {
    claims.Claim(Skill::MpDrain, {.mp = 3});
    claims.Claim(Skill::MpDrain2, {.mp = 5});
  } else if (byMonster) {
    claims.Claim(Skill::FallingOut, {.healPercent = 50, .mp = 2});
  }
  if (!fallen.enemyData.IsNormal()) claims.Claim(Skill::Heartless, {.healPercent = 50});
  return claims.total;
}

void Restore(PlayerData& hero, Spoils spoils) {
  const bool wasHurt = hero.hp < hero.maxHp;
  // With HpHealing 4 and a bonus of 150 percent this gives 4 * 250 / 100 = 10 hp; without any
  // skill it still gives 4.
  hero.hp = std::min(hero.hp + hero.HpHealing() * (100 + spoils.healPercent) / 100, hero.maxHp);
  hero.mp = std::min(hero.mp + spoils.mp, hero.maxMp);
  if (spoils.resistPercent > 0) hero.RegainResist(spoils.resistPercent);
  // Announced only if this kill filled the hp, not when it was full before.
  if (wasHurt && hero.hp == hero.maxHp && hero.IsSkillValid(Skill::HpMax)) {
    Game().MessageSkillOn(Skill::HpMax);
  }
}

void SpreadStatuses(const Enemy& fallen) {
  const EnemyData& data = fallen.enemyData;
  if (data.IsNormal() || !Hero().IsSkillValid(Skill::Influence2)) return;
  const std::vector<Enemy*> neighbours = GameUtil::GetAroundEnemies(fallen, 1);
  // Leaves before the messages, so nothing is announced when there is nobody to infect.
  if (neighbours.empty()) return;

  BadStatusArray strengths;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    if (data.Has(status)) strengths[status] = Setting::CONTAGION_STRENGTH;
  }
  Game().MessageSkillOn(Skill::Influence2);
  Game().Message(data.name + "の状態異常が周囲に伝染した");
  for (Enemy* neighbour : neighbours) GameUtil::ChangeStatus(*neighbour, strengths);
}

bool BladeStopsTime(const Player& player) {
  const PlayerData& hero = player.playerData;
  // A time stop that is still running cannot be renewed by a kill.
  return Game().playersTurn && player.isSwordAttack && hero.stop <= 0 &&
         hero.currentShield.IsPlaceholder() && hero.IsSkillValid(Skill::Stop2);
}

}  // namespace

bool Enemy::Defeated(std::string_view message, bool healEnable, bool isDefeatByDamage,
                     bool isStopDamage) {
  if (IsAlive()) return false;
  // Stored damage is released outside the player's turn but still counts as the player's kill.
  const bool byPlayer = isStopDamage || Game().playersTurn;
  // Deaths that were not caused by damage are credited to no monster.
  const bool byMonster = !byPlayer && isDefeatByDamage;

  enemyData.hp = 0;
  turnEnd = true;
  Game().Message(Cat(Name(), message));
  RecordKill(enemyData);
  if (byMonster) Raise(Game().systemData.defeatedByNP);

  Player& player = ThePlayer();
  // A fallen player gets nothing, since the healing would otherwise bring them back to life.
  if (healEnable && Hero().hp > 0) {
    Restore(Hero(), SpoilsOf(*this, byPlayer, byMonster));
    SpreadStatuses(*this);
    if (BladeStopsTime(player)) player.isStop2 = true;
  }

  player.UpdateStatus();
  Game().boardScript.UpdateFov();
  Destroy(SECONDS_TO_VANISH);
  StartRoutine(FadeAway(SECONDS_TO_VANISH));
  return true;
}

}  // namespace kelvantor
