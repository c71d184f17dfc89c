#pragma once
// The money part of the inspection report: the next coin goal of the player (custom goals of
// the place, the next aquarium, a feed pack) and how far the coins and the fish for sale are
// from it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

struct MoneyGoal {
  std::string title;
  int64_t price = 0;
};

class InspectMoneyHint {
public:
  static constexpr int64_t FEED_PACK_PRICE = 12;
  static constexpr int64_t FEED_STOCK_GOAL_BELOW = 5;

  // Every goal in its source order: the place's `inspect_goals`, the next aquarium, the feed stock.
  static std::vector<MoneyGoal> collect_goals(const Record& slot_data, const std::string& aquarium_type,
                                              int64_t feed_stock);
  // The cheapest goal the coins do not cover yet, else the cheapest; none without goals.
  static std::optional<MoneyGoal> choose_goal(std::vector<MoneyGoal> goals, int64_t coins);
  // The fewest of the prices, highest first, that reach `need`; 0 when they never do.
  static int64_t count_sales_for(std::vector<int64_t> prices, int64_t need);
  // The hint text; `sale_prices` are the prices (above 0) of the fish that could be sold now.
  static std::string build_text(const std::optional<MoneyGoal>& goal, int64_t coins,
                                const std::vector<int64_t>& sale_prices);
};

}  // namespace aq
