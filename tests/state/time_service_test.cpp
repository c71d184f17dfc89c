/*
 * Checks the conversion between Unix seconds and readable time, and the measuring of gaps between
 * two moments. Inputs are fixed numbers and no clock is read, so the results do not depend on the
 * machine's time or zone.
 */
#include <gtest/gtest.h>

#include "state/time_service.hpp"
#include "state/utc_calendar.hpp"

namespace aq {
namespace {

TEST(TimeService, formats_durations_in_the_largest_fitting_form) {
  // From one day on the seconds are dropped: 86700 is 86400 + 300, shown as 1d 0h 5m. Negative
  // durations read as 0s.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0s"},          {-5, "0s"},          {59, "59s"},           {60, "1m 0s"},
      {3600, "1h 0m 0s"}, {86399, "23h 59m 59s"}, {86400, "1d 0h 0m"}, {604800, "7d 0h 0m"},
      {86700, "1d 0h 5m"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeService::format_elapsed_text(seconds), text) << seconds;
}

TEST(TimeService, measures_gaps_with_cap_and_backward_clock) {
  // A start of 0 means that none was recorded, which is invalid but no sign of a clock set back.
  const ElapsedInfo no_start = TimeService::get_elapsed_seconds(0, 100, 604800);
  EXPECT_FALSE(no_start.valid);
  EXPECT_FALSE(no_start.clock_went_back);

  const ElapsedInfo back = TimeService::get_elapsed_seconds(1000, 999, 604800);
  EXPECT_FALSE(back.valid);
  EXPECT_TRUE(back.clock_went_back);
  EXPECT_EQ(back.elapsed_seconds, 0);

  const ElapsedInfo same = TimeService::get_elapsed_seconds(1000, 1000, 604800);
  EXPECT_TRUE(same.valid);
  EXPECT_EQ(same.elapsed_seconds, 0);

  // Eight days are 691200 seconds, cut to the cap of 604800; the gap still counts as valid.
  const ElapsedInfo long_gap = TimeService::get_elapsed_seconds(1000, 1000 + 8 * 86400, 604800);
  EXPECT_TRUE(long_gap.valid);
  EXPECT_TRUE(long_gap.was_clamped);
  EXPECT_EQ(long_gap.elapsed_seconds, 604800);

  // A negative cap acts as 0, so the ten seconds are cut to nothing.
  const ElapsedInfo negative_cap = TimeService::get_elapsed_seconds(1000, 1010, -3);
  EXPECT_TRUE(negative_cap.was_clamped);
  EXPECT_EQ(negative_cap.elapsed_seconds, 0);
}

TEST(TimeService, elapsed_record_keeps_its_keys_in_order) {
  // Comparing the dumped text checks the key order along with the values.
  const Record r = TimeService::get_elapsed_seconds(10, 25, 100).to_record();
  EXPECT_EQ(r.dump(), R"({"valid":true,"elapsed_seconds":15,"was_clamped":false,"clock_went_back":false})");
}

TEST(TimeService, debug_text_is_utc_date_and_time) {
  EXPECT_EQ(TimeService::get_unix_debug_text(0), "n/a");
  EXPECT_EQ(TimeService::get_unix_debug_text(-7), "n/a");
  EXPECT_EQ(TimeService::get_unix_debug_text(86400), "1970-01-02 00:00:00");
  EXPECT_EQ(TimeService::get_unix_debug_text(951782400), "2000-02-29 00:00:00");
  EXPECT_EQ(TimeService::get_unix_debug_text(1700000000), "2023-11-14 22:13:20");
}

TEST(UtcCalendar, converts_both_ways_across_leap_days_and_before_1970) {
  // 2000 is a leap year, being divisible by 400, but 2100 is not, so its 1 March follows 28
  // February. -1 needs division that rounds down, or it would land in 1970.
  const std::pair<int64_t, UtcDateTime> cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59}},
      {951868799, {2000, 2, 29, 23, 59, 59}},
      {4107542400, {2100, 3, 1, 0, 0, 0}},
      {1709164800, {2024, 2, 29, 0, 0, 0}},
  };
  for (const auto& [unix_time, when] : cases) {
    EXPECT_EQ(UtcCalendar::from_unix(unix_time), when) << unix_time;
    EXPECT_EQ(UtcCalendar::to_unix(when), unix_time) << unix_time;
  }
}

TEST(UtcCalendar, every_day_of_four_centuries_round_trips) {
  // Starts at the day before the first one tested, so the loop's very first step is checked too.
  // Four hundred years cover one full Gregorian leap cycle.
  int64_t previous_day = UtcCalendar::days_from_civil(1899, 12, 31);
  for (int64_t t = UtcCalendar::to_unix({1900, 1, 1, 12, 0, 0}); t < UtcCalendar::to_unix({2300, 1, 1, 0, 0, 0});
       t += 86400) {
    const UtcDateTime when = UtcCalendar::from_unix(t);
    EXPECT_EQ(UtcCalendar::to_unix(when), t);
    const int64_t day = UtcCalendar::days_from_civil(when.year, when.month, when.day);
    // Fatal, so that one gap does not report a failure for each of the days after it.
    ASSERT_EQ(day, previous_day + 1);
    previous_day = day;
  }
}

TEST(UtcCalendar, out_of_range_fields_carry_over) {
  // Month 13 of 2023 is January 2024, and hour 25 is one o'clock on the next day.
  EXPECT_EQ(UtcCalendar::to_unix({2023, 13, 1, 0, 0, 0}), UtcCalendar::to_unix({2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ(UtcCalendar::to_unix({2024, 1, 1, 25, 0, 0}), UtcCalendar::to_unix({2024, 1, 2, 1, 0, 0}));
}

}  // namespace
}  // namespace aq
