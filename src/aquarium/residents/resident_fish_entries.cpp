/*
 * Turns a stored fish list into sorted entries for display. Each record is normalized first, and
 * its state and price are then worked out from that copy with one shared time, so all entries
 * describe the same moment.
 */
#include "aquarium/residents/resident_fish_entries.hpp"

#include <algorithm>

#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq {

namespace {

struct StatePriority {
  std::string_view state;
  int priority;
};
constexpr StatePriority STATE_PRIORITIES[] = {{"adult", 0}, {"weak", 1}, {"fry", 2}, {"dead", 3}};
// A state missing from the table still counts as sellable, so it goes before the dead, but after
// fry of the same price.
constexpr int UNKNOWN_STATE_PRIORITY = 10;

}  // namespace

int ResidentFishEntries::state_sort_priority(std::string_view state) {
  for (const StatePriority& row : STATE_PRIORITIES) {
    if (row.state == state) return row.priority;
  }
  return UNKNOWN_STATE_PRIORITY;
}

bool ResidentFishEntries::goes_before(const ResidentFishEntry& a, const ResidentFishEntry& b) {
  if (a.is_sellable != b.is_sellable) return a.is_sellable;
  if (a.sell_price != b.sell_price) return a.sell_price > b.sell_price;
  const int pa = state_sort_priority(a.state_name);
  const int pb = state_sort_priority(b.state_name);
  if (pa != pb) return pa < pb;
  // Stored indexes are unique, so no two entries tie and the unstable std::sort still gives one
  // fixed order.
  return a.fish_index < b.fish_index;
}

std::vector<ResidentFishEntry> ResidentFishEntries::build_sorted(const Record& fish_list, double water,
                                                                 double satiety, const RuleContext& rules) {
  std::vector<ResidentFishEntry> entries;
  if (!fish_list.is_array()) return entries;
  const int64_t now = rules.now();
  for (size_t i = 0; i < fish_list.size(); ++i) {
    // A skipped element leaves a gap: with a non-record at 1, the entries carry indexes 0 and 2.
    if (!fish_list[i].is_object()) continue;
    ResidentFishEntry entry;
    entry.fish_index = static_cast<int>(i);
    entry.fish_data = FishFactory::normalize_fish_dict(fish_list[i], rules);
    entry.state_name = FishEconomy::get_state(entry.fish_data, now);
    entry.sell_price = FishEconomy::get_sell_price(entry.fish_data, water, satiety, now);
    entry.is_sellable = entry.state_name != "dead";
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), goes_before);
  return entries;
}

}  // namespace aq
