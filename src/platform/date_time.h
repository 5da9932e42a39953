#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvantor {

// A moment as the wall clock shows it, with no time zone.
struct DateTime {
  std::int64_t milliseconds = 0;  // since 1970-01-01 00:00

  static DateTime Now();
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0);

  // Makes Now() read `clock`; an empty function brings the machine's clock back.
  static void SetClock(std::function<DateTime()> clock);

  DateTime AddMinutes(std::int64_t minutes) const { return {milliseconds + minutes * 60'000}; }
  // A part of a minute counts as a whole one.
  std::int64_t MinutesUntil(DateTime later) const {
    return (later.milliseconds - milliseconds + 59'999) / 60'000;
  }

  // Replaces yyyy, MM, dd, HH, mm, ss and fff in `pattern`.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace kelvantor
