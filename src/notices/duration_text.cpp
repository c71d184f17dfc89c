/*
 * Cuts a span of seconds into units and writes two neighbouring ones, or seconds alone below a
 * minute.
 */
#include "notices/duration_text.hpp"

#include <algorithm>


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

std::string rare_countdown_text(int64_t seconds) {
  const Split p = split(seconds);
  if (p.days > 0) return std::to_string(p.days) + "d " + std::to_string(p.hours) + "h";
  // The rest is cut off, not rounded, and a zero lower unit is still written: 3659 gives "1h 0m".
  if (p.hours > 0) return std::to_string(p.hours) + "h " + std::to_string(p.minutes) + "m";
  if (p.minutes > 0) return std::to_string(p.minutes) + "m " + std::to_string(p.seconds) + "s";
  return std::to_string(p.seconds) + "s";
}

}  // namespace aq
