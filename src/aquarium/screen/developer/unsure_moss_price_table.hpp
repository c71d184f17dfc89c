#pragma once
// The developer's price table of the unsure moss: its buy price, its growth spans (as they are
// and under the basic lamp in the 3-litre jar) and its sale price at three water values and its
// three stages, alone and beside a half-grown bush, each with the profit over the buy price.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

// The table's lines, which the log prints under the tag "PlantBalance"; `slot_data` is the place
// the prices are computed in.
std::vector<std::string> unsure_moss_price_table(const Record& slot_data, const RuleContext& ctx);
constexpr const char* PRICE_TABLE_LOG_TAG = "PlantBalance";
// Hours as "6h" when within 0.01 of a whole number, else with one decimal: "6.5h".
std::string format_price_table_hours(double hours);

}  // namespace aq
