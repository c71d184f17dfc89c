#pragma once
// A handle to one signal connection, able to test and break it.

#include <memory>

namespace aq {

// The part of a signal's slot that a Connection can see.
struct SlotState {
  bool connected = true;
};

// Refers to a connection without keeping it alive; breaking it stops further calls.
class Connection {
public:
  Connection() = default;
  explicit Connection(std::weak_ptr<SlotState> slot) : slot_(std::move(slot)) {}

  bool connected() const {
    auto slot = slot_.lock();
    return slot && slot->connected;
  }
  void disconnect() {
    if (auto slot = slot_.lock()) slot->connected = false;
  }

private:
  std::weak_ptr<SlotState> slot_;
};

}  // namespace aq
