/*
 * Feeds a watcher a run of coin balances and checks the feedback for each: the first is only a
 * baseline, and later ones are compared with the balance before. A suppressed gain stays pending
 * through falls until one rise consumes it.
 */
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

}  // namespace
}  // namespace aq
