/*
 * Adds the time zone offset to a unix time and reduces it to the second within the local day, from
 * which the hour, the clock text and the night test are all derived.
 */
#include "aquarium/panels/local_clock_text.hpp"

#include <ctime>

#include "base/saturating.hpp"

namespace aq {

namespace {
constexpr int64_t DAY_SECONDS = 86400;
}

LocalClockText::LocalClockText(UtcOffset utc_offset)
    : utc_offset_(utc_offset ? std::move(utc_offset) : UtcOffset(&LocalClockText::device_utc_offset)) {}

int64_t LocalClockText::device_utc_offset(int64_t unix_seconds) {
  const std::time_t moment = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  // If the time cannot be converted, the offset is 0 and the clock shows UTC.
  if (localtime_r(&moment, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff);
}

int64_t LocalClockText::seconds_of_day(int64_t unix_seconds) const {
  const int64_t local = sat_add(unix_seconds, utc_offset_(unix_seconds));
  // The remainder of a negative time is negative in C++, hence the second step: -3600 becomes
  // 82800, which is 23:00.
  return ((local % DAY_SECONDS) + DAY_SECONDS) % DAY_SECONDS;
}

int LocalClockText::local_hour(int64_t unix_seconds) const {
  return static_cast<int>(seconds_of_day(unix_seconds) / 3600);
}

std::string LocalClockText::clock_text(int64_t unix_seconds) const {
  const int64_t seconds = seconds_of_day(unix_seconds);
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds % 3600 / 60);
  std::string text;
  text += static_cast<char>('0' + hour / 10);
  text += static_cast<char>('0' + hour % 10);
  text += ':';
  text += static_cast<char>('0' + minute / 10);
  text += static_cast<char>('0' + minute % 10);
  return text;
}

// Expects a night that crosses midnight: with 22 and 7, hours 23 and 6 are night and 7 is day. A
// start of 1 and an end of 6 would make every hour night.
bool LocalClockText::is_night(int64_t unix_seconds, int night_start_hour, int day_start_hour) const {
  const int hour = local_hour(unix_seconds);
  return hour >= night_start_hour || hour < day_start_hour;
}

}  // namespace aq
