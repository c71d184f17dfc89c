#pragma once
// The aquarium screen's queue of story windows (births, new species, goal notices, the rare
// guest, the first-cycle page, the first tutorials): one at a time, the most important first,
// never over another open window. Producers offer entries; the window's owner reports its close.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class ModalEventQueue {
public:
  // Opens the window of one entry; false when it cannot (window missing or busy, no longer due).
  using ShowStep = std::function<bool(const Record& event)>;
  struct Hooks {
    // Runs a call after the current handler has returned, within the same frame.
    std::function<void(std::function<void()>)> defer;
    // Whether any of the screen's windows is open; entries wait while one is.
    std::function<bool()> any_window_open;
  };

  explicit ModalEventQueue(Hooks hooks) : hooks_(std::move(hooks)) {}

  void set_show_step(const std::string& type, ShowStep step) { show_steps_[type] = std::move(step); }

  // Offers an entry: an empty type, or a key already waiting or on screen, is dropped silently.
  void enqueue(const Record& event);
  // Opens the head's window when nothing is active and no window is open.
  void try_show_next();
  // The active entry's window has closed.
  void on_story_closed();

  bool is_queued(std::string_view type, std::string_view id = "") const;
  bool is_key_queued(std::string_view key) const;
  // Removes waiting entries that `drop` picks (a developer reset of the rare guest).
  void remove_if(const std::function<bool(const Record&)>& drop);

  const std::string& active_id() const { return active_id_; }
  void clear_active() { active_id_.clear(); }
  const std::vector<Record>& entries() const { return queue_; }

  static std::string key_of(const Record& event);
  static int priority_of(std::string_view type);
  // The `ids` of an entry as texts, empty ones left out.
  static std::vector<std::string> ids_of(const Record& event);

private:
  void schedule_look();

  Hooks hooks_;
  std::map<std::string, ShowStep> show_steps_;
  std::vector<Record> queue_;
  std::string active_id_;
};

}  // namespace aq
