// The feed bottle on the screen's side: the check before it starts, the feeding step that raises
// the hunger only while food is in the water, the portion that one unit of feed buys, the finish
// at the portion's target, and the food points each fish chases.

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/feed_points.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/fish_view.hpp"
#include "base/log.hpp"
#include "engine/core/node2d.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "state/game_state.hpp"
#include "state/time_service.hpp"

namespace aq {

// Both functions hold the raw state pointer, so the result is meant for the call it is passed to
// and must not outlive the game state. Without a state the access is empty.
FeedStockAccess CareTools::feed_stock() const {
  GameState* state = scene_.game_state();
  if (state == nullptr) return {};
  return {[state] { return state->can_consume_feed(1); }, [state] { return state->consume_feed(1, false); }};
}

void CareTools::apply_feed_from_status() {
  if (feeding_) {
    cancel_manual_feeding();
    return;
  }
  if (cleaning_) cancel_manual_cleaning();
  start_manual_feeding();
}

// The portion check comes before any window closes or tool stops, so a refused start leaves the
// screen as it was apart from a status refresh. feeding_ is set only once the overlay has started.
void CareTools::start_manual_feeding() {
  AquariumFeedingOverlay* overlay = scene_.feeding_overlay();
  GameState* state = scene_.game_state();
  if (overlay == nullptr || state == nullptr) {
    log::warn_once("AquariumScene", "the layout has no UI/FeedingOverlay: feeding is off");
    return;
  }
  const int64_t slot_id = scene_.current_slot_id();
  Record slot = scene_.current_slot_data();
  const PortionOutcome check = FeedingPortion::prepare(slot, scene_.scene_rules(), feed_stock());
  // Tested apart from check.ok, so a change that prepare() made to the record is kept even when
  // the start is refused.
  if (check.store_with_save) state->set_slot_data(slot_id, slot, true);
  if (!check.ok) {
    scene_.panels().refresh_status_panel();
    return;
  }
  if (cleaning_) cancel_manual_cleaning();
  close_popups_for_tool_mode();
  scene_.side_panels().close_event_panel(false);
  if (AquariumStatusPanel* status = scene_.status_panel(); status != nullptr && status->is_collapsed()) {
    status->set_collapsed(false);
  }
  if (AquariumActionsPanel* actions = scene_.actions_panel()) actions->set_collapsed(true);
  if (!overlay->start_feeding(swim_polygon_on_screen(FEED_BOTTLE_POLYGON_GROWTH))) {
    log::warn("AquariumScene", "FeedingOverlay найден, но не запустился. Проверь текстуру банки и swim_polygon.");
    return;
  }
  feeding_ = true;
  feeding_clock_.reset();
  scene_.panels().reset_status_phrase_runtime();
  // An empty list clears the targets of all fish, so none chases old points before the overlay
  // reports food.
  push_fish_feeding_targets({});
  scene_.refresh_non_visual_ui();
}

// Takes one of two paths. A portion that stays below its target is handled by
// continue_running_portion(); a new portion, or the end of one, goes through a copy of the whole
// record. A step of zero from the clock writes nothing.
void CareTools::update_manual_feeding(double delta) {
  if (!feeding_) return;
  const double step = feeding_clock_.advance(delta);
  if (step <= 0.0) return;
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  const int64_t slot_id = scene_.current_slot_id();
  AquariumSceneRules& rules = scene_.scene_rules();
  if (continue_running_portion(*state, slot_id, step)) return;
  Record slot = scene_.current_slot_data();
  const PortionOutcome started =
      FeedingPortion::ensure_started(slot, rules, feed_stock(), TimeService::get_unix_now(state->clock()));
  // A portion that has just begun is saved at once, ahead of the checks below, so that a cancel
  // right after it does not lose the change.
  if (started.store_with_save) state->set_slot_data(slot_id, slot, true);
  if (!started.ok || !rules.has_valid_feeding_portion(slot)) {
    cancel_manual_feeding();
    return;
  }
  const HungerStep result = FeedingPortion::apply_step(slot, rules, step);
  // The finished portion is cleared and stored before finish_manual_feeding() runs, because that
  // refreshes the screen from the stored record.
  if (result.reached_target) {
    FeedingPortion::clear(slot);
    state->set_slot_data(slot_id, slot, true);
    finish_manual_feeding();
    return;
  }
  // Steps short of the target pass false here; finish and cancel call save_now() themselves.
  state->set_slot_data(slot_id, slot, false);
  after_feeding_step();
}

// Returns false before anything is written, so the caller can run the same step on the full path
// without counting it twice.
bool CareTools::continue_running_portion(GameState& state, int64_t slot_id, double step) {
  if (!GameState::is_place_id(slot_id)) return false;
  // Looks at the stored record in place and so avoids copying all of it for a step that changes
  // only a few fields.
  const auto found = state.slot_data.find(static_cast<int>(slot_id));
  AquariumSceneRules& rules = scene_.scene_rules();
  if (found == state.slot_data.end() || !rules.has_valid_feeding_portion(found->second)) return false;
  const HungerStep result = FeedingPortion::next_step(found->second, rules, step);
  if (result.reached_target) return false;
  state.set_slot_fields(slot_id, FeedingPortion::step_fields(result), false);
  after_feeding_step();
  return true;
}

void CareTools::after_feeding_step() {
  scene_.panels().mark_feeding_phrase_dirty();
  scene_.forget_rules_signature();
  scene_.refresh_non_visual_ui();
}

// Shared by finish and cancel. It runs before their refreshes, so is_feeding() already answers
// false when the panels are rebuilt.
void CareTools::end_feeding_runtime() {
  feeding_ = false;
  feeding_clock_.reset();
  scene_.panels().reset_status_phrase_runtime();
  push_fish_feeding_targets({});
}

void CareTools::finish_manual_feeding() {
  if (AquariumFeedingOverlay* overlay = scene_.feeding_overlay()) overlay->stop_feeding();
  end_feeding_runtime();
  scene_.save_now();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.panels().refresh_status_phrases_after_feeding();
}

// Unlike the cleaning cancel, this does nothing at all when the tool is off. With refresh_ui
// false, or while the scene leaves the tree, the tool still stops but neither save nor refresh
// follows.
void CareTools::cancel_manual_feeding(bool refresh_ui) {
  if (!feeding_) return;
  if (AquariumFeedingOverlay* overlay = scene_.feeding_overlay()) overlay->stop_feeding();
  end_feeding_runtime();
  if (!refresh_ui || scene_.is_exiting_tree()) return;
  // A started portion, its unit of feed already taken, stays in the record for later.
  scene_.save_now();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.panels().refresh_status_phrases_after_feeding();
}

void CareTools::on_food_points_changed(const std::vector<Vector2>& food_points) {
  // Points reported after the tool went off are thrown away, and the fish are released from any
  // target they still have.
  if (!feeding_) {
    feeding_clock_.clear_grace();
    push_fish_feeding_targets({});
    return;
  }
  // The clock is told about empty reports as well, since feeding time counts only while there is
  // food.
  feeding_clock_.food_reported(!food_points.empty());
  push_fish_feeding_targets(food_points);
}

void CareTools::on_feeding_stopped() {
  feeding_ = false;
  feeding_clock_.reset();
  push_fish_feeding_targets({});
}

// Converts the points from screen to fish layer coordinates once, then gives each fish its own
// choice by its index in all_fish_views(). A missing layer leaves the list empty, which clears the
// targets just as having no food does.
void CareTools::push_fish_feeding_targets(const std::vector<Vector2>& food_points_screen) {
  Node2D* fish_layer = scene_.visuals().layer("FishContainer");
  std::vector<Vector2> local;
  if (fish_layer != nullptr) {
    for (const Vector2& point : food_points_screen) local.push_back(fish_layer->to_local(point));
  }
  int index = 0;
  for (FishView* fish : scene_.visuals().all_fish_views()) {
    if (local.empty()) {
      fish->clear_feed_targets();
    } else {
      fish->set_feed_targets(personal_feed_points(local, index));
    }
    ++index;
  }
}

// The swim polygon is stored in the pivot's coordinates, so each corner goes through to_global()
// before the shape is grown. Without a pivot the result is empty.
std::vector<Vector2> CareTools::swim_polygon_on_screen(double grow) const {
  std::vector<Vector2> screen;
  Node2D* pivot = scene_.pivot();
  if (pivot == nullptr) return screen;
  for (const Vector2& vertex : scene_.visuals().get_current_swim_polygon()) screen.push_back(pivot->to_global(vertex));
  return expand_polygon_from_center(screen, grow);
}

}  // namespace aq
