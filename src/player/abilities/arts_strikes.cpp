/*
 * Plays and lands the arts that hit from where the player stands, driven by the table STRIKES.
 * StartStrike finds the art's row, shows its cue and starts its lunge. FinishStrike looks the row
 * up again, holds back while a cue that is not an arrow is playing, then gathers the monsters in
 * the row's area and passes a Blow for each to the row's landing function. Targets are therefore
 * picked at landing, not at the start. PlayCrescent and InCrescent also serve an art that steps
 * forward first.
 */
#include <array>
#include <utility>

#include "enemies/enemy.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "player/abilities/arts_common.h"
#include "player/abilities/common.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int CONNECT_PERCENT = 70;

// One monster's share of a strike.
struct Blow {
  int Damage(int count = 0) const { return ArtDamage(player, art, enemy, count); }
  void Hit(int count = 0) const { ArtHit(player, art, enemy, count); }
  // The monster neither sheds spores nor splits.
  void HitCleanly(int damage) const {
    enemy.LoseHp(damage, false, false);
    GameUtil::ChangeStatus(enemy, player.playerData.offenseStatus);
  }
  // An afflicted monster cannot evade, nor can one that the player has crept up on.
  bool Connects() const {
    // The roll comes first, so chance is drawn even when a bad status or a broken sneak would
    // decide it alone. Without either of those, the blow fails 30 times in 100.
    return GameUtil::TrueOrFalse(CONNECT_PERCENT) || !enemy.enemyData.IsNormal() ||
           player.playerData.sneak == PlayerData::SNEAK_BROKEN;
  }

  Player& player;
  const ItemData& art;
  Enemy& enemy;
  int targets;               // of the whole strike
  BadStatusArray strengths;  // the weapon's, as the strike began to land
};

int ExtraPower(const Blow& blow) {
  const PlayerData& hero = blow.player.playerData;
  return hero.memoir.GetArtsExtraPower(blow.art, &hero);
}

void Plain(const Blow& blow) { blow.Hit(); }

// The monster's state is read before the hit, so a status that this hit inflicts does not raise
// its own damage.
void HarderOnAfflicted(const Blow& blow) { blow.Hit(blow.enemy.enemyData.IsNormal() ? 0 : 1); }

void HarderThroughTwo(const Blow& blow) { blow.Hit(blow.targets > 1 ? 1 : 0); }

void Unbalancing(const Blow& blow) {
  blow.Hit();
  // Checked after the hit: a dead monster costs no roll, and a bad status left by this hit makes
  // the stagger certain.
  if (!blow.enemy.IsAlive() || !blow.Connects()) return;
  Stagger(blow.enemy);
  Sound().PlaySingle(SE::Status);
  Game().Message(Cat(blow.enemy.Name(), "は体勢を完全に崩されて行動できなくなった"));
}

void Reckless(const Blow& blow) {
  if (blow.Connects()) {
    blow.Hit(1);
    return;
  }
  Sound().PlaySingle(SE::MissHit);
  Game().Message(Cat(blow.player.playerData.Name(), "の攻撃は外れた"));
}

void HealingOnKill(const Blow& blow) {
  blow.HitCleanly(blow.Damage());
  const PlayerData& hero = blow.player.playerData;
  if (!blow.enemy.IsAlive() && hero.hp != hero.maxHp) blow.player.HealHp(ExtraPower(blow));
}

void CuringOnKill(const Blow& blow) {
  PlayerData& hero = blow.player.playerData;
  // The player's own ailment adds the extra power, so it has to be read before the cure below.
  blow.HitCleanly(blow.Damage(hero.IsNormal() ? 0 : 1));
  if (blow.enemy.IsAlive()) return;
  hero.CureAll(true, Game());
  hero.CureResist();
  Game().Message("全耐性が最大値まで回復した");
}

void IgnoringDefence(const Blow& blow) {
  // Defence is blanked just while the damage is worked out and put back before the hit, so
  // whatever the hit sets off sees the monster's own values.
  const AttrArray deffense = std::exchange(blow.enemy.enemyData.deffense, {});
  const int damage = blow.Damage();
  blow.enemy.enemyData.deffense = deffense;
  blow.HitCleanly(damage);
}

