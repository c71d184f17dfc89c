#include "engine/core/deferred_queue.hpp"

namespace aq {

void DeferredQueue::push(std::shared_ptr<NodeAnchor> owner, std::function<void()> fn) {
  const bool guarded = owner != nullptr;
  calls_.push_back({std::move(owner), guarded, std::move(fn)});
}

void DeferredQueue::flush() {
  if (flushing_) return;  // a nested flush would reorder calls; the outer loop reaches them
  flushing_ = true;
  while (!calls_.empty()) {
    Call call = std::move(calls_.front());
    calls_.pop_front();
    if (call.guarded && !anchor_is_live(call.owner.get())) continue;
    if (call.fn) call.fn();
  }
  flushing_ = false;
}

}  // namespace aq
