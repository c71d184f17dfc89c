/*
 * Keeps waiting entries sorted by priority and at most one active entry, known by its key.
 * `enqueue` inserts and asks for a look; the look takes the head, marks it active and runs the
 * show step registered for its type. The entry stays active until `on_story_closed` or
 * `clear_active`, so an owner that reports neither stops the queue. A look that finds a window
 * open does not retry by itself: a later enqueue, close or direct call has to start the next one.
 */
#include "aquarium/screen/modal_event_queue.hpp"

#include <algorithm>
#include <array>

#include "base/log.hpp"

namespace aq {
namespace {

constexpr const char* TAG = "ModalQueue";
// Above every priority in the table, so an unlisted type waits behind the known ones.
constexpr int UNKNOWN_TYPE_PRIORITY = 90;

struct EntryKind {
  std::string_view type;
  int priority;
  // The payload key appended to the type in the entry's key, or none.
  std::string_view id_key;
};

// A lower number is more important.
constexpr std::array<EntryKind, 9> KINDS{{
    {"fish_birth", 10, ""},
    {"fish_unlock", 20, "species_id"},
    {"first_day_goal", 30, "goal_id"},
    {"achievement_ready", 40, ""},
    {"rare_fish_offer", 45, "rare_id"},
    {"rare_fish_left", 46, "rare_id"},
    {"first_cycle_complete", 70, ""},
    {"first_residents_tutorial", 80, ""},
    {"first_events_tutorial", 80, ""},
}};

const EntryKind* kind_of(std::string_view type) {
  for (const EntryKind& kind : KINDS) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

std::string type_of(const Record& event) { return event.is_object() ? rec::get_string(event, "type") : ""; }

}  // namespace

// A "fish_unlock" with species "a" gives "fish_unlock:a", so two species can wait together.
// "fish_birth" has no id key, so a second birth counts as a duplicate while the first waits or
// shows.
std::string ModalEventQueue::key_of(const Record& event) {
  const std::string type = type_of(event);
  const EntryKind* kind = kind_of(type);
  if (kind == nullptr || kind->id_key.empty()) return type;
  return type + ":" + rec::get_string(event, kind->id_key);
}

int ModalEventQueue::priority_of(std::string_view type) {
  const EntryKind* kind = kind_of(type);
  return kind != nullptr ? kind->priority : UNKNOWN_TYPE_PRIORITY;
}

std::vector<std::string> ModalEventQueue::ids_of(const Record& event) {
  const Record* list = event.is_object() ? rec::find(event, "ids") : nullptr;
  return list != nullptr ? rec::to_text_list(*list) : std::vector<std::string>{};
}

void ModalEventQueue::enqueue(const Record& event) {
  const std::string type = type_of(event);
  if (type.empty()) return;
  const std::string key = key_of(event);
  if (key == active_id_ || is_key_queued(key)) return;
  const int priority = priority_of(type);
  // Stops at the first strictly larger number, so equal priorities keep their order of arrival:
  // with 20, 40 and 45 waiting, a new 40 goes in just before 45.
  auto place = std::find_if(queue_.begin(), queue_.end(),
                            [&](const Record& queued) { return priority_of(type_of(queued)) > priority; });
  queue_.insert(place, event);
  log::info(TAG, "enqueue type=" + type + " key=" + key + " size=" + std::to_string(queue_.size()));
  schedule_look();
}

void ModalEventQueue::try_show_next() {
  if (!active_id_.empty() || queue_.empty()) return;
  if (hooks_.any_window_open && hooks_.any_window_open()) return;
  // Copied and removed before the show step runs, because the step may itself enqueue and change
  // the list.
  const Record head = queue_.front();
  queue_.erase(queue_.begin());
  const std::string type = type_of(head);
  // Set before the step, so the same entry offered again from within it is dropped as a duplicate.
  active_id_ = key_of(head);
  log::info(TAG, "show type=" + type + " key=" + active_id_);
  auto step = show_steps_.find(type);
  // A type with no step, or with an empty one, counts as not shown.
  const bool shown = step != show_steps_.end() && step->second && step->second(head);
  if (shown) return;
  log::info(TAG, "drop type=" + type + " key=" + active_id_);
  active_id_.clear();
  // Looks again after a drop, so one entry that cannot open does not hold up those behind it.
  schedule_look();
}

void ModalEventQueue::on_story_closed() {
  if (!active_id_.empty()) log::info(TAG, "close type=" + active_id_);
  active_id_.clear();
  schedule_look();
}

bool ModalEventQueue::is_queued(std::string_view type, std::string_view id) const {
  std::string key(type);
  // Must build keys the way `key_of` does, or a waiting entry would not be found.
  if (!id.empty()) key.append(":").append(id);
  return is_key_queued(key);
}

bool ModalEventQueue::is_key_queued(std::string_view key) const {
  return std::any_of(queue_.begin(), queue_.end(), [&](const Record& queued) { return key_of(queued) == key; });
}

void ModalEventQueue::remove_if(const std::function<bool(const Record&)>& drop) {
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), drop), queue_.end());
}

void ModalEventQueue::schedule_look() {
  if (hooks_.defer) {
    // The deferred call holds `this`, so the queue has to outlive it. Without the hook the look
    // runs at once, inside the caller.
    hooks_.defer([this] { try_show_next(); });
  } else {
    try_show_next();
  }
}

}  // namespace aq
