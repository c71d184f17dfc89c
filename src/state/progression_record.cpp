/*
 * Creates and repairs the progression record and converts between Unix seconds and UTC day keys.
 * One table of timers drives the default, the normalizer and the duration lookup, so a timer added
 * there gets its four keys in each record. Normalizing starts from a fresh default and copies over
 * what the stored value holds, then settles timer fields that contradict each other.
 */
#include "state/progression_record.hpp"

#include <algorithm>
#include <cstdio>

#include "base/log.hpp"
#include "state/game_state.hpp"
#include "state/save_readers.hpp"
#include "state/utc_calendar.hpp"

namespace aq {

namespace {
struct TimerDuration {
  const char* species_id;
  int64_t release_seconds;
  int64_t debug_seconds;
};

// A debug build shortens only the second timer at its normal start; the third one's short
// form is a developer tool's.
constexpr TimerDuration DURATIONS[] = {
    {"fish_03_mosquito_tail", GameState::FISH_03_UNLOCK_SECONDS, GameState::FISH_03_UNLOCK_SECONDS},
    {"fish_04_puddle_pancake", GameState::FISH_04_UNLOCK_SECONDS, GameState::DEBUG_FISH_04_UNLOCK_SECONDS},
    {"fish_05_bubble_loach", GameState::FISH_05_UNLOCK_SECONDS, GameState::FISH_05_UNLOCK_SECONDS},
};

// A missing value gives 0 and a negative one is raised to 0.
int64_t non_negative(const Record& value, const char* key) {
  return std::max<int64_t>(SaveReaders::read_int(value, key, 0), 0);
}
}  // namespace

int64_t ProgressionRecord::unlock_seconds(const std::string& species_id) {
  for (const TimerDuration& timer : DURATIONS) {
    if (species_id == timer.species_id) return log::is_debug_build() ? timer.debug_seconds : timer.release_seconds;
  }
  return 0;
}

// Month and day are padded to two digits, so 0 gives "1970-01-01".
std::string ProgressionRecord::day_key(int64_t unix_time) {
  const UtcDateTime date = UtcCalendar::from_unix(unix_time);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
  return text;
}

int64_t ProgressionRecord::day_number(const std::string& key, int64_t now_unix) {
  // Integer division cuts toward zero, so times before 1970 are rounded down by hand: -1 and
  // -86400 both give day -1, and -86401 gives -2.
  const auto floor_day = [](int64_t unix_time) { return unix_time >= 0 ? unix_time / 86400 : -((-unix_time + 86399) / 86400); };
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty parts are kept, and the text after the last dash is the final part. "2024-03" yields two
  // parts and therefore falls back to the day of now.
  for (size_t at = key.find('-'); ; at = key.find('-', start)) {
    parts.push_back(key.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (parts.size() != 3) return floor_day(now_unix);
  int64_t numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) numbers[i] = std::strtoll(parts[static_cast<size_t>(i)].c_str(), nullptr, 10);
  UtcDateTime date;
  date.year = numbers[0];
  date.month = static_cast<int>(numbers[1]);
  date.day = static_cast<int>(numbers[2]);
  return floor_day(UtcCalendar::to_unix(date));
}

Record ProgressionRecord::make_default(int64_t now_unix) {
  Record out = Record::object();
  out["first_play_unix"] = now_unix;
  out["first_play_day_key"] = day_key(now_unix);
  out["unlocked_day_index"] = 1;
  out["last_seen_day_key"] = day_key(now_unix);
  out["daily_unlocks_seen"] = Record::array();
  for (const TimerDuration& timer : DURATIONS) {
    out[key(timer.species_id, "_unlock_started")] = false;
    out[key(timer.species_id, "_unlock_started_unix")] = 0;
    out[key(timer.species_id, "_unlock_at_unix")] = 0;
    out[key(timer.species_id, "_unlocked")] = false;
  }
  return out;
}

Record ProgressionRecord::normalize(const Record& value, int64_t now_unix) {
  Record out = make_default(now_unix);
  if (!value.is_object()) return out;
  // The key is tested first so that a record without it keeps now as its first play time, while a
  // stored negative becomes 0.
  if (value.contains("first_play_unix")) out["first_play_unix"] = non_negative(value, "first_play_unix");
  if (value.contains("first_play_day_key")) {
    const std::string text = rec::get_string(value, "first_play_day_key");
    // An empty key is rebuilt from the first play time, which is why that time has to be settled
    // before this step.
    out["first_play_day_key"] = text.empty() ? day_key(out["first_play_unix"].get<int64_t>()) : text;
  }
  if (value.contains("unlocked_day_index")) {
    out["unlocked_day_index"] = std::max<int64_t>(SaveReaders::read_int(value, "unlocked_day_index", 1), 1);
  }
  const std::string last_seen = rec::get_string(value, "last_seen_day_key");
  if (!last_seen.empty()) out["last_seen_day_key"] = last_seen;
  out["daily_unlocks_seen"] = SaveReaders::to_list(SaveReaders::read_string_array(rec::get_array(value, "daily_unlocks_seen")));
  for (const TimerDuration& timer : DURATIONS) {
    const std::string started = key(timer.species_id, "_unlock_started");
    const std::string started_unix = key(timer.species_id, "_unlock_started_unix");
    const std::string at_unix = key(timer.species_id, "_unlock_at_unix");
    const std::string unlocked = key(timer.species_id, "_unlocked");
    out[started] = rec::get_bool(value, started);
    out[started_unix] = non_negative(value, started_unix.c_str());
    out[at_unix] = non_negative(value, at_unix.c_str());
    out[unlocked] = rec::get_bool(value, unlocked);
    // An unlocked species needs no waiting time, so a missing unlock time is taken from the start
    // alone.
    if (out[unlocked].get<bool>()) {
      out[started] = true;
      if (out[at_unix].get<int64_t>() == 0) out[at_unix] = out[started_unix];
    } else if (out[started].get<bool>() && out[at_unix].get<int64_t>() == 0) {
      // A timer started at 1000 with no unlock time ends at 1000 plus its duration. That duration
      // depends on the build for the second timer, and so does the repaired time.
      out[at_unix] = out[started_unix].get<int64_t>() + unlock_seconds(timer.species_id);
    }
  }
  return out;
}

}  // namespace aq
