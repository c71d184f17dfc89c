/*
 * Counts every waiting call down by the frame's delta and runs the ones that have reached zero.
 */
#include "platform/delayed_calls.hpp"

#include <algorithm>

namespace aq {

void DelayedCalls::after(double delay_seconds, std::function<void()> call) {
  pending_.push_back({std::max(0.0, delay_seconds), next_order_++, std::move(call)});
}

void DelayedCalls::advance(double delta_seconds) {
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  for (Pending& entry : pending_) {
    entry.remaining -= delta_seconds;
    (entry.remaining <= 1e-9 ? due : waiting).push_back(std::move(entry));
  }
  // Stored before the calls run, so a call may use after(): its entry joins pending_ and first
  // counts down in the next advance().
  pending_ = std::move(waiting);
  // The more overdue runs first: -0.3 before -0.1.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.remaining != b.remaining ? a.remaining < b.remaining : a.order < b.order;
  });
  for (Pending& entry : due) entry.call();
}

}  // namespace aq
