#pragma once
// Tells the aquarium screen how the coin bar should greet a change of the balance: a rise gets
// the reward hop (unless a sale asked to skip the next one), a fall only shows the bar, and the
// first look after the screen opens only records the balance.

#include <cstdint>

namespace aq {

enum class CoinFeedback { None, Gained, Spent };

class CoinBalanceWatcher {
public:
  CoinFeedback observe(int64_t coins);
  // The next rise shows no reward feedback (a sale gives its own).
  void suppress_next_gain() { suppress_next_gain_ = true; }
  int64_t last_seen() const { return last_seen_; }

private:
  int64_t last_seen_ = -1;
  bool suppress_next_gain_ = false;
};

}  // namespace aq
