#include <algorithm>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// Floor turns count from 0, and are shown from 1.
constexpr int FIRST_DRAINING_TURN = Setting::HPLOSE_TURN - 1;
constexpr int DRAINED_HP = 10;

// Percent of the maximum resistance regained a turn, and what each skill adds to it.
constexpr int RESIST_REGAIN = 20;
constexpr int RESIST_SKILL_REGAIN = 10;
constexpr int RESIST2_SKILL_REGAIN = 20;

// The turns in which poison takes all of the maximum HP.
constexpr int LETHAL_DOSES = 5;
constexpr int LETHAL_DOSES_WITH_SKILL = 10;

// Below 0, `sneak` counts the quiet turns that lead to sneaking again.
constexpr int QUIET_TURNS_TO_SNEAK = 2;
constexpr int REGAINED_SNEAK_TURNS = 3;

constexpr int STOP_TURNS_AFTER_KILL = 3;
constexpr int STOP_TURNS_WHEN_SURROUNDED = 2;
constexpr int SURROUNDING_MONSTERS = 3;

int CountNeighbours(const Player& player) {
  return static_cast<int>(GameUtil::GetAroundEnemies(player, 1).size());
}

// Logs how long an effect has left, or that it is over.
void LogTurnsLeft(std::string_view effect, int turns) {
  Game().Message(turns > 0 ? Cat(effect, "中（残り", turns, "ターン）")
                           : Cat(effect, "が解除された"));
}

// False when the HP has run out, which `how` then tells.
bool Survives(PlayerData& data, std::string_view how) {
  if (data.hp > 0) return true;
  data.hp = 0;
  Game().Message(Cat(data.Name(), how));
  return false;
}

bool RegenerateOrDrain(PlayerData& data) {
  const int turn = Game().floorData.turn;
  if (turn == FIRST_DRAINING_TURN) Game().Message(Cat(data.Name(), "のＨＰが減少し始めた"));
  if (data.Poison() || data.Stone()) return true;

  const bool wasHurt = data.hp < data.maxHp;
  data.hp += turn < FIRST_DRAINING_TURN ? data.HpHealing() : -DRAINED_HP;
  if (data.hp > data.maxHp) {
    data.hp = data.maxHp;
    if (wasHurt && data.IsSkillValid(Skill::HpMax)) Game().MessageSkillOn(Skill::HpMax);
  }
  return Survives(data, "は機能停止した");
}

void CountDownBadStatuses(PlayerData& data) {
  for (BADSTATUS status : Values<BADSTATUS>()) {
    int& turn = data.badstatus[status].turn;
    if (turn == 1) {
      Game().Message(Cat(data.Name(), "は", Setting::BADSTATUS_NAME[status], "状態から回復した"));
    }
    turn = std::max(turn - 1, 0);
  }
}

void RegenerateResistances(PlayerData& data) {
  int percent = RESIST_REGAIN;
  if (data.IsSkillValid(Skill::Resist)) percent += RESIST_SKILL_REGAIN;
  if (data.IsSkillValid(Skill::Resist2)) percent += RESIST2_SKILL_REGAIN;
  data.RegainResist(percent);
}

void AdvanceSneaking(Player& player) {
  PlayerData& data = player.playerData;
  if (data.sneak > 0) {
    data.sneak = data.IsNormal() ? data.sneak - 1 : 0;
    LogTurnsLeft("隠密状態", data.sneak);
    return;
  }
  const bool isQuiet = data.IsSkillValid(Skill::Sneak2) && data.IsNormal() && data.stop == 0 &&
                       !player.isStop2 && CountNeighbours(player) == 0;
  if (!isQuiet || data.sneak == PlayerData::SNEAK_BROKEN) data.sneak = 0;
  // At or past the mark, since a save may hold a count from further back than play leaves one.
  if (isQuiet && --data.sneak <= -QUIET_TURNS_TO_SNEAK) {
    Game().MessageSkillOn(Skill::Sneak2);
    data.sneak = REGAINED_SNEAK_TURNS;
    LogTurnsLeft("隠密状態", data.sneak);
  }
}

void AdvanceTimeStop(Player& player) {
  PlayerData& data = player.playerData;
  const auto stopTime = [&data](Skill skill, int turns) {
    if (!data.IsSkillValid(skill)) return;
    Game().MessageSkillOn(skill);
    data.stop = turns;
    Game().EnemiesStop();
    Game().UpdateEnemiesStatus();
  };
  if (player.isStop2) stopTime(Skill::Stop2, STOP_TURNS_AFTER_KILL);
  if (data.stop <= 1 && data.sneak <= 0 && CountNeighbours(player) >= SURROUNDING_MONSTERS) {
    stopTime(Skill::Stop, STOP_TURNS_WHEN_SURROUNDED);
  }
  if (data.stop > 0) LogTurnsLeft("時間停止", --data.stop);
}

void CountDownEffects(PlayerData& data) {
  if (data.step > 0) --data.step;
  data.peace = 0;
  data.useResist = 0;
  if (data.potion > 0 && --data.potion == 0) Game().Message("薬が使用可能になった");
}

bool SufferPoison(PlayerData& data) {
  if (!data.Poison()) return true;
  const int doses = data.IsSkillValid(Skill::Poison) ? LETHAL_DOSES_WITH_SKILL : LETHAL_DOSES;
  data.hp -= std::max((data.maxHp + doses - 1) / doses, 1);
  return Survives(data, "は毒で倒れた");
}

}  // namespace

// The order matters: each rule sees what those before it have done.
bool Player::TurnEnd() {
  effect->spriteRenderer.color = WHITE;
  SetDirection(direction);
  if (playerData.hp < 1) {
    playerData.hp = 0;
    return false;
  }
  SnapTo(toXY);

  if (!RegenerateOrDrain(playerData)) return false;
  CountDownBadStatuses(playerData);
  RegenerateResistances(playerData);
  if (Game().floorData.turn == Setting::LAST_FAST_BREAK_TURN &&
      playerData.IsSkillValid(Skill::FastBreak)) {
    Game().MessageSkillOff(Skill::FastBreak);
  }
  AdvanceSneaking(*this);
  AdvanceTimeStop(*this);
  isSwordAttack = false;
  isStop2 = false;
  CountDownEffects(playerData);
  if (!SufferPoison(playerData)) return false;

  if (playerData.Stone()) {
    myTurn = false;
    Game().Message(Cat(playerData.Name(), "は石化していて動けない"));
  }
  return true;
}

}  // namespace kelvantor
