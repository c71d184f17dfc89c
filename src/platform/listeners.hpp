#pragma once
// A platform service's notification (language changed, ad closed, pause requested): the
// engine's Signal, plus numbered connections for holders that keep an id and disconnect by it
// (the screens' ScopedListener). Code that wants a handle connects through signal().

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/signal.hpp"

namespace aq {

template <typename... Args>
class Listeners : public Signal<Args...> {
public:
  using Callback = typename Signal<Args...>::Callback;
  using Signal<Args...>::disconnect;

  // Adds a callback and returns its id for disconnect(int).
  int connect(Callback callback) {
    std::erase_if(numbered_, [](const auto& entry) { return !entry.second.connected(); });
    const int id = ++last_id_;
    numbered_.emplace_back(id, signal().connect(std::move(callback)));
    return id;
  }
  void disconnect(int id) {
    for (auto& [number, connection] : numbered_) {
      if (number == id) connection.disconnect();
    }
  }
  bool empty() const { return this->receiver_count() == 0; }

  Signal<Args...>& signal() { return *this; }

private:
  std::vector<std::pair<int, Connection>> numbered_;
  int last_id_ = 0;
};

}  // namespace aq
