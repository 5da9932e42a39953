/*
 * Holds the effects that help the player: finding hidden monsters, calming or stopping them,
 * sneaking, healing and raising resistances. Several work by setting a counter or flag in
 * `playerData` for other code to read, while healing and revealing act on the monsters nearby as
 * well. Spell strength comes from PowerOf. StartSneaking and StopTime also serve potions.
 */
#include <algorithm>

#include "data/setting.h"
#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/abilities/effects.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// Both count the end of the present turn.
constexpr int SNEAK_TURNS = 6;
constexpr int STOP_TURNS = 4;

int PowerOf(const PlayerData& hero, const ItemData& spell) {
  return hero.memoir.GetMagicPower(spell, &hero);
}

}  // namespace

void RevealHidden(Player& player, const ItemData& /*source*/) {
  bool found = false;
  for (Enemy* enemy : GameUtil::GetAroundEnemies(player, AREA_REACH)) {
    EnemyData& monster = enemy->enemyData;
    if (!monster.isInvisivle) continue;
    monster.isInvisivle = false;
    // Discovery costs half the hit points but never kills: 7 becomes 3, and 1 stays 1 where the
    // halving alone would give 0.
    monster.hp = std::max(monster.hp / 2, 1);
    enemy->turnEnd = true;
    Game().Message(monster.Name() + "を発見した");
    found = true;
  }
  if (found) {
    // Awarded once per use, however many monsters were found.
    GameUtil::AddMedal(Medal::Search);
  } else {
    Game().Message(Cat("周囲", AREA_REACH, "マス以内に隠れた魔物はいなかった"));
  }
  Sound().PlaySingle(SE::Found);
}

void CalmMonsters(Player& player, const ItemData& /*source*/) {
  player.playerData.peace = 1;
  Sound().PlaySingle(SE::Found);
  Game().Message("魔物の敵意を一瞬だけ逸らした");
}

void StartSneaking(Player& player, const ItemData& /*source*/) {
  player.playerData.sneak = SNEAK_TURNS;
  Game().Message(player.playerData.name + "は隠密状態になった");
}

void StopTime(Player& player, const ItemData& /*source*/) {
  player.playerData.stop = STOP_TURNS;
  Game().Message(player.playerData.name + "の周囲を除く空間の時間が止まった");
  Game().EnemiesStop();
  Game().UpdateEnemiesStatus();
}

void Heal(Player& player, const ItemData& source) {
  const int power = PowerOf(player.playerData, source);
  player.HealHp(power);
  for (Enemy* enemy : GameUtil::GetAroundEnemies(player, 1)) {
    // The power that heals the player harms adjacent ghosts by the same amount; other monsters are
    // left alone.
    if (enemy->enemyData.type != MONSTER_TYPE::Ghost) continue;
    enemy->LoseHp(power);
    if (!enemy->IsAlive()) GameUtil::AddMedal(Medal::BadHeal);
  }
}

void Resist(Player& player, const ItemData& source) {
  PlayerData& hero = player.playerData;
  const int power = PowerOf(hero, source);
  const auto [first, second] = StatusesResistedBy(source);
  // CheckSpell refuses any resistance spell while this is set, which keeps them from being cast
  // back to back.
  hero.useResist = 1;
  for (BADSTATUS status : {first, second}) {
    hero.CureStatus(status, false, Game());
    RaiseResist(hero, status, power);
  }
  Game().Message(Cat(Setting::BADSTATUS_NAME[first], "・", Setting::BADSTATUS_NAME[second],
                     "耐性が", power, "増加した"));
  player.UpdateStatus();
}

std::array<BADSTATUS, 2> StatusesResistedBy(const ItemData& spell) {
  if (spell.Is(Magic::PoiStoResist)) return {BADSTATUS::Poison, BADSTATUS::Stone};
  if (spell.Is(Magic::DarSeaResist)) return {BADSTATUS::Darkness, BADSTATUS::Seal};
  // The fallback stands for the remaining resistance spell. Any other item would get this pair
  // too, so callers must pass a resistance spell, as SpendsTurn does by checking first.
  return {BADSTATUS::Confusion, BADSTATUS::Calamity};
}

void RaiseResist(CharacterData& character, BADSTATUS status, int amount) {
  // The sum is cut off at RESIST_MAX, so repeated raises cannot pile up beyond it.
  character.resist[status] = std::min(character.resist[status] + amount, Setting::RESIST_MAX);
}

}  // namespace kelvantor
