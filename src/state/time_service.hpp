#pragma once
// The game's notion of now and of the gap between two moments, over an injected clock.

#include <cstdint>
#include <string>

#include "base/clock.hpp"
#include "base/record.hpp"

namespace aq {

// A measured gap between two moments, capped.
struct ElapsedInfo {
  bool valid = false;
  int64_t elapsed_seconds = 0;
  bool was_clamped = false;
  bool clock_went_back = false;

  // The record form with its four keys in order.
  Record to_record() const;
};

class TimeService {
public:
  static int64_t get_unix_now(const Clock& clock);
  // "YYYY-MM-DD hh:mm:ss" in UTC, or "n/a" for 0 and below.
  static std::string get_unix_debug_text(int64_t unix_time);
  // "1d 0h 5m", "2h 3m 4s", "5m 0s" or "7s".
  static std::string format_elapsed_text(int64_t seconds);
  static ElapsedInfo get_elapsed_seconds(int64_t last_unix, int64_t now_unix, int64_t max_seconds);
};

}  // namespace aq
