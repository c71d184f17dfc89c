// The management shop's room section: the next room place, its progress condition and price.

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "room/room_services.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/management_card.hpp"
#include "shops/management_rules.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

// Offers one place at a time, the entry the catalog gives for the number of places already
// unlocked. Without a game state, or when that entry has no id, the section is left out together
// with its heading, which is why the label is added only after these checks.
void EquipmentSelectPopup::add_room_section(VBox& column) {
  GameState* state = game_state();
  if (state == nullptr) return;
  const Record entry = EquipmentCatalog::get_next_room_slot_unlock(state->get_unlocked_room_slot_count());
  const std::string id = rec::get_string(entry, "id");
  if (id.empty()) return;
  const int64_t price = std::max<int64_t>(0, rec::get_int(entry, "price"));
  const bool condition_met = room_slot_condition_met(*state, rec::get_string(entry, "condition_id"));
  const bool affordable = coins() >= price;
  const bool available = condition_met && affordable;

  shop_ui::add_label(column, "RoomSection", room::t("shop.equipment.room_section", "Комната"), FontFace::SemiBold, 22,
                     shop_style::TEXT);
  auto areas = management_card::add(column, "RoomCard_" + id, management_card::upgrade_look(available),
                                    load_texture(rec::get_string(entry, "preview_texture_path")), !available, true);
  // The title follows the condition alone: a place that is merely too dear keeps the normal title
  // colour, though its card is locked.
  management_card::add_title(*areas.texts, room::t(rec::get_string(entry, "title_key"), id),
                             condition_met ? shop_style::TEXT : shop_style::MUTED);
  const std::string condition_hint = room::t(rec::get_string(entry, "condition_key"), "");
  const std::string need_price = room::tf("room.slot.unlock.need_price", {{"price", price}}, "Нужно {price}");
  std::string text = room::t(rec::get_string(entry, "desc_key"), "") + "\n" + room::t(rec::get_string(entry, "effect_key"), "");
  // The unmet condition outranks the price here and in the label and hint below. With 200 coins
  // and a price of 500 the card shows the condition until it is met, and only then that 500 is
  // needed.
  if (!available) text += "\n" + (condition_met ? need_price : condition_hint);
  management_card::add_text(*areas.texts, text);

  const std::string label = !condition_met ? condition_hint
                            : !affordable  ? need_price
                                           : room::t("room.slot.unlock.open", "Открыть место");
  const std::string hint = !condition_met ? condition_hint
                           : !affordable  ? need_price
                                          : room::tf("goals.room_slot.price", {{"price", price}}, "Цена: {price} рыбкоинов");
  Button& button = management_card::add_button(*areas.action, label, shop_style::ButtonLook::Green, available, hint);
  if (!available) return;
  button.pressed.connect(button, [this, &button, id, price] { press_room_slot(button, id, price); });
}

// The price is the one shown on the card, copied when it was built, while the game state is
// fetched afresh when the callback runs.
void EquipmentSelectPopup::press_room_slot(Button& button, const std::string& entry_id, int64_t price) {
  begin_press(button, CARD_PRESS, [this, entry_id, price] {
    GameState* state = game_state();
    if (state != nullptr) {
      const OperationResult result = state->buy_next_room_slot(price, true);
      if (result.changed()) {
        // Listeners get the operation's whole result plus two keys, the entry id under
        // equipment_id and a flag marking a room place. Keys of the same name in the result are
        // overwritten.
        Record payload = result.to_record();
        payload["equipment_id"] = entry_id;
        payload["room_slot_unlock"] = true;
        room_slot_unlocked.emit(payload);
        room::play_coin_spend();
        show_status_message(room::t("room.slot.unlock.opened", "Открыто новое место под аквариум."));
      }
    }
    // Outside the checks on purpose of order: the press is finished after a purchase, after an
    // unchanged result and without a game state alike.
    finish_press();
  });
}

}  // namespace aq
