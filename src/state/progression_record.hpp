#pragma once
// The progression record: the three species-unlock timers and the calendar days of play, its
// default, its normalizer, and the UTC day keys it stores.

#include <cstdint>
#include <string>

#include "base/record.hpp"

namespace aq {

class ProgressionRecord {
public:
  static Record make_default(int64_t now_unix);
  // A fresh default filled from the value; unknown keys are dropped. A timer that is unlocked
  // counts as started; a started timer without an unlock time gets its start plus its duration,
  // so a damaged record can never hold its species back for good.
  static Record normalize(const Record& value, int64_t now_unix);
  // Seconds a species' timer runs; 0 for a species without a timer.
  static int64_t unlock_seconds(const std::string& species_id);
  static std::string day_key(int64_t unix_time);
  // Whole UTC days of a "YYYY-MM-DD" key; the day of now for a key that is not three parts.
  static int64_t day_number(const std::string& day_key, int64_t now_unix);
  static std::string key(const std::string& species_id, const char* suffix) { return species_id + suffix; }
};

}  // namespace aq
