#pragma once
// Calls run later in the same frame, first in first out; calls added during the flush run in it too.

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/node_handle.hpp"

namespace aq {

class DeferredQueue {
public:
  // A call guarded by its owner: it does nothing when the owner is gone by then.
  void push(std::shared_ptr<NodeAnchor> owner, std::function<void()> fn);
  void push(std::function<void()> fn) { push(nullptr, std::move(fn)); }
  // Runs every queued call, including those queued while flushing.
  void flush();
  bool empty() const { return calls_.empty(); }
  void clear() { calls_.clear(); }

private:
  struct Call {
    std::shared_ptr<NodeAnchor> owner;
    bool guarded = false;
    std::function<void()> fn;
  };
  std::deque<Call> calls_;
  bool flushing_ = false;
};

}  // namespace aq
