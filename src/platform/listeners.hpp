#pragma once
// A list of callbacks for one notification of a platform service (language changed, ad closed,
// pause requested). Emitting works on a copy, so a callback may connect, disconnect or emit
// again without disturbing the delivery in progress.

#include <functional>
#include <utility>
#include <vector>

namespace aq {

template <typename... Args>
class Listeners {
public:
  using Callback = std::function<void(Args...)>;

  // Adds a callback and returns its id for disconnect().
  int connect(Callback callback) {
    const int id = ++last_id_;
    entries_.push_back({id, std::move(callback)});
    return id;
  }

  void disconnect(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }

  bool empty() const { return entries_.empty(); }

  void emit(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) entry.callback(args...);
  }

private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int last_id_ = 0;
};

}  // namespace aq
