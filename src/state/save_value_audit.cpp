/*
 * Walks a save against tables of rules and collects the dotted path of each value that breaks its
 * rule. The top level goes first, descending into sub-records through the rule's members pointer;
 * check_places then applies the place table to each entry of slot_data and adds what
 * ResidentValueAudit finds there. Audit gathers the paths in one vector, so the order of the calls
 * is the order of the report. The tables have to agree with the code that loads the same keys, or
 * the report stops matching what loading does.
 */
#include "state/save_value_audit.hpp"

#include <algorithm>
#include <limits>

#include "state/game_state.hpp"
#include "state/progression_record.hpp"
#include "state/resident_value_audit.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {

// The kind selects the test in holds. BoolMap, CountMap and RareGuestMap must be objects like
// Object, but their entries are tested one by one as well.
enum class Kind { Integer, Real, Bool, Text, TextList, List, Object, BoolMap, CountMap, RareGuestMap };

constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

// Declared ahead because a ValueRule points to a Rules table, which itself holds ValueRules.
struct ValueRule;
using Rules = std::vector<ValueRule>;

// The tables fill this by position, so the order of the fields matters. The members pointer is not
// owned and must refer to a table that outlives the rule, as the function statics below do.
struct ValueRule {
  std::string key;
  Kind kind;
  double lo = -NO_LIMIT;
  double hi = NO_LIMIT;
  const Rules* members = nullptr;  // the members of a sub-record, checked the same way
};

// What each sub-record's normalizer reads its keys as.
const Rules& guide_rules() {
  static const Rules rules{{"enabled", Kind::Bool}, {"completed", Kind::Bool}, {"slot_id", Kind::Integer},
                           {"last_shown_goal_id", Kind::Text}, {"dismissed_goal_ids", Kind::TextList}};
  return rules;
}
const Rules& notice_rules() {
  static const Rules rules{{"last_notified_ids", Kind::TextList}, {"goals_button_blink", Kind::Bool}};
  return rules;
}
const Rules& settings_rules() {
  static const Rules rules{{"language_id", Kind::Text},       {"sound_muted", Kind::Bool},
                           {"fullscreen_enabled", Kind::Bool}, {"music_volume", Kind::Real, 0, 1},
                           {"effects_volume", Kind::Real, 0, 1}};
  return rules;
}
const Rules& progression_rules() {
  // Built once, on the first call, because the keys depend on the species list. Each timed species
  // adds two flags and two times, and the times may not be negative.
  static const Rules rules = [] {
    Rules out{{"first_play_unix", Kind::Integer, 0},    {"first_play_day_key", Kind::Text},
              {"unlocked_day_index", Kind::Integer, 1}, {"last_seen_day_key", Kind::Text},
              {"daily_unlocks_seen", Kind::TextList}};
    for (const char* species : GameState::TIMED_SPECIES_IDS) {
      out.push_back({ProgressionRecord::key(species, "_unlock_started"), Kind::Bool});
      out.push_back({ProgressionRecord::key(species, "_unlock_started_unix"), Kind::Integer, 0});
      out.push_back({ProgressionRecord::key(species, "_unlock_at_unix"), Kind::Integer, 0});
      out.push_back({ProgressionRecord::key(species, "_unlocked"), Kind::Bool});
    }
    return out;
  }();
  return rules;
}

// What the applier reads each top-level key as; the place records are checked on their own.
const Rules& progress_rules() {
  // The plain Object entries are tested only for being objects. A current_slot_id of -1 is
  // accepted besides the real slots, and fish_coins has no lower bound here.
  static const Rules rules{
      {"schema_version", Kind::Integer},
      {"saved_unix", Kind::Integer},
      {"last_progress_unix", Kind::Integer},
      {"fish_coins", Kind::Integer},
      {"feed_stock", Kind::Integer, 0},
      {"unlocked_room_slot_count", Kind::Integer, 1, SLOT_COUNT},
      {"slot_states", Kind::Object},
      {"slot_aquarium_types", Kind::Object},
      {"current_slot_id", Kind::Integer, -1, SLOT_COUNT - 1},
      {"current_aquarium_type", Kind::Text},
      {"slot_data", Kind::Object},
      {"claimed_achievements", Kind::BoolMap},
      {"unlocked_decor", Kind::BoolMap},
      {"applied_room_decor", Kind::Object},
      {"discovered_rare_fish", Kind::BoolMap},
      {"rare_fish_state", Kind::RareGuestMap},
      {"unlocked_fish_species", Kind::BoolMap},
      {"pending_fish_species_unlocks", Kind::TextList},
      {"last_fish_species_unlock_day_index", Kind::Integer},
      {"timer_speedup_counts", Kind::CountMap},
      {"first_residents_tutorial_done", Kind::Bool},
      {"first_events_tutorial_done", Kind::Bool},
      {"first_cycle_complete_seen", Kind::Bool},
      {"first_day_guide", Kind::Object, -NO_LIMIT, NO_LIMIT, &guide_rules()},
      {"achievement_notice_state", Kind::Object, -NO_LIMIT, NO_LIMIT, &notice_rules()},
      {"progression_state", Kind::Object, -NO_LIMIT, NO_LIMIT, &progression_rules()},
      {"app_settings", Kind::Object, -NO_LIMIT, NO_LIMIT, &settings_rules()},
  };
  return rules;
}

