// Specials that put a bad status on the player from afar: songs, howls, gazes and fogs.

#include <array>

#include "enemies/specials/special_rule.h"
#include "engine/game_util.h"

namespace kelvantor {
namespace {

constexpr int REFLECTED_GAZE_STRENGTH = 30;
constexpr int REFLECTED_GAZE_PER_RANK = 10;
constexpr float FOG_DRIFT = 0.025F;  // cells a frame
constexpr int FOG_CENTER = 2;        // cells ahead

// Nothing is wasted on a player who has one of these statuses.
template <BADSTATUS... Statuses>
bool IsInRangeAndFreeOf(const SpecialUse& use) {
  // One listed status is enough to rule the special out: the poison fog lists Poison and Stone,
  // and either stops it.
  return IsInSpellRange(use) && !(use.hero.Has(Statuses) || ...);
}

bool IsInRangeAndHealthy(const SpecialUse& use) {
  return IsInSpellRange(use) && use.hero.IsNormal();
}

void Song(const SpecialUse& use) {
  // The Prydwen shield turns the song only at close quarters; from farther off the song takes its
  // usual course.
  if (!use.hero.IsShieldEquip(Shield::Prydwen) || !IsAdjacent(use)) {
    use.InflictOwnStatuses();
    return;
  }
  use.ShieldActs("歌を周囲に響かせた");
  for (Enemy* listener : GameUtil::GetAroundEnemies(use.monster, SPELL_RANGE)) {
    const BadStatusFlags taken = GameUtil::ChangeStatus(*listener, use.special.Bonus2());
    // The singer can be among its own listeners, and the medal is only for a song that afflicts
    // the singer.
    if (listener == &use.monster && GameUtil::CountTrue(taken) > 0) {
      GameUtil::AddMedal(Medal::Mermaid);
    }
  }
}

// It seals a player, and saps one who is sealed.
void StrangeSong(const SpecialUse& use) {
  // Multiplied before dividing, so that small percentages survive: 10 percent of 45 HP is 450 /
  // 100, or 4, where 10 / 100 first would give 0.
  const int hp = use.hero.maxHp * use.special.value / 100;
  if (!use.hero.Seal()) {
    use.InflictOwnStatuses();
  } else if (use.hero.IsShieldEquip(Shield::Achilles)) {
    // Reached only when the player is already sealed. The medal comes even at full HP, when there
    // is nothing to heal.
    Game().Message("盾の効果で歌は癒しに変わった");
    if (use.hero.hp != use.hero.maxHp) use.player.HealHp(hp);
    GameUtil::AddMedal(Medal::Healer);
  } else {
    use.player.LoseHp(hp);
  }
}

void Howl(const SpecialUse& use) {
  // The reverse of the song: the Duban shield helps only at a distance, and an adjacent howl gets
  // past it.
  if (use.hero.IsShieldEquip(Shield::Duban) && !IsAdjacent(use)) {
    use.ShieldActs("遠吠えを防いだ");
  } else {
    use.InflictOwnStatuses();
  }
}

void Gaze(const SpecialUse& use) {
  if (!use.hero.IsShieldEquip(Shield::Mirror) || IsAdjacent(use)) {
    GameUtil::RandomStatus(use.player, use.special.value, /*shieldEnable=*/false);
    return;
  }
  use.ShieldActs("凝視を跳ね返した");
  // A gazer of family rank 2 is answered with 30 + 10 * 2 = 50.
  const int strength =
      REFLECTED_GAZE_STRENGTH + REFLECTED_GAZE_PER_RANK * use.monster.enemyData.FamilyRank();
  for (Enemy* onlooker : GameUtil::GetAroundEnemies(use.monster, 1)) {
    if (onlooker->enemyData.Stone() || onlooker->enemyData.Darkness()) continue;
    const BadStatusFlags taken = GameUtil::RandomStatus(*onlooker, strength);
    if (onlooker != &use.monster && GameUtil::CountTrue(taken) > 0) {
      GameUtil::AddMedal(Medal::EvilEye);
    }
  }
}

bool DriftFog(const SpecialUse& use) {
  // Only the picture moves, 40 frames to a cell; Fog works out its block from the monster's cell,
  // not from here.
  use.monster.effect->position += use.monster.direction.Point() * FOG_DRIFT;
  return HasEffectEnded(use);
}

// It finds the player anywhere, but other monsters only in the block in front.
void Fog(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::Scutum) && IsAdjacent(use)) {
    use.ShieldActs(use.special.Name() + "を防いだ");
  } else {
    use.InflictOwnStatuses();
  }
  // Facing (1, 0) from (4, 4), the centre is (6, 4) and the block spans x 5 to 7 and y 3 to 5,
  // which leaves the monster itself out. Its neighbours are fogged even when the shield has
  // protected the player.
  const Cell center = use.monster.toXY + use.monster.direction * FOG_CENTER;
  for (Enemy* other : Game().enemies.Around(center, 1)) {
    GameUtil::ChangeStatus(*other, use.special.Bonus2());
  }
}

constexpr SpecialRule Sung(Special first, Special last, SpecialTest when, SpecialAction result) {
  return {.first = first,
          .last = last,
          .when = when,
          .aim = nullptr,
          .effect = {.trigger = "Around"},
          .verb = "を歌った",
          .sound = SE::Sing,
          .advance = HasEffectEnded,
          .result = result};
}

// `Status` only decides when the fog is worth using; what it inflicts comes from the special
// itself, so the two have to be kept in step.
template <BADSTATUS Status>
constexpr SpecialRule FogOf(Special first, Special last) {
  return {.first = first,
          .last = last,
          .when = IsInRangeAndFreeOf<Status, BADSTATUS::Stone>,
          .effect = {.trigger = "Fog", .ahead = 0.5F, .lift = -0.2F},
          .verb = "を吐いた",
          .sound = SE::Spore,
          .advance = DriftFog,
          .result = Fog};
}

// StrangeSong gets the plain range test because it still has work to do on a sealed player.
constexpr std::array RULES{
    Sung(Special::Song, Special::Song4, IsInRangeAndFreeOf<BADSTATUS::Stone>, Song),
    Sung(Special::Randam, Special::Randam4, IsInSpellRange, StrangeSong),
    SpecialRule{.first = Special::Howl,
                .last = Special::Howl4,
                .when = IsInRangeAndFreeOf<BADSTATUS::Calamity>,
                .effect = {.trigger = "Around"},
                .sound = SE::Howl,
                .advance = HasEffectEnded,
                .result = Howl},
    SpecialRule{.first = Special::EvilEye,
                .last = Special::EvilEye4,
                .when = IsInRangeAndHealthy,
                .effect = {.trigger = "Gaze"},
                .sound = SE::Sing,
                .advance = HasEffectEnded,
                .result = Gaze},
    FogOf<BADSTATUS::Poison>(Special::PoisonFog, Special::PoisonFog4),
    FogOf<BADSTATUS::Darkness>(Special::DarknessFog, Special::DarknessFog4),
};

}  // namespace

std::span<const SpecialRule> AfflictionRules() { return RULES; }

}  // namespace kelvantor
