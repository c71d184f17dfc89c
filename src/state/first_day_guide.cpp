/*
 * Tracks which beginner goals may still be shown, which room place they belong to, and whether the
 * first cycle is finished. The guide is a loose record inside GameState, and the methods that use
 * it first pass it through normalized(), which repairs it in place so that typed reads hold.
 * Dismissals and completion then edit that record and save if asked. The first-cycle check is
 * separate: it reads slots, species, the rare guest and decor without changing the guide.
 */
#include "state/first_day_guide.hpp"

#include <algorithm>

#include "rules/fish/fish_economy.hpp"
#include "state/decor_catalog.hpp"
#include "state/game_state.hpp"
#include "state/room_places.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {
constexpr const char* ALL_SPECIES[] = {"kotfish", "fish_02_spoon_tail", "fish_03_mosquito_tail",
                                       "fish_04_puddle_pancake", "fish_05_bubble_loach"};
constexpr const char* RARE_GUEST_ID = "rare_guest_uncle_bulb";

// Something other than an array is read as an empty list, so a damaged field costs the remembered
// ids but not the rest of the record.
Record distinct_ids(const Record& value) {
  return SaveReaders::to_list(SaveReaders::read_string_array(value.is_array() ? value : Record::array()));
}

bool ids_contain(const Record& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const Record& item) { return item == id; });
}
}  // namespace

Record FirstDayGuide::make_default_guide() {
  Record guide = Record::object();
  guide["enabled"] = true;
  guide["completed"] = false;
  // -1 means no place has been chosen yet; 0 is a real place.
  guide["slot_id"] = -1;
  guide["last_shown_goal_id"] = "";
  guide["dismissed_goal_ids"] = Record::array();
  return guide;
}

// Starts from the defaults and copies known fields over them, so missing fields get a value and
// unknown ones are dropped.
Record FirstDayGuide::normalize_guide(const Record& value, const Record& claimed_achievements) {
  Record guide = make_default_guide();
  if (value.is_object()) {
    guide["enabled"] = rec::get_bool(value, "enabled", true);
    guide["completed"] = rec::get_bool(value, "completed", false);
    guide["slot_id"] = SaveReaders::read_int(value, "slot_id", -1);
    guide["last_shown_goal_id"] = rec::get_string(value, "last_shown_goal_id");
    guide["dismissed_goal_ids"] = distinct_ids(rec::get_array(value, "dismissed_goal_ids"));
  }
  // This must follow the copying above, otherwise a stored "enabled": true would bring the guide
  // back after the goal was claimed.
  if (rec::get_bool(claimed_achievements, "buy_jar3l")) {
    guide["enabled"] = false;
    guide["completed"] = true;
  }
  return guide;
}

Record FirstDayGuide::make_default_notice_state() {
  Record notice = Record::object();
  notice["last_notified_ids"] = Record::array();
  notice["goals_button_blink"] = false;
  return notice;
}

Record FirstDayGuide::normalize_notice_state(const Record& value) {
  Record notice = make_default_notice_state();
  if (!value.is_object()) return notice;
  notice["last_notified_ids"] = distinct_ids(rec::get_array(value, "last_notified_ids"));
  notice["goals_button_blink"] = rec::get_bool(value, "goals_button_blink");
  return notice;
}

// Returns a reference into the state, so edits made through it are edits of the live guide.
// Normalizing first guarantees the field types that the unchecked get<> calls in this class rely
// on.
Record& FirstDayGuide::normalized() {
  state_.first_day_guide = normalize_guide(state_.first_day_guide, state_.claimed_achievements);
  return state_.first_day_guide;
}

// The first place wins: once slot 0 is stored, a later call with 2 changes nothing and saves
// nothing.
void FirstDayGuide::ensure_first_day_guide_slot(int64_t slot_id, bool save_after_set) {
  Record& guide = normalized();
  if (!GameState::is_place_id(slot_id) || guide["slot_id"].get<int64_t>() >= 0) return;
  guide["slot_id"] = slot_id;
  if (save_after_set) state_.save_now();
}

// When the stored value is no valid place, the lowest one with an aquarium is adopted. That choice
// is kept in memory without a save here, so it reaches the file with whichever save comes next.
// The result is -1 while no place has an aquarium.
int64_t FirstDayGuide::get_first_day_guide_slot_id() {
  Record& guide = normalized();
  const int64_t stored = guide["slot_id"].get<int64_t>();
  if (GameState::is_place_id(stored)) return stored;
  for (int id = 0; id < SLOT_COUNT; ++id) {
    if (!state_.has_aquarium(id)) continue;
    guide["slot_id"] = id;
    return id;
  }
  return -1;
}

