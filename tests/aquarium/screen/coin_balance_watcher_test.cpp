#include <gtest/gtest.h>

#include "aquarium/screen/coin_balance_watcher.hpp"

namespace aq {
namespace {

TEST(CoinBalanceWatcher, the_first_look_records_then_rises_hop_and_falls_only_show) {
  CoinBalanceWatcher watcher;
  EXPECT_EQ(watcher.observe(55), CoinFeedback::None);
  EXPECT_EQ(watcher.observe(55), CoinFeedback::None);
  EXPECT_EQ(watcher.observe(43), CoinFeedback::Spent);
  EXPECT_EQ(watcher.observe(60), CoinFeedback::Gained);
}

TEST(CoinBalanceWatcher, a_sale_skips_the_hop_of_the_next_rise_only) {
  CoinBalanceWatcher watcher;
  watcher.observe(10);
  watcher.suppress_next_gain();
  EXPECT_EQ(watcher.observe(5), CoinFeedback::Spent);  // a fall does not use up the skip
  EXPECT_EQ(watcher.observe(30), CoinFeedback::None);
  EXPECT_EQ(watcher.observe(40), CoinFeedback::Gained);
}

TEST(ResumeThrottle, two_resumes_within_two_seconds_run_one_catch_up) {
  ResumeThrottle throttle;
  throttle.mark(1000);  // the end of the screen's set-up
  EXPECT_FALSE(throttle.allow(1001));
  EXPECT_TRUE(throttle.allow(1002));
  EXPECT_FALSE(throttle.allow(1003));
  EXPECT_TRUE(throttle.allow(1010));
}

}  // namespace
}  // namespace aq
