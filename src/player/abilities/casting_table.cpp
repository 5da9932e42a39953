/*
 * Lists how each scroll, wand and spell is cast and finds the row for an item. Small builders turn
 * a few arguments into a Casting, Table checks the rows while compiling and stores them by enum
 * value, and CastingOf picks the table by the item's type. A row holds the look, the reach and the
 * effect to call. That effect is handed the item itself, so wands with identical rows can still
 * differ in outcome.
 */
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "player/abilities/casting.h"

namespace kelvantor {
namespace {

constexpr Casting Instant(Effect* effect) { return {.form = Form::Instant, .effect = effect}; }

// No cue is given because StartCasting plays the bolt's own visuals; the reach stays at
// LONG_REACH.
constexpr Casting Bolt(Effect* effect) { return {.form = Form::Bolt, .effect = effect}; }

constexpr Casting Shown(Effect* effect, Cue cue) {
  return {.form = Form::Shown, .effect = effect, .cue = cue};
}

// The cue carries the sound alone: StartCasting hands it to AroundEffect with the message and does
// not call PlayCue.
constexpr Casting Mist(Effect* effect, std::string_view message, SE sound) {
  return {.form = Form::Mist, .effect = effect, .cue = {.sound = sound}, .message = message};
}

constexpr Cue Missile(std::string_view trigger) {
  return {.trigger = trigger, .sound = SE::Magic, .offset = {0, -0.2F}, .aimed = true};
}

// The reach goes to the search for the first obstacle, and the arrow takes effect at the cell that
// search returns.
constexpr Casting Arrow(std::string_view trigger, int reach = LONG_REACH) {
  return {.form = Form::Arrow, .effect = HitTarget, .cue = Missile(trigger), .reach = reach};
}

constexpr Casting HeavyArrow(std::string_view trigger) { return Arrow(trigger, 2); }

// Here the reach is the flight itself: the spear is sent LONG_REACH cells ahead even when a
// monster stands nearer, and HitLine is called once, at the end.
constexpr Casting Spear(std::string_view trigger) {
  return {.form = Form::Spear, .effect = HitLine, .cue = Missile(trigger)};
}

constexpr Cue InFront(std::string_view trigger, SE sound, float height) {
  return {.trigger = trigger, .sound = sound, .ahead = 1, .offset = {0, height}};
}

constexpr Casting Strike(std::string_view trigger, SE sound, float height = 0) {
  return Shown(HitFront, InFront(trigger, sound, height));
}

// The place in front is a fallback: when a monster is in reach, AimAtRandom moves the cue onto it
// and keeps just the offset, so a height of 0.3 still shifts it there.
constexpr Casting Barrage(std::string_view trigger, SE sound, float height = 0) {
  return {.form = Form::Barrage, .effect = HitTarget, .cue = InFront(trigger, sound, height)};
}

constexpr Casting Blast(std::string_view trigger, SE sound) {
  return Shown(HitSquare, {.trigger = trigger, .sound = sound, .ahead = 2});
}

// Does not compile unless every value has its row.
template <CountedEnum E>
consteval EnumArray<E, Casting> Table(std::initializer_list<std::pair<E, Casting>> rows) {
  // Compares the ids with the enum's values in order, so a row that is missing, doubled, surplus
  // or out of place fails alike.
  if (!std::ranges::equal(rows, Values<E>(), {}, &std::pair<E, Casting>::first)) {
    // In a consteval function this throw is no run-time error: reaching it stops the build.
    throw std::logic_error("rows out of order");
  }
  EnumArray<E, Casting> table;
  for (const auto& [id, casting] : rows) table[id] = casting;
  return table;
}

constexpr Cue HEALING{.trigger = "Heal", .sound = SE::Heal, .offset = AURA.offset};

// These six serve both a scroll and a spell, so a change to one alters the two together.
constexpr Casting POISON_MIST = Mist(AfflictArea, "猛毒の霧が辺りに充満した", SE::Round);
constexpr Casting STONE_MIST = Mist(AfflictArea, "石化の霧が辺りに充満した", SE::Round);
constexpr Casting DARKNESS_MIST = Mist(AfflictArea, "暗闇の霧が辺りに充満した", SE::Round);
constexpr Casting SEAL_SONG = Mist(AfflictArea, "封印の音が辺りに鳴り響いた", SE::Sing);
constexpr Casting CONFUSION_SONG = Mist(AfflictArea, "混乱の音が辺りに鳴り響いた", SE::Sing);
constexpr Casting CALAMITY_SONG = Mist(AfflictArea, "不吉な音が辺りに鳴り響いた", SE::Sing);

constexpr auto SCROLLS = Table<Scroll>({
    {Scroll::VibrationWave, Mist(HitArea, "振動波が辺りに響いた", SE::Round)},
    {Scroll::FireWave, Mist(HitArea, "焦熱の霧が辺りに充満した", SE::Round)},
    {Scroll::IceWave, Mist(HitArea, "氷結の霧が辺りに充満した", SE::Round)},
    {Scroll::ThunderWave, Mist(HitArea, "帯電の霧が辺りに充満した", SE::Round)},
    {Scroll::Poison, POISON_MIST},
    {Scroll::Stone, STONE_MIST},
    {Scroll::Darkness, DARKNESS_MIST},
    {Scroll::Seal, SEAL_SONG},
    {Scroll::Confusion, CONFUSION_SONG},
    {Scroll::Calamity, CALAMITY_SONG},
});

// Rows read left to right, then down, and must keep that order. The Instant ones take effect
// inside StartCasting, with no visual to wait for.
constexpr auto WANDS = Table<Wand>({
    {Wand::Wind, Bolt(HitTarget)},          {Wand::Fire, Bolt(HitTarget)},
    {Wand::Ice, Bolt(HitTarget)},           {Wand::Thunder, Bolt(HitTarget)},
    {Wand::Poison, Bolt(AfflictTarget)},    {Wand::Stone, Bolt(AfflictTarget)},
    {Wand::Darkness, Bolt(AfflictTarget)},  {Wand::Seal, Bolt(AfflictTarget)},
    {Wand::Confusion, Bolt(AfflictTarget)}, {Wand::Calamity, Bolt(AfflictTarget)},
    {Wand::Warp, Bolt(WarpTarget)},         {Wand::ChangePosition, Bolt(SwapWithTarget)},
    {Wand::Adhesion, Bolt(PullPlayer)},     {Wand::Inhall, Bolt(PullTarget)},
    {Wand::Rejection, Bolt(PushTarget)},    {Wand::LongWarp, Instant(WarpPlayer)},
    {Wand::ShortWarp, Instant(JumpAhead)},  {Wand::Flying, Instant(WarpAdjacent)},
    {Wand::Search, Instant(RevealHidden)},  {Wand::Peace, Instant(CalmMonsters)},
});

// The order is that of the enum's values, not of the numbers in the names: WindArrow3, which
// reaches 2 cells, comes before the spear WindArrow2.
constexpr auto SPELLS = Table<Magic>({
    {Magic::WindArrow, Arrow("WindArrow")},
    {Magic::WindArrow3, HeavyArrow("WindArrow")},
    {Magic::WindArrow2, Spear("WindArrow")},
    {Magic::FireArrow, Arrow("FireArrow")},
    {Magic::FireArrow3, HeavyArrow("FireArrow")},
    {Magic::FireArrow2, Spear("FireArrow")},
    {Magic::IceArrow, Arrow("IceArrow")},
    {Magic::IceArrow3, HeavyArrow("IceArrow")},
    {Magic::IceArrow2, Spear("IceArrow")},
    {Magic::ThunderArrow, Arrow("ThunderArrow")},
    {Magic::ThunderArrow3, HeavyArrow("ThunderArrow")},
    {Magic::ThunderArrow2, Spear("ThunderArrow")},
    {Magic::WindSlash, {.form = Form::Slash, .effect = HitAdjacent, .cue = HALF_SLASH}},
    {Magic::WindBlast, Barrage("WindBlast", SE::Magic)},
    {Magic::FireBurn, Strike("FireBurn", SE::FireBurn)},
    {Magic::Explosion, Blast("Explosion", SE::Explosion)},
    {Magic::IceWall, Strike("IceWall", SE::Magic)},
    {Magic::IceWhirl, Blast("IceWhirl", SE::IceWhirl)},
    {Magic::ThunderHammer, Strike("ThunderHammer", SE::Thunder, 1)},
    {Magic::Thunder, Barrage("Thunder", SE::Thunder, 0.3F)},
    {Magic::Poison, Bolt(AfflictTarget)},
    {Magic::Stone, Bolt(AfflictTarget)},
    {Magic::Darkness, Bolt(AfflictTarget)},
    {Magic::Seal, Bolt(AfflictTarget)},
    {Magic::Confusion, Bolt(AfflictTarget)},
    {Magic::Calamity, Bolt(AfflictTarget)},
    {Magic::PoisonAround, POISON_MIST},
    {Magic::StoneAround, STONE_MIST},
    {Magic::DarknessAround, DARKNESS_MIST},
    {Magic::SealAround, SEAL_SONG},
    {Magic::ConfusionAround, CONFUSION_SONG},
    {Magic::CalamityAround, CALAMITY_SONG},
    {Magic::Warp, Bolt(WarpTarget)},
    {Magic::ChangePosition, Bolt(SwapWithTarget)},
    {Magic::Adhesion, Bolt(PullPlayer)},
    {Magic::Inhale, Bolt(PullTarget)},
    {Magic::Rejection, Bolt(PushTarget)},
    {Magic::LongWarp, Instant(WarpPlayer)},
    {Magic::ShortWarp, Instant(JumpAhead)},
    {Magic::Flying, Instant(WarpAdjacent)},
    {Magic::TidalWave, Shown(Flood, {.trigger = "TidalWave", .sound = SE::Tidalwave})},
    {Magic::Search, Instant(RevealHidden)},
    {Magic::Peace, Instant(CalmMonsters)},
    {Magic::Sneak, Shown(StartSneaking, AURA)},
    {Magic::Stop, Shown(StopTime, AURA)},
    {Magic::Heal1, Shown(Heal, HEALING)},
    {Magic::Heal2, Shown(Heal, HEALING)},
    {Magic::PoiStoResist, Shown(Resist, AURA)},
    {Magic::DarSeaResist, Shown(Resist, AURA)},
    {Magic::CalConResist, Shown(Resist, AURA)},
});

}  // namespace

const Casting& CastingOf(const ItemData& source) {
  if (source.type == ITEM_TYPE::Scroll) return SCROLLS[source.As<Scroll>()];
  if (source.type == ITEM_TYPE::Wand) return WANDS[source.As<Wand>()];
  // Whatever is neither scroll nor wand is read as a spell, so callers must pass one of the three
  // kinds. The tables are constants, so the returned reference stays valid between StartCasting
  // and FinishCasting.
  return SPELLS[source.As<Magic>()];
}

}  // namespace kelvantor
