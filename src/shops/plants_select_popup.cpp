/*
 * Shows the plant species as cards for one place and announces which one the player picked.
 * Opening stores the place id and runs the shared window flow, which calls build_cards to judge
 * each species afresh. A press on a buyable card goes through begin_press to request, which tests
 * the coins again, emits plant_bought and ends the press. No coins are taken and no plant is added
 * here; that is left to whoever listens to the signal.
 */
#include "shops/plants_select_popup.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "room/room_services.hpp"
#include "shops/card_button.hpp"
#include "rules/plants/plant_catalog.hpp"
#include "shops/plant_card_state.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr ShopFrameConfig FRAME{"shop.plants.title", "Выбери растение", PlantsSelectPopup::Z_INDEX, 0, 14, 0};

}  // namespace

PlantsSelectPopup::PlantsSelectPopup() : ShopWindow("PlantsSelectPopup", FRAME) {}

void PlantsSelectPopup::open_for_aquarium(int64_t slot_id) {
  // Stored before the window opens, because open_window builds the cards and they read this id.
  current_slot_id_ = slot_id;
  open_window();
}

void PlantsSelectPopup::build_cards(VBox& column) {
  GameState* state = game_state();
  PlantPlace place;
  place.coins = coins();
  if (state != nullptr) {
    // For an id that is no place, slot_data stays a default Record.
    if (GameState::is_place_id(current_slot_id_)) {
      // Reading through a const reference selects the const get_slot_data; the result is copied
      // into the place.
      place.slot_data = static_cast<const GameState&>(*state).get_slot_data(current_slot_id_);
    }
    place.aquarium_type = state->current_aquarium_type;
    // The raw state pointer is enough here, as the callback lives no longer than the local
    // `place`.
    place.equipment_anywhere = [state](const std::string& id) { return state->has_equipment_anywhere(id); };
  }
  for (const Record& species : PlantCatalog::get_all()) {
    const PlantCardState card = plant_card_state(species, place);
    add_card(column, species, card.pressable, plant_reason_text(card.reason, rec::get_string(species, "id")));
  }
}

void PlantsSelectPopup::add_card(VBox& column, const Record& species, bool pressable, const std::string& reason) {
  const std::string id = rec::get_string(species, "id");
  // A negative price is shown and requested as 0.
  const int64_t price = std::max<int64_t>(0, rec::get_int(species, "price"));
  // Passing `pressable` as the hover flag as well gives a locked card the same face with and
  // without the pointer.
  const shop_ui::PressableCard pressable_card = shop_ui::add_pressable_card(column, "Card_" + id, shop_style::card_available(false, pressable),
                                                   shop_style::card_available(pressable, pressable), pressable, 14);
  CardButton& card = pressable_card.button;
  Margin& inner = pressable_card.inner;
  card.set_custom_minimum_size({0, 140});
  auto& row = shop_ui::add_row(inner, "Row", 16);
  const double greyed = pressable ? 1.0 : shop_style::GREYED;
  shop_ui::add_picture_box(row, "PictureBox", load_texture(PlantCatalog::get_preview_texture_path(id)),
                           room::t("common.preview_placeholder", "preview"),
                           {{120, 118}, !pressable, shop_style::TEXT, greyed});
  auto& price_block = row.add<VBox>("PriceBlock");
  price_block.set_custom_minimum_size({130, 0});
  price_block.set_alignment(BoxAlign::Center);
  // The blocks inside the card ignore the pointer, so that a press anywhere reaches the button
  // beneath them.
  price_block.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_price_row(price_block, load_texture(COIN_ICON_PATH), std::to_string(price), 22, greyed,
                         pressable ? shop_style::TEXT : shop_style::MUTED);
  shop_ui::add_label(price_block, "UnderPrice", room::t("common.fishcoins", "рыбкоинов"), FontFace::Regular, 16,
                     shop_style::MUTED);
  // The title, the description and the reason read as one text, the title in the shops' title
  // weight.
  auto& description = row.add<VBox>("Description");
  description.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  description.set_v_size_flags(SIZE_SHRINK_CENTER);
  description.set_separation(0);
  description.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_label(description, "Title", rec::get_string(species, "title"), FontFace::SemiBold, 21, shop_style::TEXT,
                     true);
  std::string text = rec::get_string(species, "desc");
  if (!reason.empty()) text += "\n" + reason;
  shop_ui::add_label(description, "Text", text, FontFace::Regular, 17, shop_style::TEXT, true);
  // Set for a buyable card too, where the reason is empty.
  card.set_marker("reason", reason);
  if (!pressable) return;
  // The id and price are captured by value, since the action runs after the squash, when this call
  // and possibly the card are gone.
  card.pressed.connect(card, [this, &card, id, price] { begin_press(card, CARD_PRESS, [this, id, price] { request(id, price); }); });
}

void PlantsSelectPopup::request(const std::string& plant_id, int64_t price) {
  // The balance may have dropped since the card was built. The refusal still ends the press, which
  // frees the lock and judges the cards again.
  if (coins() < price) {
    finish_press(false);
    return;
  }
  // Emitted before finish_press, so that the coins line and the rebuilt cards can show what the
  // listeners changed.
  plant_bought.emit(plant_id);
  finish_press();
}

}  // namespace aq
