// The management shop's equipment section: one card per equipment item, judged for the place.

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "room/room_services.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "shops/card_button.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/management_rules.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// The Available case leaves the switch and meets the "buy" text at the end. There is no default
// case, so a compiler can warn when a new hint is added but not handled here.
std::string hint_text(EquipmentHint hint, const Record& item) {
  switch (hint) {
    case EquipmentHint::Already: return room::t("shop.equipment.already", "Уже стоит");
    case EquipmentHint::DoesNotFit: return room::t("shop.equipment.locked_3l_short", "Для банки от 3 л.");
    case EquipmentHint::MissingRequirement: {
      // The item may name its own text for a missing requirement; without a key the filter text is
      // used directly.
      const std::string key = rec::get_string(item, "locked_reason_key");
      return key.empty() ? std::string("Сначала нужен фильтр") : room::t(key, "Сначала нужен фильтр");
    }
    case EquipmentHint::NotEnoughCoins: return room::t("common.not_enough_coins.short", "Не хватает монет");
    case EquipmentHint::Available: break;
  }
  return room::t("shop.decor.buy", "Купить");
}

// Looks for the text from the most specific key to the least. For the id filter_small it asks for
// shop.equipment.filter_small.effect_short, with the text of shop_effect_key as the fallback, or
// of effect_key if the item has no shop_effect_key. With neither key the fallback is empty.
std::string effect_text(const Record& item) {
  const std::string id = rec::get_string(item, "id");
  std::string fallback_key = rec::get_string(item, "shop_effect_key");
  if (fallback_key.empty()) fallback_key = rec::get_string(item, "effect_key");
  const std::string fallback = fallback_key.empty() ? "" : room::t(fallback_key, "");
  return room::t("shop.equipment." + id + ".effect_short", fallback);
}

// Fixed names for the card's "hint" marker. They do not pass through room::t, so they stay the
// same whatever text the card shows.
const char* hint_name(EquipmentHint hint) {
  switch (hint) {
    case EquipmentHint::Already: return "already";
    case EquipmentHint::DoesNotFit: return "does_not_fit";
    case EquipmentHint::MissingRequirement: return "missing_requirement";
    case EquipmentHint::NotEnoughCoins: return "not_enough_coins";
    case EquipmentHint::Available: break;
  }
  return "available";
}

}  // namespace

void EquipmentSelectPopup::add_equipment_section(VBox& column, const Record& slot) {
  shop_ui::add_label(column, "EquipmentSection", room::t("shop.equipment.section", "Оборудование"), FontFace::SemiBold,
                     22, shop_style::TEXT);
  for (const Record& item : EquipmentCatalog::get_all()) add_equipment_card(column, item, slot);
}

// Here the whole card is the button, unlike the management cards with a separate one. The hint is
// worked out first, and only Available gives full colours and a connected press; the other results
// grey the card and say why.
void EquipmentSelectPopup::add_equipment_card(VBox& column, const Record& item, const Record& slot) {
  GameState* state = game_state();
  const std::string id = rec::get_string(item, "id");
  // Without a game state nothing counts as owned, so an item that needs another one is reported as
  // missing its requirement.
  const auto anywhere = [state](const std::string& equipment_id) {
    return state != nullptr && state->has_equipment_anywhere(equipment_id);
  };
  const EquipmentHint hint = equipment_card_hint(item, slot, coins(), anywhere);
  const bool available = hint == EquipmentHint::Available;
  const Color text_color = available ? shop_style::TEXT : shop_style::MUTED;
  const double greyed = available ? 1.0 : shop_style::GREYED;

  const shop_ui::PressableCard pressable_card = shop_ui::add_pressable_card(column, "EquipmentCard_" + id, shop_style::card_available(false, available),
                                                   shop_style::card_available(available, available), available, 12);
  CardButton& card = pressable_card.button;
  Margin& inner = pressable_card.inner;
  card.set_custom_minimum_size({0, 130});
  card.set_marker("hint", hint_name(hint));
  auto& row = shop_ui::add_row(inner, "Row", 16);
  shop_ui::add_picture_box(row, "PictureBox", load_texture(rec::get_string(item, "preview_texture_path")),
                           room::t("common.icon_placeholder", "иконка"), {{120, 104}, false, shop_style::TEXT, greyed});
  auto& price_block = row.add<VBox>("PriceBlock");
  price_block.set_custom_minimum_size({170, 0});
  price_block.set_alignment(BoxAlign::Center);
  price_block.set_mouse_filter(MouseFilter::Ignore);
  // Shown as at least 0, the same clamp buy_equipment applies to the catalog price.
  const int64_t price = std::max<int64_t>(0, rec::get_int(item, "price"));
  shop_ui::add_price_row(price_block, load_texture(COIN_ICON_PATH), std::to_string(price), 22, greyed, text_color);
  auto& hint_label = shop_ui::add_label(price_block, "Hint", hint_text(hint, item), FontFace::Regular, 15,
                                        shop_style::MUTED, true);
  hint_label.set_max_lines(2);
  hint_label.set_align(HAlign::Center);
  auto& texts = row.add<VBox>("Texts");
  texts.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  texts.set_alignment(BoxAlign::Center);
  texts.set_mouse_filter(MouseFilter::Ignore);
  // The item id stands in as the title when its key has no text.
  auto& title = shop_ui::add_label(texts, "Title", room::t(rec::get_string(item, "title_key"), id), FontFace::SemiBold,
                                   20, text_color, true);
  title.set_max_lines(1);
  auto& effect = shop_ui::add_label(texts, "Effect", effect_text(item), FontFace::Regular, 16, shop_style::MUTED, true);
  effect.set_max_lines(2);
  if (!available) return;
  // Both handlers copy the id, because they run after this function has returned. The purchase
  // itself waits for the callback of begin_press.
  card.pressed.connect(card, [this, &card, id] { begin_press(card, CARD_PRESS, [this, id] { buy_equipment(id); }); });
}

// Runs after the press and trusts nothing from the card: the price is read from the catalog again
// and the coins are compared again, since they may have changed since the card was built. Each way
// out calls finish_press, so a new early return must do so too.
void EquipmentSelectPopup::buy_equipment(const std::string& equipment_id) {
  GameState* state = game_state();
  const int64_t price = std::max<int64_t>(0, EquipmentCatalog::get_price(equipment_id));
  if (state == nullptr || state->fish_coins < price) {
    finish_press(false);
    return;
  }
  const OperationResult result = state->buy_equipment_for_slot(current_slot_id_, equipment_id, price, true);
  // An operation that changed nothing ends the press with no signal and no sound.
  if (!result.changed()) {
    finish_press();
    return;
  }
  equipment_bought.emit(Record{{"equipment_id", equipment_id}, {"price", price}});
  // The sound goes by the price in the operation's result, with the catalog price used if the
  // result has none. A result price of 0 stays silent.
  if (rec::get_int(result.values(), "price", price) > 0) room::play_coin_spend();
  finish_press();
}

}  // namespace aq