// The last shown goal is overwritten on each call with a goal id, but the id joins the dismissed
// list just once, so repeats do not make it grow.
void FirstDayGuide::mark_first_day_goal_dismissed(const std::string& goal_id, bool save_after_set) {
  if (goal_id.empty()) return;
  Record& guide = normalized();
  guide["last_shown_goal_id"] = goal_id;
  if (!ids_contain(guide["dismissed_goal_ids"], goal_id)) guide["dismissed_goal_ids"].push_back(goal_id);
  if (save_after_set) state_.save_now();
}

bool FirstDayGuide::can_show_first_day_goal(const std::string& goal_id) {
  if (goal_id.empty()) return false;
  const Record& guide = normalized();
  if (!guide["enabled"].get<bool>() || guide["completed"].get<bool>()) return false;
  return !ids_contain(guide["dismissed_goal_ids"], goal_id);
}

void FirstDayGuide::complete_first_day_guide(bool save_after_set) {
  Record& guide = normalized();
  guide["enabled"] = false;
  guide["completed"] = true;
  if (save_after_set) state_.save_now();
}

// Demands an aquarium, a ground, at least one plant entry and at least one fish that is not dead.
// Dead fish beside a living one do not matter.
bool FirstDayGuide::place_is_set_up(int64_t slot_id) {
  const SlotRecord& slot = state_.get_slot_data(slot_id);
  if (!state_.has_aquarium(slot_id) || rec::get_string(slot, "ground_id").empty()) return false;
  const Record plants = rec::get_array(slot, "plants");
  if (std::none_of(plants.begin(), plants.end(), [](const Record& p) { return p.is_object(); })) return false;
  const Record fish = rec::get_array(slot, "fish");
  // Read once so that the fish are judged at the same moment.
  const int64_t now = state_.now_unix();
  return std::any_of(fish.begin(), fish.end(), [&](const Record& entry) {
    return entry.is_object() && FishEconomy::get_state(state_.rules().normalize_fish_dict(entry), now) != "dead";
  });
}

// Stays true on repeated calls once the conditions are met, until mark_first_cycle_complete_seen
// is called; that flag is tested first.
bool FirstDayGuide::is_first_cycle_complete_ready() {
  if (state_.first_cycle_complete_seen) return false;
  if (RoomPlaces(state_).get_unlocked_room_slot_count() < SLOT_COUNT) return false;
  for (int id = 0; id < SLOT_COUNT; ++id) {
    if (!place_is_set_up(id)) return false;
  }
  // Unlike the setup check above, which each place must pass, equipment in a single place is
  // enough.
  bool equipped = false;
  for (int id = 0; id < SLOT_COUNT; ++id) {
    equipped = equipped || !state_.rules().normalize_equipment(rec::get_array(state_.get_slot_data(id), "equipment")).empty();
  }
  if (!equipped) return false;
  for (const char* species : ALL_SPECIES) {
    // "kotfish" needs no unlock entry. Wrapping it in std::string makes this compare text rather
    // than pointers.
    if (species != std::string("kotfish") && !rec::get_bool(state_.unlocked_fish_species, species)) return false;
  }
  const Record guest = rec::get_object(state_.rare_fish_state, RARE_GUEST_ID);
  // One trace of the guest is enough, even if it has already gone.
  const bool met = rec::get_int(guest, "offer_started_at") > 0 || rec::get_bool(guest, "offered") ||
                   rec::get_bool(guest, "accepted") || rec::get_bool(guest, "gone") ||
                   rec::get_bool(guest, "story_unlocked");
  if (!met) return false;
  bool shop_decor = false;
  bool reward_decor = false;
  for (auto it = state_.unlocked_decor.begin(); it != state_.unlocked_decor.end(); ++it) {
    // The has() test protects the at() below from owned ids that the catalog lacks; entries that
    // are not true are skipped too.
    if (!rec::as_bool(it.value()).value_or(false) || !DecorCatalog::has(it.key())) continue;
    const bool shop = DecorCatalog::is_shop_item(DecorCatalog::items().at(it.key()));
    shop_decor = shop_decor || shop;
    reward_decor = reward_decor || !shop;
  }
  // Both kinds are needed: two shop items give false, one shop item and one other item give true.
  return shop_decor && reward_decor;
}

void FirstDayGuide::mark_first_cycle_complete_seen(bool save_after_set) {
  state_.first_cycle_complete_seen = true;
  if (save_after_set) state_.save_now();
}

}  // namespace aq
