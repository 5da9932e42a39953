// Each attack wears down a resistance; the status takes hold when that drops below zero.

#include <algorithm>

#include "data/counts.h"
#include "data/setting.h"
#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "engine/sound_manager.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int SKILL_EXTRA_TURNS = 2;

std::string_view NameOf(BADSTATUS status) { return Setting::BADSTATUS_NAME[status]; }

// Why the status cannot even be tried on the target; empty when it can.
std::string Refusal(const CharacterData& target, BADSTATUS status, int strength) {
  if (target.badstatus[status].turn != 0) {
    return Cat(target.Name(), "はすでに", NameOf(status), "状態だった");
  }
  // Full resistance means immunity, unless the attempt by itself is at least as strong as full
  // resistance.
  if (target.maxResist[status] >= Setting::RESIST_MAX && strength < Setting::RESIST_MAX) {
    return Cat(target.Name(), "に", NameOf(status), "は効果がない");
  }
  if (Setting::BADSTATUS_STONE_CANCEL[status] && target.Stone()) {
    return Cat(target.Name(), "は", NameOf(BADSTATUS::Stone), "中のため", NameOf(status),
               "を受けなかった");
  }
  return {};
}

// Statuses that took hold earlier in the same call are ended as well. Their flags are lowered with
// them, or the callers would react to a status that is already gone.
void EndWhatStoneExcludes(CharacterData& target, BadStatusFlags& tookHold) {
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    if (!Setting::BADSTATUS_STONE_CANCEL[status] || target.badstatus[status].turn == 0) continue;
    target.badstatus[status].turn = 0;
    tookHold[status] = false;
    Game().Message(Cat(NameOf(BADSTATUS::Stone), "によって", target.Name(), "の", NameOf(status),
                       "状態が解除された"));
  }
}

BadStatusArray PastShield(const PlayerData& hero, BadStatusArray strengths) {
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    if (strengths[status] == 0) continue;
    // Strength 5 against a shield of 3 leaves 2. Stopping at zero matters: a negative rest would
    // later be subtracted and so raise the resistance.
    strengths[status] = std::max(strengths[status] - hero.deffenseStatus[status], 0);
    if (strengths[status] == 0) {
      Game().Message(Cat(hero.Name(), "は盾で", NameOf(status), "を完全に防御した"));
    }
  }
  return strengths;
}

// The neighbours get the same kinds of status, but at one fixed strength and not at the one that
// hit the player. They take the monsters' path, which spreads nothing further.
void SpreadToNeighbours(const Player& player, const BadStatusFlags& caught) {
  const std::vector<Enemy*> neighbours = GameUtil::GetAroundEnemies(player, 1);
  if (neighbours.empty()) return;
  BadStatusArray strengths;
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    if (caught[status]) strengths[status] = Setting::CONTAGION_STRENGTH;
  }
  Game().MessageSkillOn(Skill::Influence);
  Game().Message(Cat(player.playerData.name, "の状態異常が周囲に伝染した"));
  for (Enemy* enemy : neighbours) GameUtil::ChangeStatus(*enemy, strengths);
}

BadStatusArray OneAtRandom(int strength) {
  BadStatusArray strengths;
  // `at` needs an index below the size, so this counts on `Range` leaving out its upper end.
  strengths.at(Random::Range(0, strengths.size())) = strength;
  return strengths;
}

}  // namespace

