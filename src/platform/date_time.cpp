/*
 * Turns clock readings and calendar dates into millisecond counts of local wall time, and such
 * counts into text. The zone offset is added once, when the machine's clock is read, so Format can
 * split a count as if it were UTC.
 */
#include "platform/date_time.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "platform/strings.h"

namespace kelvantor {
namespace {

namespace chrono = std::chrono;

std::function<DateTime()> chosenClock;

DateTime MachineClock() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC, daylight saving included: at 12:00 UTC an offset of 7200
  // stores 14:00.
  const auto sinceEpoch = now.time_since_epoch() + chrono::seconds(local.tm_gmtoff);
  return {chrono::floor<chrono::milliseconds>(sinceEpoch).count()};
}

}  // namespace

DateTime DateTime::Now() { return chosenClock ? chosenClock() : MachineClock(); }

DateTime DateTime::Of(int year, int month, int day, int hour, int minute) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  const DateTime midnight{chrono::milliseconds(date.time_since_epoch()).count()};
  return midnight.AddMinutes(hour * 60 + minute);
}

void DateTime::SetClock(std::function<DateTime()> clock) { chosenClock = std::move(clock); }

std::string DateTime::Format(std::string_view pattern) const {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(milliseconds)};
  // Rounds down rather than towards zero, so that a moment before 1970 keeps a time of day that is
  // not negative: -1 ms is 23:59:59.999 on 1969-12-31.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  const std::pair<std::string_view, std::int64_t> fields[] = {
      {"yyyy", static_cast<int>(date.year())},
      {"MM", static_cast<unsigned>(date.month())},
      {"dd", static_cast<unsigned>(date.day())},
      {"HH", time.hours().count()},
      {"mm", time.minutes().count()},
      {"ss", time.seconds().count()},
      {"fff", time.subseconds().count()}};

  std::string text(pattern);
  // Replaces the first occurrence of each field only; the digits put in can never match a later
  // name.
  for (const auto& [name, value] : fields) {
    if (const auto at = text.find(name); at != std::string::npos) {
      text.replace(at, name.size(),
                   ZeroPad(static_cast<int>(value), static_cast<int>(name.size())));
    }
  }
  return text;
}

}  // namespace kelvantor
