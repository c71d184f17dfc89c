/*
 * Gathers timer entries from several sources into one list, with side effects on the game state
 * along the way. A build first completes expired unlocks, then collects the open place's timers,
 * the rare guest's visit and the running unlocks, and last clears the speed-up counts of inactive
 * timers. The timers service turns records into entries, while the game state owns the unlock
 * timers and the counts. One floored time scale serves all the timer queries of a build, so they
 * agree with each other.
 */
#include "aquarium/screen/events_feed.hpp"

#include <algorithm>
#include <set>

#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {
namespace {

// Stable, so entries that finish in the same second keep the order in which they were added.
void sort_by_finish(std::vector<Record>& events) {
  std::stable_sort(events.begin(), events.end(), [](const Record& a, const Record& b) {
    return rec::get_int(a, "finish_unix") < rec::get_int(b, "finish_unix");
  });
}

// Keeps a zero or negative scale from reaching the timers service: 0 becomes 0.01, while 1.0 stays
// as it is.
double time_scale_floor(double scale) { return std::max(scale, 0.01); }

}  // namespace

EventsFeedResult EventsFeed::build(double plant_time_scale, bool with_life_stage_events) {
  const double scale = time_scale_floor(plant_time_scale);
  EventsFeedResult result;
  complete_expired_unlocks(result);

  const int64_t slot_id = state_.current_slot_id;
  // Read in place: nothing below changes the places' records.
  const Record& slot = state_.get_slot_data(slot_id);
  const std::string& type = state_.current_aquarium_type;
  result.events = timers_.collect_actionable_events(slot, type, scale);
  // Taken before other entries join the list, so it holds only the keys of the place's actionable
  // timers. The clean-up at the end receives it along with all places.
  const ListedPlaceTimers listed{static_cast<int>(slot_id), type, AquariumEventTimersService::timer_keys_of(result.events)};
  if (with_life_stage_events) {
    std::set<std::string> present;
    for (const Record& e : result.events) present.insert(rec::get_string(e, "event_uid"));
    for (const Record& e : timers_.collect_events(slot, type, scale)) {
      const std::string kind = rec::get_string(e, "kind");
      const std::string uid = rec::get_string(e, "event_uid");
      // The set starts with the uids already listed, and `insert` reports false for a known one,
      // so a timer found by both queries appears once. Entries without a uid are left out.
      if ((kind == "aging" || kind == "death") && !uid.empty() && present.insert(uid).second) result.events.push_back(e);
    }
    sort_by_finish(result.events);
  }

  const int64_t now = TimeService::get_unix_now(state_.clock());
  for (Record& visit : AquariumEventTimersService::rare_visit_events(state_.get_active_rare_fish_for_slot(slot_id), now)) {
    result.events.push_back(std::move(visit));
  }
  append_species_unlocks(result.events, now);
  state_.clear_inactive_timer_speedup_counts(timers_.active_timer_keys(state_.slot_data, scale, listed), false);
  return result;
}

void EventsFeed::complete_expired_unlocks(EventsFeedResult& result) {
  if (state_.update_fish_03_mosquito_tail_unlock_timer(true)) {
    result.unlocked_species.emplace_back(FishFactory::MOSQUITO_TAIL_SPECIES_ID);
  }
  if (state_.update_fish_04_puddle_pancake_unlock_timer(true)) {
    result.unlocked_species.emplace_back(FishFactory::PUDDLE_PANCAKE_SPECIES_ID);
  }
  if (state_.update_fish_05_bubble_loach_unlock_timer(true)) {
    result.unlocked_species.emplace_back(FishFactory::BUBBLE_LOACH_SPECIES_ID);
  }
}

void EventsFeed::append_species_unlocks(std::vector<Record>& events, int64_t now) {
  const auto append = [&](const char* species, const Record& status) {
    std::vector<Record> entry = AquariumEventTimersService::species_unlock_events(species, status, now);
    if (entry.empty()) return;
    events.insert(events.end(), entry.begin(), entry.end());
    // Sorts the whole list, so guest visits appended earlier also move to their place by finish
    // time.
    sort_by_finish(events);
  };
  append(FishFactory::MOSQUITO_TAIL_SPECIES_ID, state_.get_fish_03_mosquito_tail_unlock_status());
  // Started before its status is read, so a timer that begins in this build can be listed at once.
  // The fifth species below follows the same order.
  state_.start_fish_04_puddle_pancake_unlock_timer(false);
  append(FishFactory::PUDDLE_PANCAKE_SPECIES_ID, state_.get_fish_04_puddle_pancake_unlock_status());
  state_.start_fish_05_bubble_loach_unlock_timer(false);
  append(FishFactory::BUBBLE_LOACH_SPECIES_ID, state_.get_fish_05_bubble_loach_unlock_status());
}

}  // namespace aq