// The player's and the monsters' versions both adjust the strengths and then come through here.
// Each non-zero strength is either refused with a message or taken off the resistance. From a
// resistance of 5, a strength of 5 leaves 0 and the status does not take hold, while 6 brings it
// on. The flags returned are those of the statuses that this call started and did not end again.
BadStatusFlags GameUtil::ChangeStatus(CharacterData& target, const BadStatusArray& changeStatus,
                                      const BadStatusArray& addTurn) {
  BadStatusFlags tookHold;
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    const int strength = changeStatus[status];
    if (strength == 0) continue;
    if (const std::string refusal = Refusal(target, status, strength); !refusal.empty()) {
      Game().Message(refusal);
      continue;
    }
    target.resist[status] -= strength;
    if (target.resist[status] >= 0) {
      Game().Message(Cat(target.Name(), "の", NameOf(status), "耐性が", strength, "減少した"));
      continue;
    }
    // The resistance starts from full again, so the next attempt has to wear it down anew.
    target.resist[status] = target.maxResist[status];
    // A base of 3 turns with 2 added is stored as 6. Zero stands for not having the status.
    target.badstatus[status].turn = Setting::BADSTATUS_TURN[status] + addTurn[status] + 1;
    Game().Message(Cat(target.Name(), "は", NameOf(status), "状態になった"));
    if (status == BADSTATUS::Stone) EndWhatStoneExcludes(target, tookHold);
    tookHold[status] = true;
  }
  if (CountTrue(tookHold) > 0) Sound().PlaySingle(SE::Status);
  return tookHold;
}

BadStatusFlags GameUtil::ChangeStatus(Player& player, const BadStatusArray& changeStatus,
                                      bool shieldEnable) {
  PlayerData& hero = player.playerData;
  if (hero.hp <= 0) return {};
  // A player already turned to stone gets no help from the shield.
  const bool shielded = shieldEnable && !hero.Stone();
  const BadStatusArray strengths = shielded ? PastShield(hero, changeStatus) : changeStatus;
  const BadStatusFlags tookHold = ChangeStatus(hero, strengths, {});

  for (const BADSTATUS status : Values<BADSTATUS>()) {
    const Skill skill = SkillOf(status);
    if (tookHold[status] && hero.IsSkillValid(skill)) Game().MessageSkillOn(skill);
  }
  if (CountTrue(tookHold) > 0 && hero.IsSkillValid(Skill::Influence)) {
    SpreadToNeighbours(player, tookHold);
  }
  // The view is recomputed at once and does not wait for the end of the turn.
  if (tookHold[BADSTATUS::Darkness]) Game().boardScript.UpdateFov();
  player.UpdateStatus();
  return tookHold;
}

BadStatusFlags GameUtil::ChangeStatus(Enemy& enemy, const BadStatusArray& changeStatus) {
  const Player& player = *Game().player;
  const PlayerData& hero = player.playerData;
  EnemyData& monster = enemy.enemyData;
  // While the player's `stop` holds a monster, no status can be given to it unless it is within 1
  // of the player.
  const bool heldOutOfReach = hero.stop > 0 && monster.stop && !IsAround(enemy, player, 1);
  if (!enemy.IsAlive() || heldOutOfReach) return {};

  BadStatusArray strengths = changeStatus;
  BadStatusArray addTurn;
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    int& strength = strengths[status];
    // Only an attempt already being made gains a point. Adding one to a zero would try a status
    // that the attack does not carry.
    if (hero.IsSkillValid(Skill::Sly)) strength = strength > 0 ? strength + 1 : 0;
    if (hero.IsSkillValid(SkillOf(status))) addTurn[status] = SKILL_EXTRA_TURNS;
  }
  const BadStatusFlags tookHold = ChangeStatus(monster, strengths, addTurn);
  if (CountTrue(tookHold) == 0) return tookHold;

  enemy.statusStun = true;
  // Catching a status ends a monster's invisibility, so the view has to be recomputed.
  if (monster.isInvisivle) {
    monster.isInvisivle = false;
    Game().boardScript.UpdateFov();
  }
  if (tookHold[BADSTATUS::Stone]) enemy.turnEnd = enemy.scapegoat = true;
  for (const BADSTATUS status : Values<BADSTATUS>()) {
    // Goes by the flags, so a status that stone ended within the same call is not counted.
    if (tookHold[status]) Raise(Game().systemData.badStatusCount[status]);
  }
  return tookHold;
}

BadStatusFlags GameUtil::RandomStatus(Player& player, int value, bool shieldEnable) {
  return ChangeStatus(player, OneAtRandom(value), shieldEnable);
}

BadStatusFlags GameUtil::RandomStatus(Enemy& enemy, int value) {
  return ChangeStatus(enemy, OneAtRandom(value));
}

}  // namespace kelvantor
