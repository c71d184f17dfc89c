#pragma once
// One room place's record (SlotRecord): its empty form and the normalizer every record passes
// through when it is stored or loaded. Keys the normalizer does not know are kept.

#include <string>

#include "base/record.hpp"
#include "state/state_rules.hpp"

namespace aq {

using SlotRecord = Record;

struct SlotNormalizeResult {
  SlotRecord slot;
  // A legacy ground id was replaced: the save should be written back.
  bool migrated = false;
};

class SlotRecordNormalizer {
public:
  static SlotRecord make_empty(int64_t starting_feed_stock = 0);
  static SlotNormalizeResult normalize(const Record& data, const StateRules& rules);
  static Record normalize_aquarium_decor_list(const Record& value, const StateRules& rules);
  // The replacement of a ground id of older saves, or the id itself.
  static std::string replace_legacy_ground(const std::string& ground_id, bool& replaced);

private:
  static Record normalize_owned_grounds(const Record& value, const std::string& ground_id, bool& migrated);
  static Record normalize_equipment(const Record& value, const std::string& aquarium_id, const StateRules& rules);
};

}  // namespace aq
