#pragma once
// The short coin amount of the residents window: the whole number below 10,000, else thousands
// ("K") or millions ("M") with at most one decimal: 9999, 10K, 12.3K, 123K, 1M, 1.2M, 2500M.

#include <cstdint>
#include <string>

namespace aq {

std::string format_fishcoin_amount(int64_t value);
// A scaled value with its suffix: its whole part from 100 up, a near-whole value as the whole
// number, else one decimal as fixed-point formatting writes the double.
std::string format_compact_fishcoin_value(double scaled, const char* suffix);

}  // namespace aq
