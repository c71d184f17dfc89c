/*
 * Compares each balance with the last one; -1 means none seen yet, and a fall leaves a requested
 * suppression waiting.
 */
#include "aquarium/screen/coin_balance_watcher.hpp"

namespace aq {

CoinFeedback CoinBalanceWatcher::observe(int64_t coins) {
  const int64_t previous = last_seen_;
  last_seen_ = coins;
  if (previous < 0 || coins == previous) return CoinFeedback::None;
  if (coins < previous) return CoinFeedback::Spent;
  if (suppress_next_gain_) {
    suppress_next_gain_ = false;
    return CoinFeedback::None;
  }
  return CoinFeedback::Gained;
}

}  // namespace aq
