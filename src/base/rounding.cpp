#include "base/rounding.hpp"

#include <algorithm>
#include <cmath>

#include "base/saturating.hpp"

namespace aq {

namespace {
// How far below an exact half a value may sit and still count as the half: a few ulps of the
// magnitude, far below any difference the game's numbers could mean.
double half_tolerance(double magnitude) { return 1e-9 * std::max(1.0, magnitude); }

// Rounds a non-negative value to the nearest whole, halves up.
double round_up_halves_nonnegative(double a) {
  const double whole = std::floor(a);
  return (a - whole) >= 0.5 - half_tolerance(a) ? whole + 1.0 : whole;
}
}  // namespace

double round_half_away(double value) {
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value)) return value;
  const double a = round_up_halves_nonnegative(std::fabs(value));
  return value < 0 ? -a : a;
}

int64_t round_to_int(double value) { return saturating_trunc(round_half_away(value)); }

double snap_cents(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? 0.0 : value;
  const double scaled = value * 100.0;
  const double whole = std::floor(scaled);
  const double frac = scaled - whole;
  const double snapped = frac >= 0.5 - half_tolerance(std::fabs(scaled)) ? whole + 1.0 : whole;
  // Dividing gives the double nearest to the decimal value (2.68, not 2.6799999...).
  const double result = snapped / 100.0;
  return result == 0.0 ? 0.0 : result;
}

}  // namespace aq
