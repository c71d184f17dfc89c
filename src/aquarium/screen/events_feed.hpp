#pragma once
// Builds the list the aquarium screen's events panel shows: the open aquarium's timers that can
// be sped up, the rare guest staying there, and the running species unlocks. Each build also
// completes expired unlocks, starts the fourth and fifth species' timers when their conditions
// hold, and forgets the coin speed-up counts of timers that no longer run anywhere.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class AquariumEventTimersService;
class GameState;

struct EventsFeedResult {
  std::vector<Record> events;
  // Species whose unlock completed during this build, third species first.
  std::vector<std::string> unlocked_species;
};

class EventsFeed {
public:
  EventsFeed(GameState& state, const AquariumEventTimersService& timers) : state_(state), timers_(timers) {}

  // `with_life_stage_events` adds the ageing and death timers (developer tools only).
  EventsFeedResult build(double plant_time_scale, bool with_life_stage_events = false);

private:
  void complete_expired_unlocks(EventsFeedResult& result);
  void append_species_unlocks(std::vector<Record>& events, int64_t now);

  GameState& state_;
  const AquariumEventTimersService& timers_;
};

}  // namespace aq
