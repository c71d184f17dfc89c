#include "notices/duration_text.hpp"

#include <algorithm>

#include "room/room_services.hpp"

namespace aq {

namespace {

struct Split {
  int64_t days, hours, minutes, seconds;
};

Split split(int64_t seconds) {
  const int64_t s = std::max<int64_t>(0, seconds);
  return {s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60};
}

}  // namespace

std::string compact_duration_text(int64_t seconds) {
  const Split p = split(seconds);
  if (p.days > 0) return room::tf("time.days_hours.short", {{"days", p.days}, {"hours", p.hours}}, "{days}д {hours}ч");
  if (p.hours > 0) {
    return room::tf("time.hours_minutes.short", {{"hours", p.hours}, {"minutes", p.minutes}}, "{hours}ч {minutes}м");
  }
  if (p.minutes > 0) {
    return room::tf("time.minutes_seconds.short", {{"minutes", p.minutes}, {"seconds", p.seconds}},
                    "{minutes}м {seconds}с");
  }
  return room::tf("time.seconds.short", {{"seconds", p.seconds}}, "{seconds}с");
}

std::string rare_countdown_text(int64_t seconds) {
  const Split p = split(seconds);
  if (p.days > 0) return std::to_string(p.days) + "d " + std::to_string(p.hours) + "h";
  if (p.hours > 0) return std::to_string(p.hours) + "h " + std::to_string(p.minutes) + "m";
  if (p.minutes > 0) return std::to_string(p.minutes) + "m " + std::to_string(p.seconds) + "s";
  return std::to_string(p.seconds) + "s";
}

}  // namespace aq
