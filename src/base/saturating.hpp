#pragma once
// Integer arithmetic that saturates at the limits of int64_t instead of overflowing, for
// prices, counts and times that come from saved data.

#include <cmath>
#include <cstdint>
#include <limits>

namespace aq {

inline constexpr int64_t INT64_TOP = std::numeric_limits<int64_t>::max();
inline constexpr int64_t INT64_BOTTOM = std::numeric_limits<int64_t>::min();

inline int64_t sat_add(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_TOP : INT64_BOTTOM;
  return out;
}

inline int64_t sat_sub(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? INT64_TOP : INT64_BOTTOM;
  return out;
}

inline int64_t sat_mul(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return ((a < 0) != (b < 0)) ? INT64_BOTTOM : INT64_TOP;
  return out;
}

// A real cut toward zero into int64_t; NaN gives the fallback, out-of-range values saturate.
inline int64_t saturating_trunc(double value, int64_t fallback = 0) {
  if (std::isnan(value)) return fallback;
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double LIMIT = 9223372036854775808.0;
  if (value >= LIMIT) return INT64_TOP;
  if (value < -LIMIT) return INT64_BOTTOM;
  return static_cast<int64_t>(value);
}

}  // namespace aq
