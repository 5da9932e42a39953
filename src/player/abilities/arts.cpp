#include "player/abilities/arts.h"

#include <array>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "player/abilities/arts_common.h"
#include "player/abilities/common.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// The slayer arts. `price` is the tribe, and `num` is 1 when the monster ahead belongs to it.

void StartSlayer(Player& player, ItemData& art) {
  player.targetEnemy = GameUtil::GetEnemy(CellAhead(player));
  const bool slays =
      player.targetEnemy != nullptr && Index(player.targetEnemy->enemyData.type) == art.price;
  art.num = slays ? 1 : 0;
  if (!slays) {
    player.ArtsAttack(0);
    return;
  }
  PlayCue(player, {.trigger = "Light", .sound = SE::Revival, .ahead = 1, .offset = {0, -0.3F}});
  LungeInPlace(player, {.reach = 0.3F, .speed = 50, .pause = 0.8F});
}

bool FinishSlayer(Player& player, ItemData& art) {
  if (art.num == 0) return true;
  if (!player.IsEffectEnd()) return false;
  Sound().PlaySingle(SE::Hit);
  ArtHit(player, art, *player.targetEnemy, 1);
  return true;
}

// The repeated strikes. `price` is the strikes left, counting the one under way, and `num` is how
// many have found a monster.

int Dex(const Player& player) { return player.playerData.memoir.status[STATUS::Dex]; }

// Each strike that lands makes the next one stronger.
void StrikeWithMomentum(Player& player, ItemData& art, int count) {
  if (!GameUtil::IsVacant(CellAhead(player))) ++art.num;
  player.ArtsAttack(count);
}

void StrikeAhead(Player& player, ItemData& /*art*/) { player.ArtsAttack(0); }

void StrikeAtRandom(Player& player, ItemData& art) { player.ArtsDance(art.num); }

void StrikeClockwise(Player& player, ItemData& art) {
  player.SetDirection(player.direction.Clockwise());
  StrikeWithMomentum(player, art, art.num);
}

// Two strikes. Dex gives the chance of a third and, once that is certain, of a fourth.
void StartDouble(Player& player, ItemData& art) {
  const int dex = Dex(player);
  art.price = 2;
  if (GameUtil::TrueOrFalse(dex * 15 + 10)) ++art.price;
  if (dex > 6 && GameUtil::TrueOrFalse((dex - 6) * 25)) ++art.price;
  StrikeAhead(player, art);
}

void StartDance(Player& player, ItemData& art) {
  art.price = Dex(player) + 5;
  art.num = 0;
  StrikeAtRandom(player, art);
}

void StartClock(Player& player, ItemData& art) {
  art.price = Dex(player) / 2 + 3;
  art.num = 0;
  StrikeWithMomentum(player, art, 0);
}

template <auto NextStrike>
bool Repeat(Player& player, ItemData& art) {
  if (--art.price <= 0) return true;
  NextStrike(player, art);
  return false;
}

// The arts with which the player afflicts itself. `price` is the bad status.

constexpr int IRRESISTIBLE = Setting::RESIST_MAX + 1;

void StartForcedStatus(Player& player, ItemData& /*art*/) { PlayCue(player, AURA); }

bool FinishForcedStatus(Player& player, ItemData& art) {
  if (!player.IsEffectEnd()) return false;
  const auto status = FromIndex<BADSTATUS>(art.price);
  BadStatusArray strengths;
  strengths[status] = IRRESISTIBLE;
  const BadStatusFlags tookHold = GameUtil::ChangeStatus(player, strengths, false);
  // The present turn is still to be played, so it counts as the first.
  if (tookHold[status]) --player.playerData.badstatus[status].turn;
  if (status != BADSTATUS::Stone) player.myTurn = true;
  player.UpdateStatus();
  Game().boardScript.UpdateFov();
  return true;
}

struct Technique {
  Arts first{};
  Arts last = first;
  void (*start)(Player&, ItemData&) = nullptr;
  bool (*finish)(Player&, ItemData&) = nullptr;  // none when the start does it all
};

// clang-format off
constexpr auto TECHNIQUES = std::to_array<Technique>({
    {.first = Arts::Three, .last = Arts::Thunder3, .start = StartStrike, .finish = FinishStrike},
    {.first = Arts::ThroughForward, .last = Arts::ThroughLeft, .start = StartDash,
     .finish = FinishDash},
    {.first = Arts::Back, .start = StartBack},
    {.first = Arts::Step, .start = StartStep},
    {.first = Arts::Forward, .start = StartForward},
    {.first = Arts::Forward3, .start = StartForward3, .finish = FinishForward3},
    {.first = Arts::HeadBreak, .start = StartHeadBreak},
    {.first = Arts::Throw, .start = StartThrow, .finish = FinishThrow},
    {.first = Arts::Change, .start = StartChange, .finish = FinishChange},
    {.first = Arts::Tumble, .start = StartStrike, .finish = FinishStrike},
    {.first = Arts::Double, .start = StartDouble, .finish = Repeat<StrikeAhead>},
    {.first = Arts::Dance, .start = StartDance, .finish = Repeat<StrikeAtRandom>},
    {.first = Arts::Clock, .start = StartClock, .finish = Repeat<StrikeClockwise>},
    {.first = Arts::Power, .last = Arts::MpLow, .start = StartStrike, .finish = FinishStrike},
    {.first = Arts::Plant, .last = Arts::Fairy, .start = StartSlayer, .finish = FinishSlayer},
    {.first = Arts::Poison, .last = Arts::CalamityAround, .start = StartStrike,
     .finish = FinishStrike},
    {.first = Arts::ForcePoison, .last = Arts::ForceCalamity, .start = StartForcedStatus,
     .finish = FinishForcedStatus},
});
// clang-format on

}  // namespace

void Player::ArtsDance(int value) {
  RandomDirChange();
  StrikeWithMomentum(*this, *useItem, value);
}

void StartArt(Player& player, ItemData& art) { RowOf(TECHNIQUES, art).start(player, art); }

bool FinishArt(Player& player, ItemData& art) {
  const auto finish = RowOf(TECHNIQUES, art).finish;
  return finish == nullptr || finish(player, art);
}

}  // namespace kelvantor
