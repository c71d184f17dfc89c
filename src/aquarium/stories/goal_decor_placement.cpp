/*
 * Applies or removes a decor item for the player and reports the outcome in the goals window. The
 * handler reads whether the item is up before the service changes anything, because afterwards the
 * state no longer tells which way the change went. An open window gets fresh data first, then a
 * toast whose text comes from the item's catalog record and the result, or from the service's
 * message on a refusal.
 */
#include "aquarium/stories/goal_decor_placement.hpp"

#include "aquarium/stories/goal_rewards.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "base/log.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/achievement_service.hpp"
#include "state/decor_catalog.hpp"
#include "state/game_state.hpp"
#include "state/operation_result.hpp"

namespace aq {
namespace {

// Compared with the start of the service's message, so it must stay in step with that wording.
constexpr const char* NO_FREE_PLACE_PREFIX = "Свободного места";
constexpr const char* DEBUG_WATCHED_DECOR = "poster_puddle_pancake_01";

// The has test comes first so that an unknown id gives an empty record instead of reaching the
// lookup.
Record catalog_item(const std::string& decor_id) {
  return DecorCatalog::has(decor_id) ? DecorCatalog::items().at(decor_id) : Record::object();
}

}  // namespace

std::string GoalDecorPlacement::success_toast(const std::string& decor_id, bool was_applied,
                                              const OperationResult& result) {
  const Record item = catalog_item(decor_id);
  // A poster that was already up skips this branch and gets the general removal text below.
  if (rec::get_string(item, "placement_group") == "room_posters" && !was_applied) {
    return result.has(OperationFlag::Replaced) ? AquaL10nBridge::t("goals.decor.result.replaced", "Плакат заменён.")
                                               : AquaL10nBridge::t("goals.decor.result.hanged", "Плакат повешен.");
  }
  if (was_applied) return AquaL10nBridge::t("goals.decor.result.removed", "Декор убран.");
  if (DecorCatalog::target_scene(item) == "aquarium") {
    return AquaL10nBridge::t("goals.decor.result.placed_aquarium", "Декор поставлен у аквариума.");
  }
  return AquaL10nBridge::t("goals.decor.result.placed", "Декор поставлен.");
}

std::string GoalDecorPlacement::refusal_toast(const std::string& message) {
  // rfind with position 0 can match only at the start, so this is a prefix test. An empty message
  // gets the same wall text, which keeps the toast from being blank.
  if (message.empty() || message.rfind(NO_FREE_PLACE_PREFIX, 0) == 0) {
    return AquaL10nBridge::t("goals.decor.result.no_place", "Места на стене нет. Сними плакат или замени другой.");
  }
  return message;
}

void GoalDecorPlacement::on_decor_apply_requested(const std::string& decor_id) {
  GameState* state = host_.game_state();
  if (state == nullptr) return;
  const bool was_applied = state->is_decor_applied_anywhere(decor_id);
  const OperationResult result = AchievementService(*state).apply_decor_item(decor_id);
  if (log::is_debug_build() && decor_id == DEBUG_WATCHED_DECOR) {
    log::info("DecorState", decor_id + " unlocked=" + (state->is_decor_unlocked(decor_id) ? "true" : "false") +
                                " room=" + state->get_applied_room_decor_map().dump());
  }
  GoalsWindow* goals = host_.goals_window();
  const bool window_open = goals != nullptr && goals->is_open();
  if (window_open) {
    // This runs before the result is examined, so the decor tab is rebuilt after a refused press
    // too.
    goals->update_data(rewards_.build_achievements_popup_data());
    goals->show_tab("decor");
  }
  if (result.changed()) {
    log::info("Decor", result.message());
    if (window_open) goals->show_status_toast(success_toast(decor_id, was_applied, result));
    host_.refresh(StoryRefresh::Full);
    return;
  }
  log::warn("Decor", result.message().empty() ? std::string("Декор не применён.") : result.message());
  if (window_open) goals->show_status_toast(refusal_toast(result.message()));
}

}  // namespace aq
