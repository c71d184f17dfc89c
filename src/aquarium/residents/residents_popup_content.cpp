// The list of the residents window: fish, plants and environment of the current place.

#include "aquarium/residents/resident_cards.hpp"
#include "aquarium/residents/resident_fish_entries.hpp"
#include "aquarium/residents/resident_texts.hpp"
#include "aquarium/residents/resident_timer_rows.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "engine/ui/box_container.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "rules/plants/plant_economy.hpp"
#include "state/game_state.hpp"

namespace aq {

// Old cards and their timer rows go before the place is looked up, so without a place or game
// state the list ends up empty instead of keeping cards of an earlier place. The sections are then
// appended in display order: fish, plants, environment.
void ResidentsPopup::_rebuild_content() {
  VBox* content = content_stack();
  if (content == nullptr) return;
  discard_children(*content);
  // The rows were added inside the cards just discarded, so the set drops them here before
  // add_fish_section hands it the new cards' containers.
  if (timer_rows_) timer_rows_->clear();
  GameState* state = room::game_state();
  if (current_slot_id_ < 0 || state == nullptr) return;
  const Record& slot = state->get_slot_data(current_slot_id_);
  add_fish_section(*content, slot, *state);
  add_plant_section(*content, slot, *state);
  add_environment_section(*content, slot);
  // Comes last because the buttons of the new cards exist only once the sections are built.
  connect_click_sounds();
}

// Water, satiety and the rule context are read once and used both for sorting and for every card,
// so all fish of one rebuild are judged by the same conditions.
void ResidentsPopup::add_fish_section(VBox& list, const Record& slot, GameState& state) {
  ResidentCards::add_section_title(list, "FishSection", room::t("residents.section.fish", "Рыбы"));
  const RuleContext rules = state.rule_context();
  const double water = ResidentTexts::water_of(slot);
  const double satiety = ResidentTexts::satiety_of(slot);
  const Record* fish_list = rec::find(slot, "fish");
  const std::vector<ResidentFishEntry> entries =
      ResidentFishEntries::build_sorted(fish_list != nullptr ? *fish_list : Record::array(), water, satiety, rules);
  if (entries.empty()) {
    ResidentCards::add_info_card(list, "EmptyFishCard",
                                 {room::t("residents.empty.fish.title", "Рыб пока нет"),
                                  room::t("residents.empty.fish.desc", "Купи первую рыбку в панели действий.")});
    return;
  }
  for (const ResidentFishEntry& entry : entries) {
    const std::string title =
        ResidentTexts::species_display_title(FishFactory::get_species(rec::get_string(entry.fish_data, "species_id")));
    // The position in the stored list, not in the sorted one: a fish stored at 2 but shown first
    // still sends 2 to the handlers, which take_fish looks up in the live list. It is copied
    // because the callbacks outlive the local entries.
    const int index = entry.fish_index;
    // Each card has one action. The choice reflects the moment of the rebuild; take_fish tests the
    // fish again on the press.
    auto on_action = entry.is_sellable ? std::function<void()>([this, index] { _on_sell_fish_pressed(index); })
                                       : std::function<void()>([this, index] { _on_remove_dead_fish_pressed(index); });
    Control& card = ResidentCards::add_fish_card(list, {entry, water, satiety, rules.now(), title}, on_action);
    auto* rows = card.get_node_as<Control>(ResidentCards::TIMER_ROWS_PATH);
    if (timer_rows_ && rows != nullptr) timer_rows_->add_rows(*rows, index, entry.fish_data, title);
  }
}

void ResidentsPopup::add_plant_section(VBox& list, const Record& slot, GameState& state) {
  ResidentCards::add_section_title(list, "PlantSection", room::t("residents.section.plants", "Растения"));
  const Record* plants = rec::find(slot, "plants");
  // An absent list, a value that is no list and an empty list all lead to the same placeholder
  // card.
  if (plants == nullptr || !plants->is_array() || plants->empty()) {
    ResidentCards::add_info_card(
        list, "EmptyPlantsCard",
        {room::t("residents.empty.plants.title", "Растений пока нет"),
         room::t("residents.empty.plants.desc", "Когда посадишь растения, они появятся здесь отдельными карточками.")});
    return;
  }
  const RuleContext rules = state.rule_context();
  const std::string aquarium_type = state.current_aquarium_type;
  for (size_t i = 0; i < plants->size(); ++i) {
    const Record& stored = (*plants)[i];
    // A malformed entry gets no card but still counts in i, so the index given to the later cards
    // stays their position in the stored list.
    if (!stored.is_object()) continue;
    // Growth is brought up to now in a separate record while the stored plant is only read, so
    // title, description and price all describe the same moment.
    const Record plant = AquariumPlantRuntime::update_growth_fields_with_context(stored, slot, rules, 1.0, rules.now());
    const std::string uid = rec::get_string(plant, "plant_uid", rec::get_string(stored, "plant_uid"));
    // A negative price is shown as 0, the same floor that the sale itself applies.
    const PlantCardData data{plant,
                             static_cast<int>(i),
                             PlantCatalog::get_title(rec::get_string(plant, "plant_id", PlantCatalog::BASIC_BUSH_ID)),
                             PlantEconomy::build_plant_info_text(plant, slot, aquarium_type, rules),
                             std::max<int64_t>(0, PlantEconomy::get_sell_price(plant, slot, aquarium_type, rules)),
                             !sell_locked_};
    ResidentCards::add_plant_card(list, data, [this, uid] { _on_sell_plant_pressed(uid); });
  }
}

// These four cards appear for every place, whatever it holds, and carry no action; ResidentTexts
// words each one from the slot.
void ResidentsPopup::add_environment_section(VBox& list, const Record& slot) {
  ResidentCards::add_section_title(list, "EnvironmentSection", room::t("residents.section.environment", "Среда"));
  ResidentCards::add_info_card(list, "GroundCard", ResidentTexts::ground_card(slot));
  ResidentCards::add_info_card(list, "WaterCard", ResidentTexts::water_card(slot));
  ResidentCards::add_info_card(list, "EquipmentCard", ResidentTexts::equipment_card(slot));
  ResidentCards::add_info_card(list, "HungerCard", ResidentTexts::satiety_card(slot));
}

}  // namespace aq
