// Counts of paid speed-ups per running timer, keyed "fish:<uid>:<kind>" or "plant:<uid>:<kind>".

#include <algorithm>
#include <set>

#include "state/game_state.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {
// Removes every entry for which the test holds; true when it removed something.
template <typename Test>
bool erase_counts_if(Record& counts, Test test) {
  // The keys are collected first and erased afterwards, because erasing during the walk would
  // invalidate the iterator.
  std::vector<std::string> doomed;
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (test(it.key())) doomed.push_back(it.key());
  }
  for (const auto& key : doomed) counts.erase(key);
  return !doomed.empty();
}
}  // namespace

// A missing entry reads as 0 and a negative one is raised to 0, so the increment below starts from
// at least 0.
int64_t GameState::get_timer_speedup_count(const std::string& timer_key) const {
  if (timer_key.empty()) return 0;
  return std::max<int64_t>(SaveReaders::read_int(timer_speedup_counts, timer_key.c_str(), 0), 0);
}

// Returns the new count. An empty key stores nothing and returns 0, a value that a real increment
// never gives.
int64_t GameState::increment_timer_speedup_count(const std::string& timer_key, bool save_after_set) {
  if (timer_key.empty()) return 0;
  const int64_t count = get_timer_speedup_count(timer_key) + 1;
  timer_speedup_counts[timer_key] = count;
  if (save_after_set) save_now();
  return count;
}

void GameState::clear_timer_speedup_count(const std::string& timer_key, bool save_after_clear) {
  if (timer_key.empty() || !timer_speedup_counts.contains(timer_key)) return;
  timer_speedup_counts.erase(timer_key);
  if (save_after_clear) save_now();
}

void GameState::clear_timer_speedup_counts_for_subject(const std::string& subject_prefix, bool save_after_clear) {
  if (subject_prefix.empty()) return;
  // Matches at the start of the key only. The prefix should end with the colon: "fish:1:" leaves
  // the keys of "fish:12:" alone, while "fish:1" would remove them too.
  const bool removed = erase_counts_if(timer_speedup_counts,
                                       [&](const std::string& key) { return key.rfind(subject_prefix, 0) == 0; });
  if (removed && save_after_clear) save_now();
}

// Keeps only the counts whose timer is in the list, so an empty list clears them all. It saves
// only if something was removed.
void GameState::clear_inactive_timer_speedup_counts(const std::vector<std::string>& active_timer_keys,
                                                    bool save_after_clear) {
  std::set<std::string> active;
  for (const auto& key : active_timer_keys) {
    if (!key.empty()) active.insert(key);
  }
  const bool removed =
      erase_counts_if(timer_speedup_counts, [&](const std::string& key) { return active.count(key) == 0; });
  if (removed && save_after_clear) save_now();
}

// Drops the counts of every fish and plant in the given record. It does not save, so that is left
// to the caller.
void GameState::_clear_slot_timer_speedup_counts(const SlotRecord& data) {
  struct Residents {
    const char* list;
    const char* uid_key;
    const char* prefix;
    // Lets one loop serve both kinds, each with its own normalizer.
    Record (StateRules::*normalize)(const Record&) const;
  };
  const Residents kinds[] = {{"fish", "fish_uid", "fish:", &StateRules::normalize_fish_dict},
                             {"plants", "plant_uid", "plant:", &StateRules::normalize_plant_dict}};
  for (const Residents& kind : kinds) {
    for (const Record& entry : rec::get_array(data, kind.list)) {
      if (!entry.is_object()) continue;
      // The uid is taken from the normalized entry; an entry whose uid is still empty is skipped,
      // as it has no subject prefix.
      const Record normalized = (rules_.*kind.normalize)(entry);
      const std::string uid = rec::get_string(normalized, kind.uid_key);
      if (!uid.empty()) clear_timer_speedup_counts_for_subject(std::string(kind.prefix) + uid + ":", false);
    }
  }
}

}  // namespace aq
