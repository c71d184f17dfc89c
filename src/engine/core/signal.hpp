#pragma once
// A typed signal: receivers connect callbacks, emission calls them synchronously in connection order.
//
// A connection dies with either side: with the signal (its owner's member) and, when tied to a
// receiver node, with that node. Emission walks a snapshot, so a receiver may emit again,
// connect or disconnect while it runs; a receiver broken mid-emission is not called again.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

const std::shared_ptr<NodeAnchor>& anchor_of(const Node& node);

template <typename... Args>
class Signal {
public:
  using Callback = std::function<void(Args...)>;

  Signal() : slots_(std::make_shared<std::vector<std::shared_ptr<Slot>>>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (auto& slot : *slots_) slot->connected = false;
  }

  // Connects a callback that lives as long as the signal or until disconnected.
  Connection connect(Callback fn) { return add(nullptr, {}, std::move(fn), false); }
  // Connects a callback that dies with the receiver node.
  Connection connect(const Node& receiver, Callback fn) { return add(anchor_of(receiver), {}, std::move(fn), false); }
  // Connects a callback that runs once, at the next emission, and then disconnects.
  Connection connect_one_shot(const Node& receiver, Callback fn) {
    return add(anchor_of(receiver), {}, std::move(fn), true);
  }
  // Connects once per receiver and key: false (and no second connection) when already connected.
  bool connect_unique(const Node& receiver, std::string_view key, Callback fn) {
    if (is_connected(receiver, key)) return false;
    add(anchor_of(receiver), std::string(key), std::move(fn), false);
    return true;
  }
  // True when the receiver holds a live connection under the key.
  bool is_connected(const Node& receiver, std::string_view key) const {
    const auto& anchor = anchor_of(receiver);
    for (const auto& slot : *slots_) {
      if (slot->connected && slot->receiver == anchor && slot->key == key) return true;
    }
    return false;
  }
  // Breaks every connection held by the receiver.
  void disconnect(const Node& receiver) {
    const auto& anchor = anchor_of(receiver);
    for (auto& slot : *slots_) {
      if (slot->receiver == anchor) slot->connected = false;
    }
  }
  void disconnect_all() {
    for (auto& slot : *slots_) slot->connected = false;
  }
  // Number of live connections.
  size_t receiver_count() const {
    size_t count = 0;
    for (const auto& slot : *slots_) count += live(*slot) ? 1 : 0;
    return count;
  }

  void emit(Args... args) const {
    auto slots = slots_;  // survives the signal's owner being destroyed by a receiver
    const auto snapshot = *slots;
    for (const auto& slot : snapshot) {
      if (!live(*slot)) {
        slot->connected = false;
        continue;
      }
      if (slot->once) slot->connected = false;
      slot->fn(args...);
    }
    prune(*slots);
  }

private:
  struct Slot : SlotState {
    std::shared_ptr<NodeAnchor> receiver;
    bool tied = false;
    bool once = false;
    std::string key;
    Callback fn;
  };

  static bool live(const Slot& slot) { return slot.connected && (!slot.tied || anchor_is_live(slot.receiver.get())); }

  static void prune(std::vector<std::shared_ptr<Slot>>& slots) {
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& s) { return !live(*s); }), slots.end());
  }

  Connection add(std::shared_ptr<NodeAnchor> receiver, std::string key, Callback fn, bool once) {
    auto slot = std::make_shared<Slot>();
    slot->tied = receiver != nullptr;
    slot->receiver = std::move(receiver);
    slot->once = once;
    slot->key = std::move(key);
    slot->fn = std::move(fn);
    slots_->push_back(slot);
    return Connection(slot);
  }

  std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_;
};

}  // namespace aq