// The extra power goes into the bad status in the art's `price` instead of into the damage.
void Afflicting(const Blow& blow) {
  // A fresh copy for each monster keeps the extra from piling up: with a strength of 10 and an
  // extra of 5, three monsters in the ring each face 15, not 15, 20 and 25.
  BadStatusArray strengths = blow.strengths;
  strengths.at(blow.art.price) += ExtraPower(blow);
  blow.enemy.LoseHp(blow.Damage());
  GameUtil::ChangeStatus(blow.enemy, strengths);
}

enum class Area { Front, TwoAhead, Crescent, Ring };

std::vector<Enemy*> InLine(const Player& player, int length) {
  std::vector<Enemy*> found;
  // Nearest first. An empty cell is skipped rather than ending the search, so a monster two cells
  // off is hit with nobody between.
  for (int steps = 1; steps <= length; ++steps) {
    if (Enemy* enemy = GameUtil::GetEnemy(CellAhead(player, steps))) found.push_back(enemy);
  }
  return found;
}

std::vector<Enemy*> Targets(const Player& player, Area area) {
  if (area == Area::Ring) return GameUtil::GetAroundEnemies(player, 1);
  if (area == Area::Crescent) return InCrescent(player);
  return InLine(player, area == Area::TwoAhead ? 2 : 1);
}

struct Strike {
  Arts first{};
  // Takes its default from the member above, so a row that names just `first` covers a single art;
  // `first` must stay declared before it.
  Arts last = first;
  Area area = Area::Front;
  Cue cue;  // an aimed one is an arrow, which lasts only as long as the lunge
  Lunge lunge;
  void (*land)(const Blow&) = Plain;
};

constexpr Cue Arrow(std::string_view trigger, float ahead = 0.5F) {
  return {
      .trigger = trigger, .sound = SE::Swing, .ahead = ahead, .offset = {0, -0.3F}, .aimed = true};
}

constexpr Lunge SWEEP{.reach = 0.4F, .speed = 20, .pause = 0.4F};
constexpr Lunge SPIN{.reach = 0.1F, .speed = 20, .pause = 0.5F};
constexpr Lunge PROD{.reach = 0.5F, .speed = 2, .pause = 0.4F};
constexpr Lunge SMASH{.reach = 0.5F, .speed = 100, .pause = 0.4F};
// One cell per moveTime, so the stab goes out in 0.4 of that time, and no pause is asked for at
// its end.
constexpr Lunge STAB{.reach = 0.4F, .speed = 1 / GameManager::moveTime};

// clang-format off
constexpr auto STRIKES = std::to_array<Strike>({
    {.first = Arts::Three, .area = Area::Crescent, .cue = {"WindSlashCre"}, .lunge = SWEEP},
    {.first = Arts::Fire3, .area = Area::Crescent, .cue = {"FireSlashCre"}, .lunge = SWEEP},
    {.first = Arts::Ice3, .area = Area::Crescent, .cue = {"IceSlashCre"}, .lunge = SWEEP},
    {.first = Arts::Thunder3, .area = Area::Crescent, .cue = {"ThunderSlashCre"}, .lunge = SWEEP},

    {.first = Arts::Eight, .area = Area::Ring, .cue = HALF_SLASH, .lunge = SPIN},
    {.first = Arts::AddAtack, .area = Area::Ring, .cue = HALF_SLASH, .lunge = SPIN,
     .land = HarderOnAfflicted},
    {.first = Arts::PoisonAround, .last = Arts::CalamityAround, .area = Area::Ring,
     .cue = HALF_SLASH, .lunge = SPIN, .land = Afflicting},

    {.first = Arts::Fire,
     .cue = {.trigger = "Fire", .sound = SE::Swing, .ahead = 1, .offset = {0, -0.6F}},
     .lunge = {.reach = 0.4F, .speed = 50, .pause = 0.6F}},
    {.first = Arts::Ice,
     .cue = {.trigger = "IceWall", .sound = SE::Swing, .ahead = 1},
     .lunge = {.reach = 0.4F, .speed = 50, .pause = 0.8F}},
    {.first = Arts::Thunder,
     .cue = {.trigger = "Thunder", .sound = SE::Thunder, .ahead = 1, .offset = {0, 0.2F}},
     .lunge = {.reach = 0.4F, .speed = 50, .pause = 0.8F}},
    {.first = Arts::Status,
     .cue = {.trigger = "Curse", .sound = SE::IceWhirl, .ahead = 1},
     .lunge = {.reach = 0.4F, .speed = 50, .pause = 1}, .land = CuringOnKill},

    {.first = Arts::Tumble, .lunge = PROD, .land = Unbalancing},
    {.first = Arts::Easy, .lunge = PROD, .land = HealingOnKill},
    {.first = Arts::Poison, .last = Arts::Calamity, .lunge = PROD, .land = Afflicting},
    {.first = Arts::Power, .cue = {.sound = SE::Critical}, .lunge = SMASH, .land = Reckless},
    {.first = Arts::Angry, .cue = {.sound = SE::Critical}, .lunge = SMASH},

    {.first = Arts::Thrust, .area = Area::TwoAhead, .cue = Arrow("ThunderArrow", 0.75F),
     .lunge = {.reach = 0.5F, .speed = 50}, .land = HarderThroughTwo},
    {.first = Arts::GuardThrough, .cue = Arrow("WindArrow"), .lunge = STAB,
     .land = IgnoringDefence},
    {.first = Arts::LpLow, .cue = Arrow("ThunderArrow"), .lunge = STAB},
    {.first = Arts::MpHigh, .cue = Arrow("IceArrow"), .lunge = STAB},
    {.first = Arts::MpLow, .cue = Arrow("FireArrow"), .lunge = STAB},
});
// clang-format on

