#pragma once
// A connection to a service's listener list that is broken when its holder goes away, so a
// screen's callbacks never outlive the screen.

#include <functional>

#include "platform/listeners.hpp"

namespace aq {

class ScopedListener {
public:
  ScopedListener() = default;
  template <typename... Args>
  ScopedListener(Listeners<Args...>& listeners, typename Listeners<Args...>::Callback callback) {
    const int id = listeners.connect(std::move(callback));
    disconnect_ = [&listeners, id] { listeners.disconnect(id); };
  }
  ~ScopedListener() { reset(); }
  ScopedListener(ScopedListener&& other) noexcept : disconnect_(std::move(other.disconnect_)) { other.disconnect_ = {}; }
  ScopedListener& operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
      reset();
      disconnect_ = std::move(other.disconnect_);
      other.disconnect_ = {};
    }
    return *this;
  }
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;

  bool connected() const { return static_cast<bool>(disconnect_); }
  void reset() {
    if (disconnect_) disconnect_();
    disconnect_ = {};
  }

private:
  std::function<void()> disconnect_;
};

}  // namespace aq
