#pragma once
// UTC calendar conversion in both directions, computed by hand so that no time zone or C
// library setting can shift a day.

#include <cstdint>

namespace aq {

struct UtcDateTime {
  int64_t year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const UtcDateTime&, const UtcDateTime&) = default;
};

class UtcCalendar {
public:
  // Whole days since 1970-01-01 for a proleptic Gregorian date.
  static int64_t days_from_civil(int64_t year, int month, int day);
  // The date and time of a unix time (negative times are before 1970).
  static UtcDateTime from_unix(int64_t unix_time);
  // The unix time of a date and time; fields out of range carry over as in normal arithmetic.
  static int64_t to_unix(const UtcDateTime& when);
};

}  // namespace aq
