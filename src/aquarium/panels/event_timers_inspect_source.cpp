/*
 * Asks the timer service afresh on each call and copies kind, subject and finish time of every
 * returned record into an InspectTimer, one for one and in the service's order, so callers need no
 * record keys.
 */
#include "aquarium/panels/event_timers_inspect_source.hpp"

#include "aquarium/timers/aquarium_event_timers_service.hpp"

namespace aq {

std::vector<InspectTimer> EventTimersInspectSource::collect_events(const Record& slot_data,
                                                                   const std::string& aquarium_type,
                                                                   double plant_time_scale) const {
  std::vector<InspectTimer> timers;
  for (const Record& event : service_.collect_events(slot_data, aquarium_type, plant_time_scale)) {
    timers.push_back({rec::get_string(event, "kind"), rec::get_string(event, "subject"), rec::get_int(event, "finish_unix")});
  }
  return timers;
}

}  // namespace aq