// What the slot-record normalizer reads each key of a place as.
const Rules& place_rules() {
  // The ranges of water_state and hunger_value repeat the clamps in
  // SlotRecordNormalizer::normalize, 0 to 100 and 0 to 110. Changing one side alone would report
  // values that loading keeps, or miss values that it clamps.
  static const Rules rules{
      {"opened", Kind::Bool},
      {"aquarium_id", Kind::Text},
      {"water_state", Kind::Real, 0, 100},
      {"ground_id", Kind::Text},
      {"owned_ground_ids", Kind::TextList},
      {"feed_stock", Kind::Integer},
      {"hunger_value", Kind::Real, 0, 110},
      {"feeding_portion_active", Kind::Bool},
      {"feeding_portion_target", Kind::Real},
      {"feeding_portion_hunger_mark", Kind::Real},
      {"feeding_portion_started_unix", Kind::Integer},
      {"first_pair_started", Kind::Bool},
      {"fish", Kind::List},
      {"plants", Kind::List},
      {"equipment", Kind::List},
      {"decor", Kind::List},
  };
  return rules;
}

// Both ends are included. NaN fails both comparisons and so is never within a range, not even the
// unlimited one.
bool within(double value, const ValueRule& rule) { return value >= rule.lo && value <= rule.hi; }

// Maps whose every member is checked as well.
bool checks_members(Kind kind) { return kind == Kind::BoolMap || kind == Kind::CountMap || kind == Kind::RareGuestMap; }

class Audit {
public:
  std::vector<std::string> found;

  void check(const Record& record, const Rules& rules, const std::string& prefix) {
    for (const ValueRule& rule : rules) {
      // The prefix is empty at the top level and otherwise ends in a dot, so "first_day_guide."
      // and "slot_id" join into one path.
      if (const Record* value = rec::find(record, rule.key)) check_value(*value, rule, prefix + rule.key);
    }
  }

  void check_places(const Record& slots) {
    // A slot_data that is not an object has already been reported by the top-level rule, so
    // nothing is added a second time.
    if (!slots.is_object()) return;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      const std::string path = "slot_data." + it.key();
      const auto id = SaveReaders::place_id(it.key());
      // A key that names no slot, or an entry that is not an object, costs the whole place: its
      // path is listed once and its contents are not examined.
      if (!id || *id < 0 || *id >= SLOT_COUNT || !it.value().is_object()) {
        found.push_back(path);
        continue;
      }
      check(it.value(), place_rules(), path + ".");
      const std::vector<std::string> members = ResidentValueAudit::replaced_keys(it.value(), path);
      found.insert(found.end(), members.begin(), members.end());
    }
  }

private:
  void check_value(const Record& value, const ValueRule& rule, const std::string& path) {
    // A value that fails is reported by its own path only. Returning here also keeps the descent
    // and the loop below away from values that are not objects.
    if (!holds(value, rule)) {
      found.push_back(path);
      return;
    }
    if (rule.members != nullptr) check(value, *rule.members, path + ".");
    if (!checks_members(rule.kind)) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!holds_member(it.key(), it.value(), rule.kind)) found.push_back(path + "." + it.key());
    }
  }

  static bool holds(const Record& value, const ValueRule& rule) {
    switch (rule.kind) {
      case Kind::Integer: {
        // The range is tested after the fraction is cut, as a reader using to_int would see it.
        // For a lower bound of 0, -0.5 becomes 0 and holds; for a lower bound of 1, 0.9 becomes 0
        // and fails.
        const auto number = SaveReaders::to_int(value);
        return number && within(static_cast<double>(*number), rule);
      }
      case Kind::Real: {
        const auto number = rec::as_real(value);
        return number && within(*number, rule);
      }
      case Kind::Bool: return value.is_boolean();
      case Kind::Text: return value.is_string();
      case Kind::TextList:
        // An empty array holds, while one element that is not a string fails the entire list.
        return value.is_array() && std::all_of(value.begin(), value.end(), [](const Record& item) { return item.is_string(); });
      case Kind::List: return value.is_array();
      default: return value.is_object();
    }
  }

  // Flag maps and counts drop an empty key; the rare guests keep every stored entry, those of
  // guests this catalog lacks included, so only an entry that is not a record is replaced.
  static bool holds_member(const std::string& key, const Record& value, Kind kind) {
    if (kind == Kind::RareGuestMap) return value.is_object();
    if (key.empty()) return false;
    if (kind == Kind::BoolMap) return value.is_boolean();
    // Anything to_int rejects turns into -1 and fails with the real negatives; a count of 0 holds.
    return SaveReaders::to_int(value).value_or(-1) >= 0;
  }
};

}  // namespace

std::vector<std::string> SaveValueAudit::replaced_keys(const Record& save) {
  Audit audit;
  audit.check(save, progress_rules(), "");
  if (const Record* slots = rec::find(save, "slot_data")) audit.check_places(*slots);
  return audit.found;
}

std::string SaveValueAudit::describe(const std::vector<std::string>& keys) {
  std::string out;
  // Seven keys give the first five and " and 2 more", exactly five give no suffix, and an empty
  // list gives an empty string.
  for (size_t i = 0; i < keys.size() && i < NAMED_KEYS; ++i) out += (i == 0 ? "" : ", ") + keys[i];
  if (keys.size() > NAMED_KEYS) out += " and " + std::to_string(keys.size() - NAMED_KEYS) + " more";
  return out;
}

}  // namespace aq
