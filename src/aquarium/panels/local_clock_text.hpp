#pragma once
// Times of day as the player reads them: hour and minute in the device's time zone ("07:05"),
// and whether a moment falls in the night hours.

#include <cstdint>
#include <functional>
#include <string>

namespace aq {

class LocalClockText {
public:
  // Seconds to add to a unix time to get the local wall-clock time at that moment.
  using UtcOffset = std::function<int64_t(int64_t unix_seconds)>;

  // Without an offset function the device's time zone is used.
  explicit LocalClockText(UtcOffset utc_offset = {});

  int local_hour(int64_t unix_seconds) const;
  // "HH:MM", 24-hour form, two digits each.
  std::string clock_text(int64_t unix_seconds) const;
  // True from `night_start_hour` (inclusive) until `day_start_hour` (exclusive), across midnight.
  bool is_night(int64_t unix_seconds, int night_start_hour, int day_start_hour) const;

  static int64_t device_utc_offset(int64_t unix_seconds);

private:
  int64_t seconds_of_day(int64_t unix_seconds) const;

  UtcOffset utc_offset_;
};

}  // namespace aq
