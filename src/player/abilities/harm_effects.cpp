/*
 * Turns the use of a scroll, wand or spell into damage or bad statuses. An effect here only picks
 * its victims, from `targetEnemy`, the cells ahead or the surroundings, and hands them to Hit or
 * Afflict. Those take their figures from OffenseOf and StrengthsOf, where a spell is worked out by
 * the caster's data and an item by its own record plus ItemBonus. Finding nobody is no error: the
 * target effects return on null, and the others pass on an empty list.
 */
#include <vector>

#include "enemies/enemy.h"
#include "engine/game_util.h"
#include "player/abilities/common.h"
#include "player/abilities/effects.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// What the reader's mind adds to a scroll. A wand is the same in every hand.
int ItemBonus(const PlayerData& hero, const ItemData& item) {
  if (item.type != ITEM_TYPE::Scroll) return 0;
  return hero.memoir.status[STATUS::Min] * item.Bonus()[STATUS::Min];
}

AttrArray OffenseOf(const PlayerData& hero, const ItemData& source) {
  if (source.type == ITEM_TYPE::Magic) return hero.GetMagicOffense(source);
  return AttackOf(source.GetAttackAttr(), source.GetBasisAttackPower() + ItemBonus(hero, source));
}

BadStatusArray StrengthsOf(const PlayerData& hero, const ItemData& source) {
  if (source.type == ITEM_TYPE::Magic) return hero.GetMagicStatus(source);
  BadStatusArray strengths = source.Bonus2();
  for (int& strength : strengths) {
    // Only statuses the item already inflicts grow with the reader's mind; a zero stays zero, so a
    // scroll never gains a new one. With a bonus of 6, strengths of 20 and 0 become 26 and 0.
    if (strength > 0) strength += ItemBonus(hero, source);
  }
  return strengths;
}

void Hit(Player& player, const ItemData& source, const std::vector<Enemy*>& victims) {
  // Damage is worked out anew for each victim, whereas Afflict uses one set of strengths for them
  // all.
  for (Enemy* enemy : victims) enemy->LoseHp(DamageTo(player, *enemy, source));
}

void Afflict(const Player& player, const ItemData& source, const std::vector<Enemy*>& victims) {
  const BadStatusArray strengths = StrengthsOf(player.playerData, source);
  for (Enemy* enemy : victims) GameUtil::ChangeStatus(*enemy, strengths);
}

}  // namespace

int DamageTo(Player& player, const Enemy& enemy, const ItemData& source) {
  // The shove of this one wand counts as a blow with the weapon.
  const bool swordEnable = source.Is(Wand::Rejection);
  return GameUtil::CalcDamage(player, enemy, OffenseOf(player.playerData, source), swordEnable);
}

void HitTarget(Player& player, const ItemData& source) {
  if (player.targetEnemy != nullptr) Hit(player, source, {player.targetEnemy});
}

void HitLine(Player& player, const ItemData& source) {
  std::vector<Cell> line;
  for (int steps = 1; steps <= LONG_REACH; ++steps) line.push_back(CellAhead(player, steps));
  Hit(player, source, MonstersOn(line));
}

void HitFront(Player& player, const ItemData& source) {
  Hit(player, source, MonstersOn({CellAhead(player)}));
}

void HitSquare(Player& player, const ItemData& source) {
  // The center is two cells ahead so that the near edge touches the player without covering the
  // player's own cell. From (4,4) facing (1,0) the center is (6,4), and the square spans 5 to 7 by
  // 3 to 5.
  const Cell center = CellAhead(player, 2);
  std::vector<Cell> square{center};
  for (Cell step : AROUND) square.push_back(center + step);
  Hit(player, source, MonstersOn(square));
}

void HitAdjacent(Player& player, const ItemData& source) {
  Hit(player, source, GameUtil::GetAroundEnemies(player, 1));
}

void HitArea(Player& player, const ItemData& source) {
  Hit(player, source, GameUtil::GetAroundEnemies(player, AREA_REACH));
}

void AfflictTarget(Player& player, const ItemData& source) {
  if (player.targetEnemy != nullptr) Afflict(player, source, {player.targetEnemy});
}

void AfflictArea(Player& player, const ItemData& source) {
  Afflict(player, source, GameUtil::GetAroundEnemies(player, AREA_REACH));
}

}  // namespace kelvantor
