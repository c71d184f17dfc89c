/*
 * Turns unix times and second counts into text and measures the capped gap between two moments.
 * The methods keep no state; callers pass in the clock or the times.
 */
#include "state/time_service.hpp"

#include <algorithm>
#include <cstdio>

#include "state/utc_calendar.hpp"

namespace aq {

Record ElapsedInfo::to_record() const {
  Record out = Record::object();
  out["valid"] = valid;
  out["elapsed_seconds"] = elapsed_seconds;
  out["was_clamped"] = was_clamped;
  out["clock_went_back"] = clock_went_back;
  return out;
}

int64_t TimeService::get_unix_now(const Clock& clock) { return clock.unix_now(); }

std::string TimeService::get_unix_debug_text(int64_t unix_time) {
  if (unix_time <= 0) return "n/a";
  const UtcDateTime t = UtcCalendar::from_unix(unix_time);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(t.year), t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

// The largest non-zero unit picks the form, and from one day up the seconds are dropped: 86705
// gives 1d 0h 5m. Negative input counts as 0.
std::string TimeService::format_elapsed_text(int64_t seconds) {
  const long long total = std::max<int64_t>(seconds, 0);
  const long long days = total / 86400;
  const long long hours = (total % 86400) / 3600;
  const long long minutes = (total % 3600) / 60;
  const long long secs = total % 60;
  char text[96];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lldd %lldh %lldm", days, hours, minutes);
  } else if (hours > 0) {
    std::snprintf(text, sizeof text, "%lldh %lldm %llds", hours, minutes, secs);
  } else if (minutes > 0) {
    std::snprintf(text, sizeof text, "%lldm %llds", minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%llds", secs);
  }
  return text;
}

// An unset last time or a clock that went back leaves valid false and the gap 0; clock_went_back
// tells the two apart.
ElapsedInfo TimeService::get_elapsed_seconds(int64_t last_unix, int64_t now_unix, int64_t max_seconds) {
  ElapsedInfo info;
  if (last_unix <= 0) return info;
  if (now_unix < last_unix) {
    info.clock_went_back = true;
    return info;
  }
  int64_t gap = now_unix - last_unix;
  const int64_t cap = std::max<int64_t>(max_seconds, 0);
  // With a cap of 3600, a gap of 4000 becomes 3600 and is marked, while exactly 3600 is not. A
  // negative cap acts as 0.
  if (gap > cap) {
    gap = cap;
    info.was_clamped = true;
  }
  info.valid = true;
  info.elapsed_seconds = gap;
  return info;
}

}  // namespace aq
