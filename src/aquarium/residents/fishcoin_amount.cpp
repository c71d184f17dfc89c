/*
 * Shortens a coin amount for display: negatives become 0, amounts below 10,000 stay whole, and
 * larger ones are scaled and handed to the compact formatter with their suffix.
 */
#include "aquarium/residents/fishcoin_amount.hpp"

#include <algorithm>
#include <cmath>

#include "base/number_format.hpp"
#include "base/rounding.hpp"

namespace aq {

namespace {

constexpr int64_t THOUSAND = 1000;
constexpr int64_t MILLION = 1000000;
constexpr int64_t FULL_BELOW = 10000;
constexpr double RELATIVE_TOLERANCE = 0.00001;

}  // namespace

std::string format_compact_fishcoin_value(double scaled, const char* suffix) {
  // Rounding down keeps 999,999 at "999K" instead of "1000K".
  if (scaled >= 100.0) return format_int(static_cast<int64_t>(std::floor(scaled))) + suffix;
  const double nearest = round_half_away(scaled);
  const double tolerance = std::max(RELATIVE_TOLERANCE, RELATIVE_TOLERANCE * std::fabs(scaled));
  // The tolerance absorbs division error, so 10,000 gives 10.0 and prints "10K", while 12,345
  // gives 12.345 and falls through to one decimal.
  if (std::fabs(scaled - nearest) < tolerance) return format_int(static_cast<int64_t>(nearest)) + suffix;
  return format_fixed(scaled, 1) + suffix;
}

std::string format_fishcoin_amount(int64_t value) {
  value = std::max<int64_t>(0, value);
  if (value < FULL_BELOW) return format_int(value);
  if (value < MILLION) return format_compact_fishcoin_value(static_cast<double>(value) / THOUSAND, "K");
  return format_compact_fishcoin_value(static_cast<double>(value) / MILLION, "M");
}

}  // namespace aq
