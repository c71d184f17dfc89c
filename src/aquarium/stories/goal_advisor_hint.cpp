/*
 * Picks the cheapest aquarium dearer than the current one and shows its price beside the player's
 * coins. A delayed call marks the hint as pending, and try_show_goal_advisor_auto then runs until
 * it shows the hint or finds no reason to. The data is rebuilt on every try, so it follows the
 * current coins.
 */
#include "aquarium/stories/goal_advisor_hint.hpp"

#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "engine/tree/scene_tree.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {

GoalAdvisorHint::GoalAdvisorHint(StoryHost& host, bool enabled)
    : Node("GoalAdvisorHint"), host_(host), enabled_(enabled) {}

void GoalAdvisorHint::ensure_goal_advisor_popup() {
  if (!enabled_) return;
  auto* window = ensure_story_window<GoalAdvisorWindow>(host_.ui_layer(), GOAL_ADVISOR_POPUP_LAYOUT, WINDOW_NAME);
  if (window == nullptr) return;
  // Closing the window also counts as shown, whichever way it was opened.
  window->closed_signal().connect_unique(*this, "goal_advisor", [this] { shown_this_session_ = true; });
}

void GoalAdvisorHint::schedule_goal_advisor_auto_show() {
  if (!enabled_ || shown_this_session_ || tree() == nullptr) return;
  tree()->after(GOAL_ADVISOR_AUTO_DELAY, *this, [this] {
    // Set before the first try, so that a try blocked by open windows leaves the hint pending.
    pending_auto_show_ = true;
    try_show_goal_advisor_auto();
  });
}

bool GoalAdvisorHint::is_goal_advisor_blocked_by_open_ui() {
  return host_.has_any_modal_popup_open() || host_.is_events_panel_busy();
}

void GoalAdvisorHint::try_show_goal_advisor_auto() {
  if (!enabled_) return;
  const Record data = build_goal_advisor_data();
  // Gives up for good reasons only: already shown, or no goal left, for instance because enough
  // coins came in during the wait.
  if (shown_this_session_ || data.empty()) {
    pending_auto_show_ = false;
    return;
  }
  // Pending stays true here, so the next call tries again.
  if (is_goal_advisor_blocked_by_open_ui()) return;
  pending_auto_show_ = false;
  // Both flags change before the window opens, so a further call can't open it twice.
  shown_this_session_ = true;
  host_.prepare_modal_ui_open("goal_advisor");
  open_goal_advisor_popup(data);
}

void GoalAdvisorHint::open_goal_advisor_popup(const Record& data) {
  ensure_goal_advisor_popup();
  auto* window = find_story_window<GoalAdvisorWindow>(host_.ui_layer(), WINDOW_NAME);
  if (window != nullptr) window->open_goal(data);
}

Record GoalAdvisorHint::build_goal_advisor_data() const {
  GameState* state = host_.game_state();
  if (!enabled_ || state == nullptr || state->current_aquarium_type != "cup") return Record::object();
  const int64_t current_price = AquariumCatalog::get_price(state->current_aquarium_type);
  const std::string* target = nullptr;
  int64_t target_price = 0;
  for (const std::string& id : AquariumCatalog::order()) {
    const int64_t price = AquariumCatalog::get_price(id);
    // With a current price of 100 and prices 500, 300, 300 in order, 500 is taken first, then the
    // first 300; the second is not lower, so ties keep the earlier entry.
    if (price > current_price && (target == nullptr || price < target_price)) {
      target = &id;
      target_price = price;
    }
  }
  // Having exactly the price is enough to drop the hint.
  if (target == nullptr || state->fish_coins >= target_price) return Record::object();
  const Record raw = AquariumCatalog::get_raw_data(*target);
  const std::string fallback = rec::get_string(raw, "title", "новый аквариум");
  const std::string key = rec::get_string(raw, "title_key");
  const std::string title = key.empty() ? fallback : AquaL10nBridge::t(key, fallback);
  // Catches a title that is present but empty, which the fallback above doesn't replace.
  return Record{{"title", title.empty() ? std::string("новый аквариум") : title},
                {"price", target_price},
                {"coins", state->fish_coins}};
}

}  // namespace aq
