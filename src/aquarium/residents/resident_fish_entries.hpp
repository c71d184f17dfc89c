#pragma once
// The fish of a place as the residents list shows them: one entry per record of the fish list,
// with its normalized copy, sale price and stage, in sale order (living before dead, dearer
// first, then adult, weak, fry, then by stored position).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

struct ResidentFishEntry {
  int fish_index = 0;
  Record fish_data;
  int64_t sell_price = 0;
  bool is_sellable = true;
  std::string state_name;
};

class ResidentFishEntries {
public:
  // Elements that are not records get no entry; the others keep their stored index.
  static std::vector<ResidentFishEntry> build_sorted(const Record& fish_list, double water, double satiety,
                                                     const RuleContext& rules);
  static int state_sort_priority(std::string_view state);
  // True when a goes before b.
  static bool goes_before(const ResidentFishEntry& a, const ResidentFishEntry& b);
};

}  // namespace aq
