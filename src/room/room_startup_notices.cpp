/*
 * Decides which notice opens after the room's set-up and builds its window on first need. Fish
 * unlocks run as a loop: pending ids are copied into a queue, one is opened, and the window's
 * closed signal marks it seen and asks for the next. The offline report and the first-cycle page
 * are single attempts made when no room window is open. Built windows are kept by handle and
 * reused, and the handles are tested before each use because the nodes belong to the tree.
 */
#include "room/room_startup_notices.hpp"

#include <algorithm>

#include "engine/core/canvas_layer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "room/room_progress.hpp"
#include "room/room_scene.hpp"
#include "room/room_services.hpp"
#include "room/room_windows.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// A window of another part built from its layout under `parent`, or null when not registered.
template <typename Window>
Node* build_window(Node& parent, const char* layout, const char* name) {
  SceneTree* tree = parent.tree();
  if (tree == nullptr || !tree->layouts().has(layout)) return nullptr;
  std::unique_ptr<Node> built = tree->layouts().build(layout);
  // The type is checked before the node joins the tree, so a builder that makes something else has
  // its result destroyed here and never shown. Callers can therefore cast the returned node to
  // Window without a null check.
  if (!built || dynamic_cast<Window*>(built.get()) == nullptr) return nullptr;
  built->set_name(name);
  return &parent.add_child(std::move(built));
}

}  // namespace

RoomStartupNotices::RoomStartupNotices(RoomScene& room) : Node("StartupNotices"), room_(room) {}

// A window counts as open only while it is alive, not queued for deletion and visible together
// with its parents; a closed window that is kept hidden for reuse counts as closed.
bool RoomStartupNotices::window_open(const Handle<Node>& window) const {
  const Node* node = window.get();
  return node != nullptr && !node->is_queued_for_deletion() && node->is_visible_in_tree();
}

void RoomStartupNotices::create_fish_unlock_notice() {
  // Called again by show_next_fish_unlock(), so a living notice is kept and a lost one is rebuilt
  // and connected anew.
  if (fish_unlock_.get() != nullptr) return;
  Node* ui = room_.ui_layer();
  if (ui == nullptr) return;
  Node* made = build_window<FishUnlockNotice>(*ui, FISH_UNLOCK_POPUP_LAYOUT, "FishUnlockPopup");
  if (made == nullptr) return;
  fish_unlock_ = made->handle();
  dynamic_cast<FishUnlockNotice*>(made)->closed.connect_unique(*this, "room_notices",
                                                               [this] { on_fish_unlock_closed(); });
}

void RoomStartupNotices::check_fish_unlocks() {
  if (RoomProgress* progress = room::progress()) {
    // The ids are only peeked at and stay pending until the notice is closed, so a repeated check
    // meets them again; the search keeps an id that is still waiting from entering the queue
    // twice.
    for (const std::string& id : progress->peek_pending_fish_species_unlocks()) {
      if (std::find(fish_unlock_queue_.begin(), fish_unlock_queue_.end(), id) == fish_unlock_queue_.end()) {
        fish_unlock_queue_.push_back(id);
      }
    }
  }
  show_next_fish_unlock();
}

// Opens one notice at most. While another room window is open it tries again every frame until the
// way is free, unlike the report and the page, which give up after one more frame.
void RoomStartupNotices::show_next_fish_unlock() {
  create_fish_unlock_notice();
  Node* node = fish_unlock_.get();
  if (node == nullptr) return;
  if (window_open(fish_unlock_) || fish_unlock_queue_.empty()) return;
  if (room_.is_any_room_window_open()) {
    tree()->after_frames(1, *this, [this] { show_next_fish_unlock(); });
    return;
  }
  // The id moves from the queue into the active field, which is how on_fish_unlock_closed() knows
  // which species to mark.
  active_fish_unlock_species_id_ = fish_unlock_queue_.front();
  fish_unlock_queue_.erase(fish_unlock_queue_.begin());
  dynamic_cast<FishUnlockNotice*>(node)->open_for_species(active_fish_unlock_species_id_, false);
}

