#pragma once
// What the inspection advice needs of the running timers of an aquarium: each timer's kind,
// subject and finish time. The aquarium screen hands in an adapter over its timer events.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

struct InspectTimer {
  std::string kind;
  std::string subject;
  int64_t finish_unix = 0;
};

class InspectEventSource {
public:
  virtual ~InspectEventSource() = default;
  // The running timers of the place, in the order the timer service lists them.
  virtual std::vector<InspectTimer> collect_events(const Record& slot_data, const std::string& aquarium_type,
                                                   double plant_time_scale) const = 0;
};

}  // namespace aq
