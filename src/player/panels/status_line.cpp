/*
 * Redraws the line with the floor, the LP, the HP and MP gauges and the afflictions. UpdateStatus
 * first has the player's figures rebuilt and then shows them, so it is to be called after a change
 * to those figures.
 */
#include <string>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr int CRITICAL_PERCENT = 15;
constexpr int LOW_PERCENT = 30;

// A maximum this small is always shown as critical, however full it is.
constexpr int FRAIL_MAX_HP = 30;
constexpr int FRAIL_MAX_MP = 2;

struct Gauge {
  std::string_view label;
  int points;
  int most;
  int frailMost;
  // Turns a gauge yellow that would otherwise be plain. Red still wins.
  bool isDraining = false;
};

void ShowGauge(const Gauge& gauge, Text& text, Slider& bar) {
  std::string reading = Cat(gauge.label, gauge.points, '/', gauge.most);
  // Whole percents, rounded down: 29 of 200 gives 14 and is red, 30 of 200 gives 15 and is yellow.
  // A frail maximum counts as 0 percent, which also keeps a maximum of 0 out of the division.
  const int percent = gauge.most > gauge.frailMost ? gauge.points * 100 / gauge.most : 0;
  if (percent < CRITICAL_PERCENT) {
    reading = Colored("red", reading);
  } else if (percent < LOW_PERCENT || gauge.isDraining) {
    reading = Colored("yellow", reading);
  }
  text.SetText(reading);
  // With a maximum of 0 the bar stays as it was.
  if (gauge.most > 0) bar.value = static_cast<float>(gauge.points) / static_cast<float>(gauge.most);
}

// The turns left of each affliction and the resistance to each of the rest, three to a line.
std::string BadStatusSummary(const PlayerData& data) {
  std::string text;
  for (BADSTATUS status : Values<BADSTATUS>()) {
    const std::string_view mark = Setting::BADSTATUS_SHORT[status];
    text += data.Has(status) ? Colored("magenta", Cat(mark, data.badstatus[status].turn))
                             : Cat(mark, data.resist[status]);
    // The line break hangs on Darkness, so a change in the order of BADSTATUS moves it.
    text += status == BADSTATUS::Darkness ? " \n" : " ";
  }
  return text;
}

}  // namespace

void Player::UpdateStatus() {
  // Has to come before anything is read, or the line would show the old figures.
  playerData.StatusRebuild();
  const PlayerData& data = playerData;
  const FloorData& floor = Game().floorData;

  statusLine.floorText->SetText(Cat("第", floor.floor, "層"));
  const std::string lp = Cat("LP", data.lp, '/', data.maxLp);
  statusLine.lpText->SetText(data.lp < 2 ? Colored("red", lp) : lp);
  // The turn under way is one more than the stored count. The addition saturates, as the count may
  // stand at the int's top.
  const bool isDraining = SaturatingAdd(floor.turn, 1) >= Setting::HPLOSE_TURN;
  ShowGauge({"HP", data.hp, data.maxHp, FRAIL_MAX_HP, isDraining}, *statusLine.hpText,
            *statusLine.hpBar);
  ShowGauge({"MP", data.mp, data.maxMp, FRAIL_MAX_MP}, *statusLine.mpText, *statusLine.mpBar);
  statusLine.statusText->SetText(BadStatusSummary(data));

  // The figure stands still while petrified or out of HP.
  animator.enabled = !data.Stone() && data.hp > 0;
}

}  // namespace kelvantor
