/*
 * Checks countdown texts for whole seconds in two languages, the rounding of fractional hours, and
 * the fallback when no services are registered. format_seconds takes no language and follows the
 * one currently set, so the table test switches it before each call.
 */
#include <gtest/gtest.h>

#include "platform/countdown_text.hpp"
#include "aquarium/timers/timers_test_world.hpp"

namespace aq::timers_test {
namespace {

struct CountdownCase {
  int64_t seconds;
  const char* ru;
  const char* en;
};

// Every part is cut down, never rounded up; the largest unit stands with the next smaller one.
constexpr CountdownCase CASES[] = {
    {-5, "0с", "0s"},
    {0, "0с", "0s"},
    {59, "59с", "59s"},
    {60, "1м 0с", "1m 0s"},
    {300, "5м 0с", "5m 0s"},
    {3599, "59м 59с", "59m 59s"},
    {3600, "1ч 0м", "1h 0m"},
    {86399, "23ч 59м", "23h 59m"},
    {86400, "1д 0ч", "1d 0h"},
    {86400 + 3600 + 60 + 1, "1д 1ч", "1d 1h"},
    {864000, "10д 0ч", "10d 0h"},
    {INT64_MAX, "106751991167300д 15ч", "106751991167300d 15h"},
};

// INT64_MAX leaves 55807 s after its whole days, which is 15 full hours, so even the largest input
// has to pass through without overflow.
TEST(CountdownText, formats_a_table_of_durations_in_russian_and_english) {
  TimersWorld world;
  for (const CountdownCase& c : CASES) {
    SCOPED_TRACE(c.seconds);
    world.set_language("ru");
    EXPECT_EQ(CountdownText::format_seconds(c.seconds), c.ru);
    world.set_language("en");
    EXPECT_EQ(CountdownText::format_seconds(c.seconds), c.en);
  }
}

TEST(CountdownText, takes_real_hours_to_the_nearest_second_and_never_below_zero) {
  TimersWorld world;
  EXPECT_EQ(CountdownText::format_hours(0.1), "6м 0с");
  EXPECT_EQ(CountdownText::seconds_of_hours(1.0 / 7200.0), 1);   // half a second rounds away from zero
  EXPECT_EQ(CountdownText::seconds_of_hours(0.4 / 3600.0), 0);
  EXPECT_EQ(CountdownText::format_hours(-3.0), "0с");
}

TEST(CountdownText, without_the_translation_service_uses_the_built_in_russian_forms) {
  // Declared before the scope that puts it in use, so it is destroyed after that scope has ended.
  ServiceRegistry empty;
  ScopedServiceRegistry scope(empty);
  EXPECT_EQ(CountdownText::format_seconds(90061), "1д 1ч");
  EXPECT_EQ(CountdownText::format_seconds(61), "1м 1с");
}

}  // namespace
}  // namespace aq::timers_test
