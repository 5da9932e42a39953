/*
 * Applies damage and healing to a monster, along with everything a blow sets off. LoseHp is the
 * centre: it amplifies the value, stores it during a time stop or deals it through Wound, and then
 * handles spores, death, splitting and turning in that order. Death itself is settled by Defeated.
 * PlayerCounter and MatangoCounter work the other way round and punish this monster for a blow it
 * has just struck.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "data/counts.h"
#include "data/setting.h"
#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr int CALAMITY_PERCENT = 150;
constexpr int FALLING_OUT_PERCENT_PER_INT = 10;

// These shields answer a blow with the bad status of a sword.
constexpr std::array<std::pair<Shield, Sword>, 4> COUNTER_SHIELDS{{
    {Shield::Fin, Sword::Mistilteinn},
    {Shield::Aigis, Sword::Gram},
    {Shield::Evalach, Sword::Lavateinn},
    {Shield::Achilles, Sword::Dainsleif},
}};

bool HasSpores(const EnemyData& data) {
  // Poison, stone or seal keeps the Matango family from puffing, but not the Mushroom elite.
  const bool isSubdued = data.Poison() || data.Stone() || data.Seal();
  return (data.IsFamily(Monster::Matango) && !isSubdued) || data.IsElite(Elite::Mushroom);
}

bool Splits(const EnemyData& data) {
  return (data.IsFamily(Monster::Smog) && data.IsNormal()) || data.IsElite(Elite::Poison) ||
         data.IsElite(Elite::Deffense);
}

bool Endures(const EnemyData& data) {
  const bool isTough = data.IsFamily(Monster::Gozuki) || data.IsElite(Elite::Power) ||
                       data.IsElite(Elite::Regenerate);
  // Doubling hp avoids a rounded half: with maxHp 15, 8 hp is enough and 7 is not, although 15 / 2
  // gives 7.
  return isTough && data.hp * 2 >= data.maxHp;
}

// The bonuses are added before they are applied. A scapegoat under Calamity, struck outside the
// player's turn with the skill valid and Int 3, takes 150 + 30 = 180 percent, so 50 becomes 90.
int Amplified(int damage, const Enemy& victim) {
  int percent = victim.enemyData.Calamity() ? CALAMITY_PERCENT : 100;
  if (victim.scapegoat && !Game().playersTurn && Hero().IsSkillValid(Skill::FallingOut)) {
    Game().MessageSkillOn(Skill::FallingOut);
    percent += FALLING_OUT_PERCENT_PER_INT * Hero().memoir.status[STATUS::Int];
  }
  return damage * percent / 100;
}

void Wound(EnemyData& data, int damage) {
  // A blow reveals a hidden monster, and the field of view is worked out again only if it was
  // hidden.
  if (std::exchange(data.isInvisivle, false)) Game().boardScript.UpdateFov();
  Game().Message(Cat(data.Name(), "は", damage, "のダメージを受けた"));
  Game().systemData.maxDamage = std::max(Game().systemData.maxDamage, damage);
  Sound().PlaySingle(SE::Hit);

  // Only a deadly blow is softened, and it leaves 1 hp. That is below half for a maxHp of 3 or
  // more, so the next deadly blow kills.
  if (damage >= data.hp && Endures(data)) {
    data.hp = 1;
    Game().Message(data.Name() + "は死の寸前で踏みとどまった");
  } else {
    // May drop below zero; Defeated sets it back to 0.
    data.hp -= damage;
  }
}

// Shows the cloud over whoever struck the mushroom, and returns the spores' strength.
int PuffSpores(const Enemy& mushroom, const MovingObject& striker) {
  Game().Message(mushroom.Name() + "から胞子が噴き出した");
  mushroom.effect->spriteRenderer.color = TintForPlayer();
  mushroom.PlayEffect("Spore", striker.position);
  Sound().PlaySingle(SE::Spore);
  // The rank is an offset from Special::Mushroom, so the settings of the higher ranks must follow
  // it without gaps.
  return Setting::specialSettings[Offset(Special::Mushroom, mushroom.enemyData.FamilyRank())].value;
}

void InfectMonster(Enemy& victim, int strength) {
  // The medal needs at least one status to have taken hold.
  if (GameUtil::CountTrue(GameUtil::RandomStatus(victim, strength)) > 0) {
    GameUtil::AddMedal(Medal::Mushroom);
  }
}

void SporesOnPlayer(const Enemy& mushroom) {
  Player& player = ThePlayer();
  const int strength = PuffSpores(mushroom, player);
  // With Svalin the player is spared and the spores go to the monsters around the player, except
  // the mushroom itself.
  if (!Hero().IsShieldEquip(Shield::Svalin)) {
    GameUtil::RandomStatus(player, strength, /*shieldEnable=*/false);
    return;
  }
  Game().Message(Hero().Name() + "は盾の効果で胞子を周囲に拡散させた");
  for (Enemy* other : GameUtil::GetAroundEnemies(player, 1)) {
    if (other != &mushroom) InfectMonster(*other, strength);
  }
}

}  // namespace