// Where the crescent sits, from the player's figure, for each facing.
constexpr std::array<std::pair<Cell, Vec2>, 8> CRESCENT_OFFSETS{{
    {{-1, 0}, {-0.2F, -0.4F}},
    {{-1, -1}, {0, -0.6F}},
    {{0, -1}, {0.2F, -0.4F}},
    {{1, -1}, {0.4F, -0.4F}},
    {{1, 0}, {0.2F, -0.2F}},
    {{1, 1}, {0, 0}},
    {{0, 1}, {-0.2F, -0.2F}},
    {{-1, 1}, {-0.2F, -0.2F}},
}};

}  // namespace

// The crescent is placed from the figure, so an art that has changed cell but not yet lunged
// passes 1 as `ahead`. Facing (1, 0) picks the offset (0.2, -0.2).
void PlayCrescent(const Player& player, std::string_view trigger, float ahead) {
  Cue cue{.trigger = trigger, .sound = SE::Swing, .ahead = ahead, .aimed = true};
  for (const auto& [facing, offset] : CRESCENT_OFFSETS) {
    if (facing == player.direction) cue.offset = offset;
  }
  PlayCue(player, cue);
}

std::vector<Enemy*> InCrescent(const Player& player) {
  // Counted from the logical cell, so after a step they lie around the new one: at (5, 5) facing
  // (1, 0) they are (6, 5), (6, 4) and (6, 6).
  return MonstersOn({CellAhead(player), player.toXY + player.direction.Clockwise(),
                     player.toXY + player.direction.Anticlockwise()});
}

void StartStrike(Player& player, ItemData& art) {
  const Strike& strike = RowOf(STRIKES, art);
  if (strike.area == Area::Crescent) {
    PlayCrescent(player, strike.cue.trigger, 0);
  } else {
    PlayCue(player, strike.cue);
  }
  LungeInPlace(player, strike.lunge);
}

bool FinishStrike(Player& player, ItemData& art) {
  const Strike& strike = RowOf(STRIKES, art);
  const bool isArrow = strike.cue.aimed;
  // A row without a trigger has no animation to wait for and lands on the first call. An arrow
  // lands then too, and its cue is ended below.
  if (!strike.cue.trigger.empty() && !isArrow && !player.IsEffectEnd()) return false;

  // Gathered before the loop, like the strengths, so both the count and the strengths are the same
  // for each monster however the earlier blows turn out.
  const std::vector<Enemy*> targets = Targets(player, strike.area);
  const BadStatusArray strengths = player.playerData.offenseStatus;
  for (Enemy* enemy : targets) {
    strike.land({player, art, *enemy, static_cast<int>(targets.size()), strengths});
  }
  if (isArrow) player.EndEffect();
  return true;
}

}  // namespace kelvantor
