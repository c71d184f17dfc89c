/*
 * Opens the shops for the current place and applies their purchase signals to the game state and
 * the screen. A fish or plant is written into the slot record here, while the other handlers leave
 * the slot alone and refresh views. Handlers that change what the rules panels show forget the
 * rules signature before refreshing. An accepted purchase ends in the stories' on_purchase, called
 * last so that it runs on updated state. Fish, plants and ground pass true to it; equipment, room
 * places and decor pass false.
 */
#include "aquarium/screen/shop_results.hpp"

#include <algorithm>

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "notices/achievements_popup.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "base/log.hpp"
#include "room/room_services.hpp"
#include "room/top_bar.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/equipment/equipment_effects_service.hpp"
#include "rules/fish/aquarium_fish_runtime.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_spread_service.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"
#include "state/game_state.hpp"

namespace aq {

// Each shop is connected on its own, so a missing one doesn't keep the others from reporting.
void ShopResults::connect() {
  if (FishSelectPopup* shop = scene_.fish_shop()) {
    shop->fish_bought.connect_unique(scene_, "fish_bought", [this](const Record& fish) { on_fish_bought(fish); });
  }
  if (PlantsSelectPopup* shop = scene_.plants_shop()) {
    shop->plant_bought.connect_unique(scene_, "plant_bought", [this](const std::string& id) { on_plant_bought(id); });
  }
  if (GroundSelectPopup* shop = scene_.ground_shop()) {
    shop->ground_bought.connect_unique(scene_, "ground_bought", [this](const Record& g) { on_ground_bought(g); });
  }
  if (EquipmentSelectPopup* shop = scene_.equipment_shop()) {
    shop->equipment_bought.connect_unique(scene_, "equipment_bought",
                                          [this](const Record& e) { on_equipment_bought(e); });
    shop->room_slot_unlocked.connect_unique(scene_, "room_slot_unlocked",
                                            [this](const Record& r) { on_room_slot_unlocked(r); });
  }
  if (DecorSelectPopup* shop = scene_.decor_shop()) {
    shop->decor_bought.connect_unique(scene_, "decor_bought", [this](const Record& d) { on_decor_bought(d); });
  }
}

// Runs before the shop is looked up, so the events panel closes even when the shop turns out to be
// missing.
void ShopResults::before_opening(const char* reason) {
  scene_.prepare_modal_ui_open(reason);
  scene_.side_panels().close_event_panel(true);
}

void ShopResults::open_fish_popup() {
  before_opening("fish_popup");
  FishSelectPopup* shop = scene_.fish_shop();
  if (shop == nullptr) return;
  const Record slot = scene_.current_slot_data();
  AquariumSceneRules& rules = scene_.scene_rules();
  // The shop gets capacity and count as plain numbers taken at this moment. They can go stale
  // while it is open, which is why on_fish_bought checks the room again.
  shop->open_for_aquarium(scene_.current_slot_id(), rules.get_current_fish_capacity(scene_.current_aquarium_type()),
                          rules.get_current_fish_count(slot));
}

void ShopResults::open_plants_popup() {
  before_opening("plants_popup");
  if (PlantsSelectPopup* shop = scene_.plants_shop()) shop->open_for_aquarium(scene_.current_slot_id());
}

void ShopResults::open_ground_popup() {
  before_opening("ground_popup");
  if (GroundSelectPopup* shop = scene_.ground_shop()) shop->open_for_aquarium(scene_.current_slot_id());
}

void ShopResults::open_equipment_popup() {
  before_opening("equipment_popup");
  if (EquipmentSelectPopup* shop = scene_.equipment_shop()) shop->open_for_aquarium(scene_.current_slot_id());
}

void ShopResults::open_decor_popup() {
  before_opening("decor_popup");
  if (DecorSelectPopup* shop = scene_.decor_shop()) shop->open();
}

void ShopResults::on_fish_bought(const Record& fish_data) {
  GameState* state = scene_.game_state();
  FishSelectPopup* shop = scene_.fish_shop();
  if (state == nullptr) return;
  const int64_t slot_id = scene_.current_slot_id();
  Record slot = scene_.current_slot_data();
  // The shop checked the count it was given; a fry born meanwhile may have filled the place.
  // Such a fish is not added, and the coins it cost go back.
  if (!GameState::is_place_id(slot_id) ||
      !AquariumSceneRules::has_room_for_bought_fish(slot, scene_.current_aquarium_type())) {
    // The balance is redrawn only when the shop confirms the refund. The slot has not been touched
    // at this point, so nothing needs undoing.
    if (shop != nullptr && shop->refund_fish(fish_data)) {
      log::info("AquariumScene", "the place is full: the bought fish was not added and its price went back");
      scene_.hot_zone().refresh_top_bar_balance();
    }
    return;
  }
  const RuleContext ctx = scene_.rule_context();
  // The record is normalized and given its runtime fields before it joins the slot, so the code
  // below and later readers get a complete fish.
  Record fish = FishFactory::normalize_fish_dict(fish_data, ctx);
  AquariumFishRuntime::ensure_fish_runtime_fields(fish, false, ctx);
  // A position sent by the shop is kept. Otherwise x is drawn before y in separate statements;
  // swapping them would place the fish elsewhere for the same generator state.
  if (!fish.contains("position_norm")) {
    const double x = ctx.random.randf();
    const double y = ctx.random.randf();
    rec::set_vector2(fish, "position_norm", {x, y});
  }
  // A slot without a hunger value starts at 100, and a fish entry that is missing or not an array
  // is replaced by an empty list, so the append below has an array to work on.
  if (!slot.contains("hunger_value")) slot["hunger_value"] = 100.0;
  if (!slot.contains("fish") || !slot["fish"].is_array()) slot["fish"] = Record::array();
  slot["fish"].push_back(fish);
  // The slot must be stored before the unlock checks, which run on the game state and would
  // otherwise not see the new fish.
  state->set_slot_data(slot_id, slot, true);
  // A fish without a species id counts as the default species in this comparison.
  if (rec::get_string(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID) == FishFactory::SPOON_TAIL_SPECIES_ID) {
    state->start_fish_03_mosquito_tail_unlock_timer(true);
  }
  const Record unlocked = state->evaluate_fish_species_unlocks(true);
  // The local slot already holds the new fish, so a place that had 3 now reports 4 and the open
  // shop can go on selling against the right count.
  if (shop != nullptr) shop->set_current_fish_count(scene_.scene_rules().get_current_fish_count(slot));
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.stories().on_purchase(true, unlocked);
}

// Checks run in order and the first failure refuses: coins, ground where the aquarium type needs
// it, availability for the type, equipment, then room. A balance equal to the price passes. With a
// capacity of 5, a place holding 4 plants passes and one holding 5 is refused.
bool ShopResults::plant_allowed(const std::string& plant_id, int64_t price) const {
  GameState* state = scene_.game_state();
  const Record slot = scene_.current_slot_data();
  const std::string type = scene_.current_aquarium_type();
  AquariumSceneRules& rules = scene_.scene_rules();
  if (state == nullptr || state->fish_coins < price) return false;
  if (rules.requires_ground_for_plants(type) && !rules.has_ground(slot)) return false;
  if (!PlantCatalog::is_available_in_aquarium(plant_id, type)) return false;
  const std::string equipment = PlantCatalog::get_required_equipment(plant_id);
  if (!equipment.empty()) {
    // The catalog decides where the equipment must stand: for some plants any place the player
    // owns will do, for others it has to be in the current slot.
    const bool present = PlantCatalog::is_required_equipment_anywhere(plant_id)
                             ? state->has_equipment_anywhere(equipment)
                             : EquipmentEffectsService::has_equipment(slot, equipment);
    if (!present) return false;
  }
  return rules.get_current_plant_count(slot) < rules.get_current_plant_capacity(type);
}

void ShopResults::on_plant_bought(const std::string& requested_id) {
  GameState* state = scene_.game_state();
  // An empty id stands for the basic bush. An id with no catalog row ends the method before
  // anything is charged.
  const std::string plant_id = requested_id.empty() ? "basic_bush" : requested_id;
  const Record* row = PlantCatalog::find_row(plant_id);
  if (state == nullptr || row == nullptr) return;
  // A negative price is raised to 0, so a bad catalog row can't add coins when the price is
  // subtracted below.
  const int64_t price = std::max<int64_t>(0, rec::get_int(*row, "price", 0));
  if (!plant_allowed(plant_id, price)) return;
  const int64_t slot_id = scene_.current_slot_id();
  const std::string type = scene_.current_aquarium_type();
  const PlantAddResult added =
      PlantSpreadService::add_plant(scene_.current_slot_data(), type, plant_id, false, false, scene_.rule_context());
  // The plant is added to a record first and paid for afterwards, so when nothing was planted no
  // coins are taken and the stored slot stays as it was.
  if (!added.changed) return;
  // The balance drops before the slot is stored, so set_slot_data already runs with the new
  // amount. A free plant skips the spending sound.
  state->fish_coins -= price;
  if (price > 0) room::play_coin_spend();
  state->set_slot_data(slot_id, added.slot_data, true);
  scene_.forget_rules_signature();
  // The views are rebuilt from the slot just stored, not from the record read before planting.
  // Only plant views and non-visual UI are refreshed, since the fish and ground haven't changed.
  scene_.visuals().refresh_plant_views(scene_.current_slot_data(), slot_id, type, scene_.plant_time_scale(), true);
  scene_.refresh_non_visual_ui();
  // A plant can be what brings the rare guest.
  scene_.stories().rare_guest().update_rare_fish_system(false);
  scene_.stories().on_purchase(true);
}

void ShopResults::on_ground_bought(const Record& ground_data) {
  // A report without a ground id is taken as no purchase, so there is no refresh and no story
  // check.
  if (rec::get_string(ground_data, "ground_id").empty()) return;
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.stories().on_purchase(true);
}

// The report's content isn't needed: the refresh reads the current state again.
void ShopResults::on_equipment_bought(const Record&) {
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.stories().on_purchase(false);
}

void ShopResults::on_room_slot_unlocked(const Record&) {
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  scene_.refresh_non_visual_ui();
  // The goals window is updated only while it is visible, and its data is rebuilt before the
  // toast, so the message appears over rows that already count the new place.
  if (AchievementsPopup* goals = scene_.goals_and_rare_guest().goals_window(); goals != nullptr && goals->is_visible()) {
    goals->update_data(scene_.stories().rewards().build_achievements_popup_data());
    goals->set_attention_enabled(scene_.stories().rewards().has_ready_achievement_rewards());
    goals->show_status_toast(room::t("room.slot.unlock.opened", "Открыто новое место под аквариум."));
  }
  // The save comes before the purchase is reported, so the unlocked place is stored before any
  // story that follows.
  scene_.save_now();
  scene_.stories().on_purchase(false);
}

void ShopResults::on_decor_bought(const Record&) {
  // Decor leaves the rules signature alone and redraws just the coin balance, plus the goals
  // window if it is on view.
  scene_.hot_zone().refresh_top_bar_balance();
  if (AchievementsPopup* goals = scene_.goals_and_rare_guest().goals_window(); goals != nullptr && goals->is_visible()) {
    goals->update_data(scene_.stories().rewards().build_achievements_popup_data());
  }
  scene_.stories().on_purchase(false);
}

}  // namespace aq