void RoomStartupNotices::on_fish_unlock_closed() {
  // A close with no active species marks nothing.
  if (!active_fish_unlock_species_id_.empty()) {
    if (RoomProgress* progress = room::progress()) {
      progress->mark_fish_species_unlock_popup_seen(active_fish_unlock_species_id_, true);
    }
  }
  // Must be cleared before the next notice is opened: show_next_fish_unlock() writes the new id
  // into this same field, and clearing afterwards would leave that species unmarked.
  active_fish_unlock_species_id_.clear();
  show_next_fish_unlock();
}

void RoomStartupNotices::when_free_within_one_frame(void (RoomStartupNotices::*then)()) {
  if (!room_.is_any_room_window_open()) {
    (this->*then)();
    return;
  }
  // The room is asked again inside the callback, since the answer can change within the frame. If
  // it is still busy, `then` is not run, so an offline summary has not been consumed.
  tree()->after_frames(1, *this, [this, then] {
    if (!room_.is_any_room_window_open()) (this->*then)();
  });
}

void RoomStartupNotices::show_offline_report_when_free() {
  when_free_within_one_frame(&RoomStartupNotices::open_offline_report);
}

void RoomStartupNotices::show_first_cycle_page_when_free() {
  when_free_within_one_frame(&RoomStartupNotices::open_first_cycle_page);
}

void RoomStartupNotices::open_offline_report() {
  GameState* state = room::game_state();
  Node* ui = room_.ui_layer();
  if (state == nullptr || ui == nullptr || tree() == nullptr) return;
  // Checked before the summary is consumed, so that a game without a report window leaves the
  // summary in the game state.
  if (offline_report_.get() == nullptr && !tree()->layouts().has(OFFLINE_REPORT_POPUP_LAYOUT)) return;
  const Record summary = state->consume_last_offline_summary();
  if (summary.empty()) return;
  if (offline_report_.get() == nullptr) {
    if (Node* made = build_window<OfflineReport>(*ui, OFFLINE_REPORT_POPUP_LAYOUT, "OfflineReportPopup")) {
      offline_report_ = made->handle();
    }
  }
  if (auto* report = dynamic_cast<OfflineReport*>(offline_report_.get())) report->open_report(summary);
}

void RoomStartupNotices::open_first_cycle_page() {
  RoomProgress* progress = room::progress();
  if (progress == nullptr || !progress->is_first_cycle_complete_ready()) return;
  if (first_cycle_.get() == nullptr) {
    if (tree() == nullptr || !tree()->layouts().has(FIRST_CYCLE_COMPLETE_POPUP_LAYOUT)) return;
    // The page gets its own canvas layer under the room instead of sharing the UI layer, so its
    // order is set apart from the other windows.
    auto& layer = room_.add<CanvasLayer>("FirstCycleCompleteLayer", FIRST_CYCLE_LAYER_ORDER);
    Node* made = build_window<FirstCyclePage>(layer, FIRST_CYCLE_COMPLETE_POPUP_LAYOUT, "FirstCycleCompletePopup");
    if (made == nullptr) return;
    first_cycle_ = made->handle();
    // The progress service is looked up when the page closes, not captured when it opens, so no
    // pointer is held in between. The page counts as seen only from this close on.
    dynamic_cast<FirstCyclePage*>(made)->closed.connect_unique(*this, "room_notices", [] {
      if (RoomProgress* p = room::progress()) p->mark_first_cycle_complete_seen(true);
    });
  }
  if (auto* page = dynamic_cast<FirstCyclePage*>(first_cycle_.get())) page->open_popup();
}

void RoomStartupNotices::refresh_language() {
  // The cast of a null handle gives null, so a report that was not built yet is skipped.
  if (auto* report = dynamic_cast<OfflineReport*>(offline_report_.get())) report->refresh_language();
}

}  // namespace aq
