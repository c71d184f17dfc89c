/*
 * Pins down how the rounding helpers treat halves, values a hair below a half, NaN, negative zero
 * and numbers too large for an integer, using tables of inputs and expected results.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/rounding.hpp"

namespace aq {
namespace {

TEST(Rounding, whole_numbers_round_halves_away_from_zero) {
  const struct {
    double in;
    double out;
  } cases[] = {
      {0.5, 1},   {1.5, 2},   {2.5, 3},  {-0.5, -1}, {-2.5, -3}, {2.4999, 2}, {-2.4999, -2},
      {15 * 0.3, 5},  // 4.499999999999999 in binary: the half it stands for
      {45 * 1.1, 50}, {0.49999999999999994, 1}, {0.4999, 0}, {0.0, 0}, {-0.0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(round_half_away(c.in), c.out) << c.in;
  EXPECT_EQ(round_half_away(std::nan("")), 0.0);
  EXPECT_EQ(round_to_int(1e300), INT64_MAX);
  EXPECT_EQ(round_to_int(-7.5), -8);
}

TEST(Rounding, cents_snap_to_the_nearest_hundredth_halves_upward) {
  // Halves go up, not away from zero: -0.125 gives -0.12 here.
  const struct {
    double in;
    double out;
  } cases[] = {
      {2.675, 2.68}, {0.125, 0.13}, {1.005, 1.01}, {0.115, 0.12}, {-0.125, -0.12},
      {1.004, 1.0},  {0.994, 0.99}, {1.25, 1.25},  {0.7, 0.7},     {95.999, 96.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(snap_cents(c.in), c.out) << c.in;
  EXPECT_EQ(snap_cents(std::nan("")), 0.0);
  // Negative zero compares equal to 0.0, so only the sign bit shows that -0.001 snaps to positive
  // zero.
  EXPECT_FALSE(std::signbit(snap_cents(-0.001)));
}

}  // namespace
}  // namespace aq
