/*
 * Pins down the basics that the rest of the game needs to be repeatable: time that moves only on
 * request, random streams fixed by their seed, and number text independent of the locale. Scripted
 * and seeded sources are checked through the same kinds of draw.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "base/clock.hpp"
#include "base/number_format.hpp"
#include "base/random_source.hpp"

namespace aq {
namespace {

TEST(Clock, fake_clock_stands_still_until_moved) {
  FakeClock clock(1000);
  EXPECT_EQ(clock.unix_now(), 1000);
  EXPECT_EQ(clock.unix_now(), 1000);
  clock.advance(61);
  EXPECT_EQ(clock.unix_now(), 1061);
  clock.set(5);
  EXPECT_EQ(clock.unix_now(), 5);
}

// The bound lies in 2020, so a clock counting from boot or from another epoch fails.
TEST(Clock, system_clock_is_unix_seconds) {
  SystemClock clock;
  EXPECT_GT(clock.unix_now(), 1'600'000'000);
}

TEST(Random, same_seed_gives_same_sequence_and_values_stay_in_range) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    // Both streams must make the same draws in the same order. That is why b also draws the range
    // values and discards them: skipping one would break this comparison on the next pass.
    const double x = a.randf();
    EXPECT_EQ(x, b.randf());
    differs |= x != c.randf();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    const double r = a.randf_range(-2.0, 3.0);
    (void)b.randf_range(-2.0, 3.0);
    EXPECT_GE(r, -2.0);
    EXPECT_LE(r, 3.0);
    const int64_t k = a.randi_range(3, 5);
    (void)b.randi_range(3, 5);
    EXPECT_GE(k, 3);
    EXPECT_LE(k, 5);
  }
  EXPECT_TRUE(differs);
  a.seed(7);
  b.seed(7);
  EXPECT_EQ(a.randi(), b.randi());
}

TEST(Random, shuffle_is_a_reproducible_permutation) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> first = items, second = items;
  SeededRandom a(9), b(9);
  a.shuffle(first);
  b.shuffle(second);
  EXPECT_EQ(first, second);
  // Guards against a shuffle that does nothing, which the equality above would accept.
  EXPECT_NE(first, items);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, items);
}

TEST(Random, scripted_source_answers_its_lists_in_order) {
  ScriptedRandom r({0.25, 0.75}, {7, 3});
  EXPECT_EQ(r.randf(), 0.25);
  // Takes the second real, 0.75, and scales it: 10 + 0.75 * 10 = 17.5. The next draw wraps round
  // to 0.25. Integers have their own list and do not count in reals_drawn.
  EXPECT_EQ(r.randf_range(10, 20), 17.5);
  EXPECT_EQ(r.randf(), 0.25);
  EXPECT_EQ(r.randi(), 7u);
  EXPECT_EQ(r.randi(), 3u);
  EXPECT_EQ(r.reals_drawn(), 3u);
  // A scripted 1.0 is brought below one, keeping the half-open range of randf.
  ScriptedRandom top({1.0});
  EXPECT_LT(top.randf(), 1.0);
}

TEST(NumberFormat, numbers_are_written_with_a_dot_whatever_the_locale) {
  EXPECT_EQ(format_number(2.0), "2");
  EXPECT_EQ(format_number(200.0), "200");
  EXPECT_EQ(format_number(-1234.5), "-1234.5");
  EXPECT_EQ(format_number(0.0000001), "0.0000001");
  EXPECT_EQ(format_number(0.1), "0.1");
  EXPECT_EQ(format_number(-1.25), "-1.25");
  EXPECT_EQ(format_number(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(format_number(std::nan("")), "0");
  EXPECT_EQ(format_fixed(2.5, 2), "2.50");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(format_fixed(-0.001, 2), "0.00");
  double back = 0;
  EXPECT_TRUE(parse_number("1.5", back));
  EXPECT_EQ(back, 1.5);
  EXPECT_FALSE(parse_number("1,5", back));
}

}  // namespace
}  // namespace aq
