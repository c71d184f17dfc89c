/*
 * Turns developer switches into one-shot operations on the current aquarium. poll() makes the
 * checks common to all groups and runs them in a fixed order, and a group may add a gate of its
 * own. Switches are read through take(), which sets them back to off, so one press acts once.
 * Operations write to the game state first and refresh the screen afterwards, mostly through the
 * same calls the game itself uses.
 */
#include "aquarium/screen/developer/developer_switches.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/screen/developer/developer_species_unlocks.hpp"
#include "aquarium/screen/developer/events_panel_developer_tools.hpp"
#include "aquarium/screen/developer/unsure_moss_price_table.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/panel_presenter.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/goal_prompts.hpp"
#include "aquarium/stories/rare_guest_stories.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/log.hpp"
#include "base/rounding.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/achievements_popup.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/assets/file_asset_lookup.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

constexpr const char* HONEST_MOSS_POT = "honest_moss_pot_01";
constexpr const char* UNCLE_BULB = "rare_guest_uncle_bulb";

// Reads a one-shot switch and sets it back to off.
bool take(bool& flag) {
  const bool was = flag;
  flag = false;
  return was;
}

}  // namespace

// Without a game state a default-constructed gate answers, so callers need no null test. It is
// static because a reference to it is returned.
const DeveloperGate& DeveloperSwitches::gate() const {
  static const DeveloperGate SHIPPED;
  const GameState* state = scene_.game_state();
  return state != nullptr ? state->developer_gate : SHIPPED;
}

// CareTools passes this to every manual breeding start, so it has to be exactly 1.0 when the tools
// are off. A smaller setting is raised to 1.0: 0.25 gives 1.0, while 60 stays 60.
double DeveloperSwitches::breeding_time_scale() const {
  if (!gate().show_debug_tools || !debug_breeding_tools_enabled) return 1.0;
  return std::max(debug_breeding_time_scale, 1.0);
}

// Asks only for a debug build and does not depend on the tools being shown. A missing pot picture
// is logged and stops nothing.
void DeveloperSwitches::run_setup_checks() const {
  if (!gate().debug_build) return;
  const FileAssetLookup assets;
  PlantCatalog::debug_print_unsure_moss_assets(assets);
  const std::string pot_picture = "assets/decor/room/honest_moss_pot_01.png";
  if (!assets.exists(pot_picture)) log::warn("AquariumScene", "Missing decor asset: " + pot_picture);
}

// These checks let the groups below dereference game_state() and use the slot id without testing
// again. When one fails, no switch is read, so a press stays set until a later poll gets through.
void DeveloperSwitches::poll() {
  if (!gate().show_debug_tools || scene_.game_state() == nullptr || scene_.current_slot_id() < 0) return;
  poll_breeding();
  poll_care();
  poll_plants();
  poll_money();
  poll_offline();
  poll_species_unlocks();
  poll_decor();
  poll_rare_guest();
}

void DeveloperSwitches::poll_breeding() {
  // Returns before take(), so a press made while this group is off is kept, not dropped; the money
  // and offline groups clear theirs.
  if (!debug_breeding_tools_enabled) return;
  if (take(debug_force_pair_now)) scene_.care_tools().try_start_manual_breeding(true);
  if (take(debug_force_finish_pregnancy_now)) scene_.panel_developer_tools().finish_all_pregnancies_now();
}

void DeveloperSwitches::poll_care() {
  GameState& state = *scene_.game_state();
  // A reference into the state, so the assignments below change the live record directly and
  // after_care_value_change() only has to save it.
  SlotRecord& slot = state.get_slot_data(scene_.current_slot_id());
  if (take(debug_apply_hunger_now)) {
    // Hunger may go past 100, up to 110, while water below stops at 100: a setting of 150 gives
    // 110 here and 100 there.
    slot["hunger_value"] = std::clamp(debug_hunger_value, 0.0, 110.0);
    after_care_value_change();
  }
  if (take(debug_apply_water_now)) {
    slot["water_state"] = std::round(std::clamp(debug_water_value, 0.0, 100.0));
    after_care_value_change();
  }
}

// Saves the record that was edited in place, then refreshes, and checks the first-day goals last,
// when the new values are in.
void DeveloperSwitches::after_care_value_change() {
  scene_.save_now();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.stories().goal_prompts().schedule_first_day_goal_popup_check();
}

