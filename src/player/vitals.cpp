/*
 * Changes the player's HP and MP and logs the result. LoseHp and HealHp hand a negative value to
 * each other with its sign turned, so the other gets a positive amount and does not hand it back;
 * zero does nothing. Falling to 0 HP is only recorded and logged here: RunFrame acts on it during
 * the player's turn.
 */
#include <algorithm>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

int UnderCalamity(const PlayerData& data, int damage) {
  if (!data.Calamity()) return damage;
  // Integer division drops the half: 5 damage becomes 7 with the skill and 10 without it.
  return data.IsSkillValid(Skill::Calamity) ? damage * 3 / 2 : damage * 2;
}

void RevealNeighbours(const Player& player) {
  for (Enemy* enemy : Game().enemies.Around(player.toXY, 1)) {
    if (!enemy->enemyData.isInvisivle) continue;
    enemy->enemyData.isInvisivle = false;
    Game().Message(Cat("盾の効果で", enemy->Name(), "は姿を現した"));
    GameUtil::AddMedal(Medal::Search);
  }
}

void FaceAttacker(Player& player) {
  const Enemy* attacker = Game().attakingEnemy;
  if (!attacker || attacker->enemyData.isInvisivle) return;
  if (player.playerData.Stone() || player.playerData.Darkness()) return;
  if (GameUtil::IsAround(player, *attacker, 1)) player.SetDirection(attacker->toXY - player.toXY);
}

// Adds as much of `value` as there is room for, logs it and returns it.
int Restore(const PlayerData& data, std::string_view label, int& points, int most, int value) {
  // At 90 of 100 points, a value of 30 gains 10. At full points the gain is 0, and is still
  // logged.
  const int gained = std::min(value, most - points);
  points += gained;
  Game().Message(Cat(data.Name(), "の", label, "が", gained, "回復した"));
  return gained;
}

}  // namespace

void Player::LoseHp(int value) {
  value = UnderCalamity(playerData, value);
  if (value <= 0) {
    if (value < 0) HealHp(-value);
    return;
  }
  // Compares with the HP before the loss: at 5 HP, 5 damage starts the flash and 6 does not.
  if (value <= playerData.hp) damageFlash = FLASH_FRAMES;
  playerData.hp = std::max(playerData.hp - value, 0);
  Game().Message(Cat(playerData.Name(), "は", value, "のダメージを受けた"));
  Sound().PlaySingle(SE::Damage);
  // Has to come before FaceAttacker, which ignores an invisible attacker: one revealed here can be
  // faced at once.
  if (playerData.IsShieldEquip(Shield::Ochain)) RevealNeighbours(*this);

  if (playerData.hp == 0) {
    Game().Message(Cat(playerData.Name(), "は倒れた"));
  } else if (Game().configData.turnAround) {
    FaceAttacker(*this);
  }
  UpdateStatus();
  Game().boardScript.UpdateFov();
}

void Player::HealHp(int value) {
  if (value <= 0) {
    if (value < 0) LoseHp(-value);
    return;
  }
  const int gained = Restore(playerData, Setting::HP, playerData.hp, playerData.maxHp, value);
  if (gained > 0 && playerData.hp == playerData.maxHp && playerData.IsSkillValid(Skill::HpMax)) {
    Game().MessageSkillOn(Skill::HpMax);
  }
}

void Player::HealMp(int value) {
  if (value > 0) Restore(playerData, Setting::MP, playerData.mp, playerData.maxMp, value);
}

}  // namespace kelvantor
