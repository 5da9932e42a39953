// Specials that shift the odds without a blow: healing, curses and calls for help.

#include <algorithm>
#include <array>
#include <iterator>

#include "enemies/specials/special_rule.h"
#include "engine/game_util.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr float GLOW_LIFT = -0.2F;

// Healing. `num` is the patient's place in the turn list.

bool FindPatient(const SpecialUse& use) {
  const std::vector<Enemy*> near = Game().enemies.Around(use.monster.toXY, 1);
  const auto found = std::ranges::find_if(near, [&](const Enemy* other) {
    return other != &use.monster && other->IsAlive() &&
           other->enemyData.hp < other->enemyData.maxHp;
  });
  if (found == near.end()) return false;
  use.special.num = static_cast<int>(Game().enemies.IndexOf(**found));
  return true;
}

// Null when it has fallen since it was chosen.
Enemy* Patient(const SpecialUse& use) {
  const auto place = static_cast<std::size_t>(use.special.num);
  const MonsterList& enemies = Game().enemies;
  return place < enemies.size() && enemies[place]->IsAlive() ? enemies[place] : nullptr;
}

void FacePatient(const SpecialUse& use) {
  if (const Enemy* patient = Patient(use)) {
    use.monster.SetDirection(patient->toXY - use.monster.toXY);
  }
}

// Healing hurts a ghost, which healers never learn.
void Heal(const SpecialUse& use) {
  Enemy* patient = Patient(use);
  if (!patient) return;
  if (patient->enemyData.type != MONSTER_TYPE::Ghost) {
    patient->HealHp(use.special.value);
    return;
  }
  patient->LoseHp(use.special.value);
  if (!patient->IsAlive()) GameUtil::AddMedal(Medal::BadHeal2);
}

// Curses. A special's value is how many abilities it takes.

bool KnowsAnAbility(const PlayerData& hero) {
  return !hero.artsList.empty() || !hero.magicList.empty();
}

bool IsOpenToCurse(const SpecialUse& use) {
  return IsAdjacent(use) && use.hero.Seal() && !use.hero.Stone() && KnowsAnAbility(use.hero);
}

void ForgetOne(PlayerData& hero) {
  const bool isArt = !hero.artsList.empty() && (hero.magicList.empty() || Random::Chance(50));
  std::vector<ItemData>& known = isArt ? hero.artsList : hero.magicList;
  const auto lost = known.begin() + Random::Range(0, static_cast<int>(known.size()));
  Game().Message(Cat(isArt ? "武技「" : "魔法「", lost->Name(), "」を忘れてしまった"));
  known.erase(lost);
}

void DeflectCurse(const SpecialUse& use) {
  use.ShieldActs("呪いを周囲に移した");
  for (Enemy* victim : GameUtil::GetAroundEnemies(use.player, 1)) {
    victim->LoseHp(victim->enemyData.maxHp);
  }
  use.hero.CureStatus(BADSTATUS::Seal, false, Game());
  use.player.UpdateStatus();
  GameUtil::AddMedal(Medal::Curse);
}

void Curse(const SpecialUse& use) {
  if (use.hero.IsShieldEquip(Shield::White)) {
    DeflectCurse(use);
    return;
  }
  for (int i = 0; i < use.special.value && KnowsAnAbility(use.hero); ++i) ForgetOne(use.hero);
}

// Calls. A special's value is how many helpers are still to be had.

// One that walks through walls takes a wall for room enough, and may then call in vain.
bool IsWorthCalling(const SpecialUse& use) {
  const int range = use.special.Is(Special::Call) ? 1 : 2;
  const auto seemsFree = [&](Cell step) {
    const Cell cell = use.player.toXY + step;
    return use.monster.enemyData.canThroughWall ? GameUtil::IsVacant(cell) : IsFreeCell(cell);
  };
  return use.special.value > 0 && use.monster.IsNearPlayer(range) &&
         std::ranges::any_of(AROUND, seemsFree);
}

// Helpers prefer the player's far side.
Cell TakeSide(const SpecialUse& use, std::vector<Cell>& freeSides) {
  const int near = IsAdjacent(use) ? 1 : 2;
  const std::vector<Cell> farSides = StepsWhere(freeSides, [&](Cell side) {
    return !GameUtil::IsAround(use.player.toXY + side, use.monster.toXY, near);
  });
  const Cell side = Random::Pick(farSides.empty() ? freeSides : farSides);
  std::erase(freeSides, side);
  return side;
}

// A helper waits a turn, and never calls in its turn.
void Summon(const SpecialUse& use, Cell side) {
  Enemy& helper = use.monster.Beget(use.player.toXY + side, -side);
  helper.turnEnd = true;
  for (ItemData& special : helper.enemyData.specialList) {
    if (special.IsBetween(Special::Call, Special::Call4)) special.value = 0;
  }
}

void Call(const SpecialUse& use) {
  std::vector<Cell> freeSides = FreeStepsFrom(use.player.toXY);
  if (freeSides.empty()) Game().Message("しかし、誰もやってこなかった");

  const int wanted = use.special.Is(Special::Call4) && use.special.value > 1 ? 2 : 1;
  for (int i = 0; i < wanted && !freeSides.empty(); ++i) {
    Summon(use, TakeSide(use, freeSides));
    --use.special.value;
  }
}

constexpr std::array RULES{
    SpecialRule{.first = Special::Heal,
                .last = Special::Heal4,
                .when = FindPatient,
                .aim = FacePatient,
                .effect = {.trigger = "Heal", .ahead = 1, .lift = GLOW_LIFT},
                .sound = SE::Heal,
                .advance = HasEffectEnded,
                .result = Heal},
    SpecialRule{.first = Special::Curse,
                .last = Special::Curse4,
                .when = IsOpenToCurse,
                .effect = {.trigger = "Curse", .ahead = 1, .lift = GLOW_LIFT},
                .sound = SE::Curse,
                .advance = HasEffectEnded,
                .result = Curse},
    SpecialRule{.first = Special::Call,
                .last = Special::Call4,
                .when = IsWorthCalling,
                .cry = "は仲間を呼んだ",
                .sound = SE::Call,
                .result = Call},
};

}  // namespace

std::span<const SpecialRule> SorceryRules() { return RULES; }

}  // namespace kelvantor