void Enemy::LoseHp(int value, bool mushroom, bool wisp) {
  if (!IsAlive()) return;

  // What was stored during a time stop has been amplified already, and is the player's blow.
  const bool isRelease = value == 0 && !Game().playersTurn && enemyData.stopDamage > 0;
  if (!isRelease) value = Amplified(value, *this);
  // Damage to a stopped monster out of the player's reach is only added up. Blows of 20 and 30
  // leave hp alone and store 50, which a later LoseHp(0) outside the player's turn deals in one
  // go.
  if (enemyData.stop && Hero().stop > 0 && !IsNearPlayer()) {
    Raise(enemyData.stopDamage, value);
    return;
  }
  // A blow that gets through on the player's turn wakes the monster and gives its turn back.
  if (enemyData.stop && Game().playersTurn) {
    enemyData.stop = false;
    turnEnd = false;
  }

  isDamaged = true;
  // Taking the store and clearing it in one step keeps it from being dealt twice; the sum stops at
  // the limit instead of overflowing.
  value = SaturatingAdd(value, std::exchange(enemyData.stopDamage, 0));
  Wound(enemyData, value);
  UpdateStatus();
  DisplayDamage(value);

  // Comes before Defeated, so a mushroom killed by the blow still puffs.
  if (mushroom && HasSpores(enemyData) && IsNearPlayer()) SporesOnPlayer(*this);
  if (Defeated("は倒れた", /*healEnable=*/true, /*isDefeatByDamage=*/true, isRelease)) return;

  damageFlash = FLASH_FRAMES;
  // Only survivors get here, so a dead monster neither splits nor turns to face the player.
  if (wisp && Splits(enemyData)) Split();
  if (Game().playersTurn && !enemyData.Stone() && !enemyData.Darkness()) {
    SetDirection(ThePlayer().toXY - toXY);
  }
}

void Enemy::HealHp(int value) {
  if (!IsAlive()) return;
  // Healing stops at maxHp: 20 points at 45 of 50 restore 5, and the message shows 5.
  const int gain = std::min(value, enemyData.maxHp - enemyData.hp);
  enemyData.hp += gain;
  Game().Message(Cat(Name(), "のＨＰが", gain, "回復した"));
  UpdateStatus();
}

void Enemy::PlayerCounter() {
  for (const auto& [shield, sword] : COUNTER_SHIELDS) {
    if (!Hero().IsShieldEquip(shield)) continue;
    GameUtil::ChangeStatus(*this, Setting::swordSettings[sword].Bonus2());
    // Only the first matching shield in the table answers.
    return;
  }
}

// Here this monster is the striker and the argument is the mushroom it struck; a blow from further
// off brings no spores.
void Enemy::MatangoCounter(const Enemy& enemy) {
  if (HasSpores(enemy.enemyData) && GameUtil::IsAround(*this, enemy, 1)) {
    InfectMonster(*this, PuffSpores(enemy, *this));
  }
}

// The copy is not listed yet, so the blast that made it cannot hit it too.
void Enemy::Split() {
  const bool alone = !GameUtil::IsVacant(toXY) && !GameUtil::IsShared(toXY);
  // A monster inside a wall or sharing its cell does not split.
  if (GameUtil::IsInWall(toXY) || !alone) return;
  const std::vector<Cell> steps = FreeStepsFrom(toXY);
  if (steps.empty()) return;

  Enemy& copy = Beget(toXY + Random::Pick(steps), direction);
  // Hp is copied, not divided: a monster left with 10 hp becomes two with 10 each.
  copy.enemyData.hp = enemyData.hp;
  copy.enemyData.badstatus = enemyData.badstatus;
  copy.enemyData.resist = enemyData.resist;
  copy.enemyData.isInvisivle = false;
  copy.statusStun = statusStun;
  // The copy cannot act in a turn that the original has already spent.
  copy.turnEnd = turnEnd;

  Sound().PlaySingle(SE::Split);
  Game().Message(Name() + "は分裂した");
  Game().boardScript.UpdateFov();
}

}  // namespace kelvantor
