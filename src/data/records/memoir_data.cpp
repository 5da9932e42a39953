/*
 * Derives a memoir's numbers from its six statistics, its skills and, during a run, the state of
 * its wearer. Level is the total of the statistics less a constant, and feeds several of the other
 * formulas. Powers and spell costs also depend on whether the wearer's shield hand is empty.
 * Nothing is stored, so results follow the current values at each call.
 */
#include "data/records/memoir_data.h"

#include <algorithm>
#include <numeric>

#include "data/records/player_data.h"

namespace kelvantor {
namespace {

using enum STATUS;

int Total(const StatusArray& status) { return std::accumulate(status.begin(), status.end(), 0); }

// What the statistics add to an ability's power.
int Scaling(const StatusArray& status, const ItemData& ability) {
  // Here the bonus array holds weights: 4 Str at weight 3 and 2 Dex at weight 5 add 4 * 3 + 2 * 5
  // = 22.
  return std::inner_product(status.begin(), status.end(), ability.Bonus().begin(), 0);
}

// A null wearer counts as not fighting this way, which keeps the skill bonuses out of the plain
// numbers.
bool FightsWithoutShield(const PlayerData* wearer) {
  return wearer != nullptr && wearer->currentShield.IsPlaceholder();
}

// The two skills of a pair add 20% and 30% to a power, but only with no shield in hand.
int Focused(int power, const MemoirData& memoir, const PlayerData* wearer, Skill lesser,
            Skill greater) {
  if (!FightsWithoutShield(wearer)) return power;
  // The percentages add up rather than compound: both skills give 150, not 156.
  int percent = 100;
  if (memoir.IsSkillValid(lesser)) percent += 20;
  if (memoir.IsSkillValid(greater)) percent += 30;
  return DivideRounded(power * percent, 100);
}

}  // namespace

int MemoirData::Level() const { return Total(status) - 5; }

// The first term adds a point at Vit 10, where the half does not grow: Vit 9 gives 0 + 5 + 2 = 7
// and Vit 10 gives 1 + 5 + 2 = 8.
int MemoirData::Lp() const { return status[Vit] / 10 + (status[Vit] + 1) / 2 + 2; }

// Vit is part of the total as well, so a point of it is worth 30 HP and a point of any other
// statistic 10.
int MemoirData::Hp() const { return status[Vit] * 20 + Total(status) * 10 + 220; }

int MemoirData::Mp() const { return Level() / 5 + DivideRounded(status[Mag] * 9, 2) + 10; }

int MemoirData::Resist(int badstatus) const {
  int resist = Level() / 3 + status[Mag] * 3 / 2 + 4;
  if (IsSkillValid(Skill::Resist)) resist += 5;
  if (IsSkillValid(Skill::Resist2)) resist += 5;
  // Each statistic guards against the bad status in the same position.
  if (IsIndexOf<BADSTATUS>(badstatus)) resist += 5 * status.at(badstatus);
  return resist;
}

int MemoirData::ItemBoxSize() const {
  int size = status[Str] + Level() / 5 + 5;
  if (IsSkillValid(Skill::Storage)) size += 2;
  if (IsSkillValid(Skill::Storage2)) size += 3;
  return size;
}

int MemoirData::HpHealing() const {
  return DivideRounded(status[Vit] * 5, 2) + DivideRounded(status[Mag] * 5, 2) + Level() / 3 + 14;
}

// Searches the filled slots as well as the memoir's own skills, so a skill from a blood book
// counts in full.
bool MemoirData::IsSkillValid(Skill skill) const {
  const auto matches = [skill](const ItemData& entry) { return entry.Is(skill); };
  return std::ranges::any_of(skillList, matches) || std::ranges::any_of(exSkillList, matches);
}

AttrArray MemoirData::GetShieldDeffense(const ItemData& shield) const {
  int percent = 100;
  if (IsSkillValid(Skill::Guard)) percent += 10;
  if (IsSkillValid(Skill::Guard2)) percent += 15;
  AttrArray deffense = shield.Basis();
  for (int& share : deffense) share = DivideRounded(share * percent, 100);
  return deffense;
}

BadStatusArray MemoirData::GetShieldStatus(const ItemData& shield) const {
  int percent = 100;
  if (IsSkillValid(Skill::Guard)) percent += 40;
  if (IsSkillValid(Skill::Guard2)) percent += 60;
  BadStatusArray protection = shield.Bonus2();
  // Rounds down, while the shares above go through DivideRounded. Both guard skills together
  // double the points.
  for (int& points : protection) points = points * percent / 100;
  return protection;
}

// The result is a percentage of the sword's power. Four arts grow with the wearer's state: with
// 200 HP lost, Angry adds 200 * 40 / 100 = 80.
int MemoirData::GetArtsPower(const ItemData& art, const PlayerData* wearer) const {
  const int base = art.GetBasisAttackPower();
  if (wearer == nullptr) return base;
  if (art.Is(Arts::Angry)) return base + (wearer->maxHp - wearer->hp) * 40 / 100;
  if (art.Is(Arts::LpLow)) return base + (wearer->maxLp - wearer->lp) * 30;
  if (art.Is(Arts::MpHigh)) return base + wearer->mp * 2;
  if (art.Is(Arts::MpLow)) return base + (wearer->maxMp - wearer->mp) * 4;
  return base;
}

int MemoirData::GetArtsExtraPower(const ItemData& art, const PlayerData* wearer) const {
  return Focused(art.value + Scaling(status, art), *this, wearer, Skill::Expert, Skill::Expert2);
}

int MemoirData::GetMagicPower(const ItemData& spell, const PlayerData* wearer) const {
  const int power = spell.value + spell.GetBasisAttackPower() + Scaling(status, spell);
  return Focused(power, *this, wearer, Skill::Magic, Skill::Magic2);
}

int MemoirData::GetMagicCost(const ItemData& spell, const PlayerData* wearer) const {
  // A spell whose weights are all zero counts as having no power. Acrobatics makes it 2 cheaper,
  // but not below 1: a price of 2 becomes 1.
  const bool hasPower = spell.Bonus() != StatusArray{};
  if (!hasPower) {
    return IsSkillValid(Skill::Acrobatics) ? std::max(spell.price - 2, 1) : spell.price;
  }
  int cost = spell.price;
  // The same condition under which Magic and Magic2 raise the power, so the stronger spell is also
  // the dearer one.
  if (FightsWithoutShield(wearer)) {
    if (IsSkillValid(Skill::Magic)) ++cost;
    if (IsSkillValid(Skill::Magic2)) ++cost;
  }
  return cost;
}

}  // namespace kelvantor