void DeveloperSwitches::poll_plants() {
  if (!gate().debug_build || !debug_plants_tools_enabled) return;
  if (take(debug_spawn_basic_bush_now)) spawn_plant("basic_bush");
  if (take(debug_spawn_lazy_grass_now)) spawn_plant("lazy_grass");
  if (take(debug_spawn_unsure_moss_now)) spawn_plant("unsure_moss");
  if (take(debug_grow_unsure_moss_now)) grow_plants("unsure_moss");
  // An empty id makes grow_plants() advance plants of every kind.
  if (take(debug_grow_all_plants_now)) grow_plants("");
  if (take(debug_force_plant_spread_now)) {
    GameState& state = *scene_.game_state();
    // The service works on the record passed in and returns a new one, which is stored only if it
    // changed. The runtime update then starts from the stored record.
    const PlantSpreadResult result = PlantSpreadService::force_first_mature_plant_spread_ready(
        scene_.current_slot_data(), scene_.plant_time_scale(), state.now_unix(), scene_.rule_context());
    if (result.changed) {
      state.set_slot_data(scene_.current_slot_id(), result.slot_data, true);
      scene_.update_active_runtime();
    }
  }
  if (take(debug_print_unsure_moss_economy_now)) {
    for (const std::string& line : unsure_moss_price_table(scene_.current_slot_data(), scene_.rule_context())) {
      log::info(PRICE_TABLE_LOG_TAG, line);
    }
  }
  if (take(debug_validate_plant_localization_now)) PlantCatalog::debug_validate_unsure_moss_localization();
}

// Where the aquarium type needs ground, a place without it is refused before the service is asked.
// An unchanged result is dropped, with no save or refresh.
void DeveloperSwitches::spawn_plant(const char* plant_id) {
  const std::string type = scene_.current_aquarium_type();
  const Record slot = scene_.current_slot_data();
  if (scene_.scene_rules().requires_ground_for_plants(type) && !scene_.scene_rules().has_ground(slot)) {
    log::warn("DEBUG PLANTS", "Debug plant spawn blocked: no ground in current aquarium.");
    return;
  }
  const PlantAddResult result = PlantSpreadService::add_plant(slot, type, plant_id, false, true, scene_.rule_context());
  if (!result.changed) return;
  scene_.game_state()->set_slot_data(scene_.current_slot_id(), result.slot_data, true);
  scene_.forget_rules_signature();
  // The slot is read again because the copy above was taken before the plant was added.
  scene_.visuals().refresh_plant_views(scene_.current_slot_data(), scene_.current_slot_id(), type,
                                       scene_.plant_time_scale(), true);
  scene_.refresh_non_visual_ui();
  scene_.stories().goal_prompts().schedule_first_day_goal_popup_check();
}

// Builds a new list in the old order: with moss and bush in the place and the id of the moss, the
// moss is advanced a stage and the bush copied as it is. Entries that are not objects are left
// out. The slot is stored only if at least one plant matched.
void DeveloperSwitches::grow_plants(const char* plant_id) {
  Record slot = scene_.current_slot_data();
  const Record* plants = rec::find(slot, "plants");
  if (plants == nullptr || !plants->is_array() || plants->empty()) return;
  Record grown = Record::array();
  bool matched = false;
  for (const Record& plant : *plants) {
    if (!plant.is_object()) continue;
    // A plant without a plant_id counts as basic_bush, and an empty requested id skips this test
    // altogether.
    if (*plant_id != '\0' && rec::get_string(plant, "plant_id", "basic_bush") != plant_id) {
      grown.push_back(plant);
      continue;
    }
    Record next = AquariumPlantRuntime::force_next_stage_age(plant, scene_.rule_context(), scene_.plant_time_scale());
    next["used_growth_speedup"] = true;
    next["debug_forced_growth"] = true;
    grown.push_back(next);
    matched = true;
  }
  if (!matched) return;
  slot["plants"] = grown;
  scene_.game_state()->set_slot_data(scene_.current_slot_id(), slot, true);
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.stories().goal_prompts().schedule_first_day_goal_popup_check();
}

void DeveloperSwitches::poll_money() {
  if (!gate().debug_build) return;
  // Clears presses made while the money tools are off, so they do not fire when the tools are
  // switched on later.
  if (!debug_money_tools_enabled) debug_set_coins_now = debug_add_coins_now = false;
  if (take(debug_set_coins_now)) set_coins(debug_target_coins, "Монеты выставлены: ");
  // Runs after the set, so with both pressed the amount is added to the new balance: a target of
  // 500 and an amount of 100 end at 600.
  if (take(debug_add_coins_now)) {
    set_coins(scene_.game_state()->fish_coins + debug_add_coins_amount, "Монеты добавлены. Сейчас: ");
  }
}

