#pragma once
// One-shot continuations on the frame loop for the platform services: each runs once its delay
// has passed, in the order they fell due; advance() is called every frame, also while the game
// is paused.

#include <functional>
#include <vector>

namespace aq {

class DelayedCalls {
public:
  // Runs `call` at the first advance() at or after `delay_seconds` from now (0: the next one).
  void after(double delay_seconds, std::function<void()> call);
  void advance(double delta_seconds);
  bool empty() const { return pending_.empty(); }

private:
  struct Pending {
    double remaining;
    long order;
    std::function<void()> call;
  };
  std::vector<Pending> pending_;
  long next_order_ = 0;
};

}  // namespace aq
