/*
 * Splits a duration into units and picks the translated text for the largest non-zero one.
 */
#include "shops/compact_duration.hpp"

#include <algorithm>

#include "base/record.hpp"
#include "room/room_services.hpp"

namespace aq {

std::string compact_duration_text(int64_t seconds) {
  const int64_t s = std::max<int64_t>(seconds, 0);
  const int64_t days = s / 86400;
  const int64_t hours = (s % 86400) / 3600;
  const int64_t minutes = (s % 3600) / 60;
  const int64_t rest = s % 60;
  // Smaller units are cut off, not rounded: 90061 seconds is 1 day, 1 hour, 1 minute and 1 second,
  // and shows as 1 day 1 hour.
  if (days > 0) return room::tf("time.days_hours.short", {{"days", days}, {"hours", hours}}, "{days}д {hours}ч");
  if (hours > 0) {
    return room::tf("time.hours_minutes.short", {{"hours", hours}, {"minutes", minutes}}, "{hours}ч {minutes}м");
  }
  if (minutes > 0) {
    return room::tf("time.minutes_seconds.short", {{"minutes", minutes}, {"seconds", rest}}, "{minutes}м {seconds}с");
  }
  return room::tf("time.seconds.short", {{"seconds", rest}}, "{seconds}с");
}

}  // namespace aq