void DeveloperSwitches::set_coins(int64_t coins, const char* log_prefix) {
  GameState& state = *scene_.game_state();
  // The balance stops at zero: 30 coins with an added amount of -50 give 0.
  state.fish_coins = std::max<int64_t>(0, coins);
  state.save_now();
  scene_.refresh_non_visual_ui();
  log::info("DEBUG MONEY", log_prefix + std::to_string(state.fish_coins));
}

void DeveloperSwitches::poll_offline() {
  if (!gate().debug_build) return;
  if (!debug_offline_tools_enabled) debug_simulate_offline_now = false;
  if (!take(debug_simulate_offline_now)) return;
  GameState& state = *scene_.game_state();
  // Hours become whole seconds, so 1.5 gives 5400; a negative setting counts as zero.
  const auto seconds = static_cast<int64_t>(std::llround(std::max(0.0, debug_offline_hours) * 3600.0));
  const Record summary = state.apply_offline_progress_debug_seconds(seconds);
  scene_.forget_rules_signature();
  scene_.panels().reset_status_phrase_runtime();
  scene_.panels().sync_status_panel_current_state_immediate();
  scene_.refresh_all_ui();
  scene_.refresh_event_timers_panel_if_needed();
  if (SceneTree* tree = scene_.tree()) {
    AquariumScene* scene = &scene_;
    // Deferred so that the report opens after this poll, when the refreshes above are done.
    tree->call_deferred(scene_, [scene] { scene->settings_and_report().maybe_show_offline_report(); });
  }
  log::info("DEBUG OFFLINE", state._format_offline_progress_debug_line(summary));
}

void DeveloperSwitches::poll_species_unlocks() {
  if (!gate().debug_build) return;
  // Must keep the order of developer_species_unlocks(), since the loop uses one index for both.
  SpeciesUnlockSwitches* groups[] = {&debug_fish_03, &debug_fish_04, &debug_fish_05};
  GameState& state = *scene_.game_state();
  const auto& rows = developer_species_unlocks();
  for (size_t i = 0; i < rows.size(); ++i) {
    SpeciesUnlockSwitches& s = *groups[i];
    if (!debug_fish_unlock_tools_enabled) s = SpeciesUnlockSwitches{};
    const DeveloperSpeciesUnlock& row = rows[i];
    // At most one action runs per species and poll. With several pressed, the short timer comes
    // first, then the unlock, then the reset; take() is not reached for the others, so they wait
    // for the next poll.
    if (take(s.timer_1_min_now)) {
      row.set_short(state);
      log::info(row.log_tag, std::string(row.log_name) + " unlock timer set to 1 minute");
    } else if (take(s.unlock_now)) {
      row.finish(state);
      // Checks for pending unlocks right away, so the notice for the species that has just
      // finished can be queued.
      scene_.queue_pending_species_unlocks();
      log::info(row.log_tag, std::string(row.log_name) + " unlock finished");
    } else if (take(s.reset_now)) {
      row.reset(state);
      log::info(row.log_tag, std::string(row.log_name) + " unlock reset");
    } else {
      // Skips the refreshes below for a species with nothing pressed.
      continue;
    }
    scene_.refresh_all_ui();
    scene_.refresh_event_timers_panel_if_needed();
  }
}

void DeveloperSwitches::poll_decor() {
  if (!gate().debug_build || !debug_decor_tools_enabled) return;
  GameState& state = *scene_.game_state();
  const int64_t slot_id = scene_.current_slot_id();
  // Both switches are read before the test, because a take() inside the || could be skipped and
  // leave its switch set. Applying includes unlocking.
  const bool unlock = take(debug_unlock_honest_moss_pot_now);
  const bool apply = take(debug_apply_honest_moss_pot_now);
  if (unlock || apply) {
    state.unlocked_decor[HONEST_MOSS_POT] = true;
    state.save_now();
    log::info("DEBUG DECOR", std::string(HONEST_MOSS_POT) + " unlocked");
  }
  if (apply) {
    const OperationResult result = state.apply_aquarium_decor_to_slot(slot_id, HONEST_MOSS_POT, "", true);
    log::info("DEBUG DECOR", std::string("apply ") + HONEST_MOSS_POT + ": " + result.message());
    scene_.refresh_all_ui();
  }
  // Comes after the apply, so with both pressed the removal has the last word.
  if (take(debug_remove_honest_moss_pot_now)) {
    const OperationResult result = state.remove_aquarium_decor_from_slot(slot_id, HONEST_MOSS_POT, true);
    log::info("DEBUG DECOR", std::string("remove ") + HONEST_MOSS_POT + ": " + result.message());
    scene_.refresh_all_ui();
  }
}

