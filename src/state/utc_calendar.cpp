#include "state/utc_calendar.hpp"

namespace aq {

namespace {
constexpr int64_t SECONDS_PER_DAY = 86400;

// Floor division, so that times before 1970 fall on the right day.
int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
}  // namespace

// Counts days in 400-year eras starting on 1 March, which puts the leap day at the end of a year.
int64_t UtcCalendar::days_from_civil(int64_t year, int month, int day) {
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = floor_div(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

UtcDateTime UtcCalendar::from_unix(int64_t unix_time) {
  const int64_t days = floor_div(unix_time, SECONDS_PER_DAY);
  const int64_t secs = unix_time - days * SECONDS_PER_DAY;
  const int64_t z = days + 719468;
  const int64_t era = floor_div(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  UtcDateTime out;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = yoe + era * 400 + (out.month <= 2 ? 1 : 0);
  out.hour = static_cast<int>(secs / 3600);
  out.minute = static_cast<int>((secs % 3600) / 60);
  out.second = static_cast<int>(secs % 60);
  return out;
}

int64_t UtcCalendar::to_unix(const UtcDateTime& when) {
  // Months out of 1..12 carry into the year first, the rest carries through plain seconds.
  const int64_t month_index = when.month - 1;
  const int64_t year = when.year + floor_div(month_index, 12);
  const int month = static_cast<int>(month_index - floor_div(month_index, 12) * 12) + 1;
  const int64_t days = days_from_civil(year, month, 1) + (when.day - 1);
  return days * SECONDS_PER_DAY + int64_t{when.hour} * 3600 + int64_t{when.minute} * 60 + when.second;
}

}  // namespace aq
