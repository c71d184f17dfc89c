/*
 * Turns seconds or hours into a short translated text of at most two neighbouring units, starting
 * from the largest that is not zero and dropping the rest without rounding up.
 */
#include "platform/countdown_text.hpp"

#include <algorithm>

#include "base/rounding.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;
constexpr int64_t MINUTE = 60;

// major and minor are the placeholder names to fill, so they must match the braces in the
// fallback.
struct CountdownForm {
  const char* key;
  const char* fallback;
  const char* major;
  const char* minor;
};

constexpr CountdownForm DAYS_HOURS{"time.days_hours.short", "{days}д {hours}ч", "days", "hours"};
constexpr CountdownForm HOURS_MINUTES{"time.hours_minutes.short", "{hours}ч {minutes}м", "hours", "minutes"};
constexpr CountdownForm MINUTES_SECONDS{"time.minutes_seconds.short", "{minutes}м {seconds}с", "minutes", "seconds"};

std::string two_part(const CountdownForm& form, int64_t major, int64_t minor) {
  Record values = Record::object();
  values[form.major] = major;
  values[form.minor] = minor;
  return AquaL10nBridge::tf(form.key, values, form.fallback);
}

}  // namespace

// With the fallback texts, 93784 seconds (1 day, 2 hours, 3 minutes, 4 seconds) gives "1д 2ч",
// 3600 gives "1ч 0м", and zero or a negative number gives "0с".
std::string CountdownText::format_seconds(int64_t seconds) {
  const int64_t total = std::max<int64_t>(seconds, 0);
  const int64_t days = total / DAY;
  const int64_t hours = (total % DAY) / HOUR;
  const int64_t minutes = (total % HOUR) / MINUTE;
  const int64_t rest = total % MINUTE;
  if (days > 0) return two_part(DAYS_HOURS, days, hours);
  if (hours > 0) return two_part(HOURS_MINUTES, hours, minutes);
  if (minutes > 0) return two_part(MINUTES_SECONDS, minutes, rest);
  return AquaL10nBridge::tf("time.seconds.short", Record{{"seconds", rest}}, "{seconds}с");
}

// Rounds to whole seconds and lifts negatives to 0: 1.5 hours is 5400.
int64_t CountdownText::seconds_of_hours(double hours) { return std::max<int64_t>(round_to_int(hours * 3600.0), 0); }

std::string CountdownText::format_hours(double hours) { return format_seconds(seconds_of_hours(hours)); }

}  // namespace aq
