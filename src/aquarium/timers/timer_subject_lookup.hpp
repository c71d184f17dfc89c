#pragma once
// Finds the fish or plant a speed-up request names in a place's record, tells when its timer
// of a kind finishes, and works out the changed record a speed-up leaves.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "aquarium/timers/speedup_texts.hpp"
#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class TimerSubjectLookup {
public:
  // The slot and the request must outlive the lookup.
  TimerSubjectLookup(RuleContext context, const Record& slot_data, const Record& request)
      : context_(context), slot_(slot_data), request_(request) {}

  // The normalized copy of the first fish (or, for a plant request, plant) with the request's id.
  std::optional<Record> find_subject() const;
  // When the subject's timer of the kind runs out; 0 when it does not run.
  int64_t finish_unix(const Record& subject, const std::string& kind, int64_t now) const;

  struct Change {
    bool applied = false;
    SpeedupTexts::Text refusal = SpeedupTexts::NOT_APPLIED;
    std::string list_key;
    size_t index = 0;
    Record record;
  };
  // The subject's record with the offer's kind shortened by its saved seconds, and where it goes.
  Change apply_change(const Record& offer, int64_t now) const;

private:
  bool is_plant_request() const;
  double time_scale() const;
  Record prepared_fish(const Record& entry) const;
  Record prepared_plant(const Record& entry, int64_t now) const;

  RuleContext context_;
  const Record& slot_;
  const Record& request_;
};

}  // namespace aq
