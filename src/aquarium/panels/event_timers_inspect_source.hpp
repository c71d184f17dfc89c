#pragma once
// The inspection advice's view of the aquarium's timer events: each TimerEventRecord of the
// timer service as its kind, subject and finish time.

#include "aquarium/panels/inspect_event_source.hpp"

namespace aq {

class AquariumEventTimersService;

class EventTimersInspectSource final : public InspectEventSource {
public:
  explicit EventTimersInspectSource(const AquariumEventTimersService& service) : service_(service) {}
  std::vector<InspectTimer> collect_events(const Record& slot_data, const std::string& aquarium_type,
                                           double plant_time_scale) const override;

private:
  const AquariumEventTimersService& service_;
};

}  // namespace aq
