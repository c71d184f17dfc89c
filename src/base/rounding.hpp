#pragma once
// The two rounding rules of the game, guarded against binary floating error so that a value
// printed as an exact half (2.675, 0.125, 4.5 from 15 x 0.3) rounds as the half it stands for.

#include <cstdint>

namespace aq {

// Nearest whole number, halves away from zero: 2.5 -> 3, -2.5 -> -3. NaN gives 0.
double round_half_away(double value);
// The same, as a saturated integer (prices, seconds).
int64_t round_to_int(double value);
// Nearest multiple of 0.01, halves upward: 2.675 -> 2.68, 0.125 -> 0.13, -0.125 -> -0.12.
double snap_cents(double value);

}  // namespace aq
