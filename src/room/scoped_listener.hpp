#pragma once
// A connection to a service's signal that is broken when its holder goes away, so a screen's
// callbacks never outlive the screen; a service that goes first leaves it empty.

#include <utility>

#include "engine/core/signal.hpp"

namespace aq {

class ScopedListener {
public:
  ScopedListener() = default;
  template <typename... Args>
  ScopedListener(Signal<Args...>& signal, typename Signal<Args...>::Callback callback)
      : connection_(signal.connect(std::move(callback))) {}
  ~ScopedListener() { reset(); }
  ScopedListener(ScopedListener&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedListener& operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
      reset();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedListener(const ScopedListener&) = delete;
  ScopedListener& operator=(const ScopedListener&) = delete;

  bool connected() const { return connection_.connected(); }
  void reset() {
    connection_.disconnect();
    connection_ = {};
  }

private:
  Connection connection_;
};

}  // namespace aq