void DeveloperSwitches::poll_rare_guest() {
  if (!gate().debug_build) {
    // Outside a debug build presses are wiped rather than left waiting.
    debug_rare_uncle_bulb_offer_now = debug_rare_uncle_bulb_accept_now = debug_rare_uncle_bulb_kill_now =
        debug_rare_uncle_bulb_finish_visit_now = debug_rare_uncle_bulb_reset_now = false;
    return;
  }
  GameState& state = *scene_.game_state();
  RareGuestStories& guest = scene_.stories().rare_guest();
  // The reset goes first, so an offer or accept pressed with it starts from the reset state. The
  // state is reset before the stories forget the guest, and the windows are refreshed last.
  if (take(debug_rare_uncle_bulb_reset_now)) {
    state.debug_reset_rare_fish(UNCLE_BULB);
    forget_rare_guest(UNCLE_BULB);
    scene_.refresh_all_ui();
    scene_.rebuild_residents_if_visible();
    // An open goals window gets its data rebuilt here; a hidden one is left alone.
    if (AchievementsPopup* goals = scene_.goals_and_rare_guest().goals_window(); goals != nullptr && goals->is_visible()) {
      goals->update_data(scene_.stories().rewards().build_achievements_popup_data());
      goals->show_tab("rare");
    }
    scene_.refresh_event_timers_panel_if_needed();
  }
  if (take(debug_rare_uncle_bulb_offer_now)) {
    // Dropped before the new offer, so an earlier postponement does not hold it back.
    guest.forget_postponed_offer(UNCLE_BULB);
    state.debug_offer_rare_fish_now(UNCLE_BULB);
    guest.enqueue_rare_fish_offer_if_ready(UNCLE_BULB);
  }
  if (take(debug_rare_uncle_bulb_accept_now)) {
    if (state.place_rare_fish_in_slot(UNCLE_BULB, std::to_string(scene_.current_slot_id()), true)) {
      scene_.refresh_all_ui();
    } else {
      scene_.panel_developer_tools().show_message("Rare fish accept failed: current aquarium required");
    }
  }
  // Read ahead of the condition so that a finish press cannot short-circuit past it. Both switches
  // lead to the same departure.
  const bool kill = take(debug_rare_uncle_bulb_kill_now);
  if (take(debug_rare_uncle_bulb_finish_visit_now) || kill) {
    state.debug_kill_rare_fish(UNCLE_BULB);
    scene_.refresh_all_ui();
    // The state recorded the departure itself, so the lifecycle poll will not report it.
    const Record farewell{{"type", "rare_fish_left"}, {"rare_id", UNCLE_BULB}};
    // A farewell already waiting in the queue for this guest is not added twice.
    if (!scene_.story_queue().is_queued("rare_fish_left", UNCLE_BULB)) scene_.story_queue().enqueue(farewell);
  }
}

// Clears the guest from each place that remembers it: the postponed offer, the queue entries, the
// active popup id and the queue's active entry. The window is hidden, not destroyed, and may not
// exist yet.
void DeveloperSwitches::forget_rare_guest(const char* rare_id) {
  RareGuestStories& guest = scene_.stories().rare_guest();
  guest.forget_postponed_offer(rare_id);
  const std::string id = rare_id;
  // Matches on rare_id alone, so offers and farewells for the guest are both removed.
  scene_.story_queue().remove_if([&id](const Record& entry) { return rec::get_string(entry, "rare_id") == id; });
  if (guest.active_rare_fish_popup_id() == id) guest.clear_active_rare_fish_popup_id();
  const std::string& active = scene_.story_queue().active_id();
  // rfind() from position 0 is a prefix test: an id that begins with "rare_fish_left:" matches,
  // one that has it further in does not.
  if (active.rfind("rare_fish_offer:", 0) == 0 || active.rfind("rare_fish_left:", 0) == 0) {
    scene_.story_queue().clear_active();
  }
  Node* ui = scene_.ui_layer();
  if (Node* window = ui != nullptr ? ui->find_child(RareGuestStories::WINDOW_NAME) : nullptr) window->set_visible(false);
}

}  // namespace aq
