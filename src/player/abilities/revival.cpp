/*
 * Brings a fallen player back in two stages: StartRevival plays the cue, and FinishRevival, called
 * again each frame, waits for it to end before undoing the fall and using up the ring.
 */
#include "player/abilities/revival.h"

#include <vector>

#include "engine/game_manager.h"
#include "platform/strings.h"
#include "player/abilities/common.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr Cue TEARDROP{.trigger = "Teardrop", .sound = SE::Teardrop, .offset = {0, 0.2F}};

void StandUp(Player& player) {
  player.SnapTo(player.toXY);
  player.animator.enabled = true;
  player.UpdateEquipAnimater();
  player.isGameOver = false;
  // Cleared so that the next fall costs an LP again; Player::Fall charges nothing while this is
  // set.
  player.playerData.fallPaid = false;
}

void SpendRing(PlayerData& hero, const ItemData& ring) {
  hero.hp = 1;
  Game().Message(Cat(hero.Name(), "は", ring.Name(), "の効果で復活した"));
  hero.CureAll(false, Game());
  hero.CureResist();
  Game().Message(ring.Name() + "は砕け散った");
  // `ring` refers to an element of this very list, so erasing comes last, after its name has been
  // logged. The uid is copied because the elements shift during the erasure and `ring.uid` could
  // change midway.
  std::erase_if(hero.itemList, [uid = ring.uid](const ItemData& item) { return item.uid == uid; });
}

}  // namespace

void StartRevival(Player& player) { PlayCue(player, TEARDROP); }

bool FinishRevival(Player& player, const ItemData& ring) {
  if (!player.IsEffectEnd()) return false;
  StandUp(player);
  SpendRing(player.playerData, ring);
  // The turn of the fall skipped them.
  Game().RunTurnEndRules();
  Sound().ChangeBGM();
  Game().Message("　");
  Game().LogTurnNumber();
  return true;
}

}  // namespace kelvantor
