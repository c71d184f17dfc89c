#pragma once
// Lists the running timers of one aquarium: a fish growing up, growing old, its end of life,
// a pregnancy, a female's and a male's rest, a plant's next stage and a grown plant's next
// shoot. It only reads: the place's record is never changed and nothing is saved.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

// The speed-up-able timers of one place already listed (collect_actionable_events of that
// place's record with that type), so that its timer keys need not be listed again.
struct ListedPlaceTimers {
  int place_id = -1;
  std::string aquarium_type;
  std::vector<std::string> timer_keys;  // timer_keys_of that list
};

class AquariumEventTimersService {
public:
  explicit AquariumEventTimersService(RuleContext context) : context_(context) {}

  // Every running timer of the place as a TimerEventRecord, earliest finish first.
  std::vector<Record> collect_events(const Record& slot_data, const std::string& aquarium_type = "",
                                     double plant_time_scale = 1.0) const;
  // The same records limited to the kinds a speed-up can shorten, in the same order.
  std::vector<Record> collect_actionable_events(const Record& slot_data, const std::string& aquarium_type = "",
                                                double plant_time_scale = 1.0) const;

  // The distinct timer keys of a list of events, in their order.
  static std::vector<std::string> timer_keys_of(const std::vector<Record>& events);

  // The timer keys of every speed-up-able timer running in the given places (each place's
  // aquarium_id as its type; places without an aquarium skipped), for dropping the coin counts
  // of timers that no longer run. A listed place whose type is its aquarium_id gives its keys
  // from its list.
  std::vector<std::string> active_timer_keys(const std::map<int, Record>& places, double plant_time_scale = 1.0,
                                             const ListedPlaceTimers& listed = {}) const;

  // The records the aquarium screen adds for the events panel. A visiting rare guest (an entry
  // of the game state's active guests): none when its departure is not in the future.
  static std::vector<Record> rare_visit_events(const std::vector<Record>& active_guests, int64_t now_unix);
  // A timed species unlock from its unlock status; none unless started and not yet unlocked.
  static std::vector<Record> species_unlock_events(const std::string& species_id, const Record& unlock_status,
                                                   int64_t now_unix);

private:
  void add_fish_events(const Record& raw_fish, int64_t now, std::vector<Record>& out) const;
  void add_plant_events(const Record& raw_plant, const Record& slot_data, const std::string& aquarium_type,
                        double time_scale, bool room_for_shoot, int64_t now, std::vector<Record>& out) const;

  RuleContext context_;
};

}  // namespace aq
