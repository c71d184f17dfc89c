// The management shop's aquarium section: the current aquarium, its upgrades and the sale of
// the whole place.

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "room/room_services.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/management_card.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// Both limits are looked up by aquarium type id and put into one record, whose keys must match the
// {fish} and {plants} marks in the pattern. Renaming a key here means changing the pattern under
// shop.equipment.limits as well.
std::string limits_line(const std::string& type_id) {
  const Record values{{"fish", AquariumCatalog::get_birth_fish_limit(type_id)},
                      {"plants", AquariumCatalog::get_plant_birth_limit(type_id)}};
  return room::tf("shop.equipment.limits", values, "Рыб: {fish} / растений: {plants}");
}

// The small picture wins when the record has one, and front_path is read only if mini_path is
// empty. With both empty the result is an empty path, which the callers hand to load_texture as it
// is.
std::string picture_path(const Record& type) {
  const std::string mini = rec::get_string(type, "mini_path");
  return !mini.empty() ? mini : rec::get_string(type, "front_path");
}

std::string type_title(const Record& type) { return rec::get_string(type, "title", "аквариум"); }

void add_section_label(VBox& column, const std::string& name, const std::string& text) {
  shop_ui::add_label(column, name, text, FontFace::SemiBold, 22, shop_style::TEXT);
}

// Clamps a figure before it is shown or added up, so a stored -5 reads as 0.
int64_t non_negative(const Record& record, const char* key) { return std::max<int64_t>(0, rec::get_int(record, key)); }

}  // namespace

// The order of the calls is the order of the cards down the column: section label, current
// aquarium, upgrades, sale. An id the catalog has no data for drops only the current card; the
// candidates are still asked for with that id, and the sale card is added in either case.
void EquipmentSelectPopup::add_aquarium_section(VBox& column, const Record& slot) {
  add_section_label(column, "AquariumSection", room::t("shop.equipment.aquarium_section", "Аквариум"));
  const std::string current_id = rec::get_string(slot, "aquarium_id");
  const Record current = AquariumCatalog::get_data(current_id);
  if (!current.empty()) add_current_card(column, current);
  const std::vector<Record> candidates = AquariumCatalog::get_upgrade_candidates(current_id);
  for (const Record& target : candidates) add_upgrade_card(column, current_id, target);
  // The loop above adds nothing for an empty list, so this line takes the place of the upgrade
  // cards.
  if (candidates.empty()) {
    shop_ui::add_label(column, "EmptyUpgrades",
                       room::t("shop.equipment.empty_upgrades", "Дальше пока только мечты и мокрый картон."),
                       FontFace::Regular, 17, shop_style::MUTED, true);
  }
  add_sale_card(column);
}

// Asks for a card without an action column, so areas.action is null here and only areas.texts may
// be used.
void EquipmentSelectPopup::add_current_card(VBox& column, const Record& type) {
  const std::string id = rec::get_string(type, "id");
  auto areas = management_card::add(column, "CurrentCard", shop_style::card_available(),
                                    load_texture(picture_path(type)), false, false);
  management_card::add_title(*areas.texts, room::tf("shop.equipment.current", {{"title", type_title(type)}}, "Сейчас: {title}"),
                             shop_style::TEXT);
  management_card::add_text(*areas.texts, limits_line(id) + "\n" + rec::get_string(type, "desc"));
}

// One flag, available, drives the whole card: face, greyed picture, badge and text colours, button
// label, hint and whether a press is connected. Having exactly the price is enough: with 300 coins
// a price of 300 is available, with 299 the card is locked and shows the price as needed.
void EquipmentSelectPopup::add_upgrade_card(VBox& column, const std::string& current_id, const Record& target) {
  const std::string target_id = rec::get_string(target, "id");
  // A negative catalog price becomes 0, so the comparison with the coins and the price on the
  // button use the same figure.
  const int64_t price = std::max<int64_t>(0, AquariumCatalog::get_upgrade_price(current_id, target_id));
  const bool available = coins() >= price;
  auto areas = management_card::add(column, "UpgradeCard_" + target_id, management_card::upgrade_look(available),
                                    load_texture(picture_path(target)), !available, true);
  auto& badge = areas.texts->add<Panel>(
      "Badge", StyleBox::flat(available ? Color::from_rgba8(176, 226, 160) : Color{0.6, 0.6, 0.6, 0.5}, 8)
                   .set_margins(8, 2));
  badge.set_h_size_flags(SIZE_SHRINK_CENTER);
  badge.set_mouse_filter(MouseFilter::Ignore);
  auto& badge_text = shop_ui::add_label(badge, "Text", room::t("shop.equipment.upgrade_badge", "АПГРЕЙД"), FontFace::SemiBold,
                                        14, available ? shop_style::DARK_GREEN : shop_style::MUTED);
  badge_text.set_anchors_preset(AnchorPreset::FullRect, 0);
  // The label is anchored to fill the badge, so the badge gets its size from the text explicitly:
  // the text's own width plus 16, and a height of 24. A text 70 wide gives a badge of 86 by 24.
  // The text must be set before this measurement.
  badge.set_custom_minimum_size({badge_text.minimum_size().x + 16, 24});
  badge_text.set_align(HAlign::Center, VAlign::Center);
  management_card::add_title(*areas.texts, type_title(target), available ? shop_style::TEXT : shop_style::MUTED);
  std::string text = limits_line(target_id) + "\n" + rec::get_string(target, "desc");
  if (!available) text += "\n" + room::t("common.not_enough_coins", "Не хватает монет.");
  management_card::add_text(*areas.texts, text);
  const Record values{{"price", price}};
  const std::string label = available ? room::tf("shop.equipment.upgrade_available", values, "Улучшить за {price}")
                                      : room::tf("shop.equipment.upgrade_locked", values, "Нужно {price}");
  const std::string hint = available ? room::t("shop.equipment.new_home", "Новый дом")
                                     : room::t("common.not_enough_coins.short", "Не хватает монет");
  Button& button = management_card::add_button(*areas.action, label, shop_style::ButtonLook::Green, available, hint);
  // A locked card ends here with its button disabled and no handler connected.
  if (!available) return;
  // The id is copied into the handler because target_id is a local that is gone once the card is
  // built. The button can be held by reference, since the handler runs from that button's own
  // signal.
  button.pressed.connect(button, [this, &button, target_id] { press_upgrade(button, target_id); });
}

// Buys nothing itself: once the press has run, it sends the wanted type id through
// aquarium_upgrade_requested and leaves the upgrade to the listeners. The price is not sent along.
void EquipmentSelectPopup::press_upgrade(Button& button, const std::string& target_id) {
  // A listener may rebuild the cards and destroy this button while the signal is being handled, so
  // the callback keeps a handle and not a reference.
  auto handle = button.handle<Button>();
  begin_press(button, CARD_PRESS, [this, handle, target_id] {
    aquarium_upgrade_requested.emit(target_id);
    // The lock is released after the listeners have run. Unlike the equipment and room purchases,
    // this path does not call finish_press, so it also gives the button its mouse input back
    // itself, if the button still exists.
    release_lock();
    if (Button* pressed = handle.get()) pressed->set_mouse_filter(MouseFilter::Stop);
  });
}

// Everything on the card comes from one sale preview of the open slot. Without a game state the
// preview is an empty record, the flags read as false and the card takes its locked form.
void EquipmentSelectPopup::add_sale_card(VBox& column) {
  GameState* state = game_state();
  const Record preview = state != nullptr ? state->preview_sell_aquarium_slot(current_slot_id_) : Record::object();
  // Both flags are needed: a valid preview of a slot with no aquarium still gives the "already
  // empty" card.
  const bool has_aquarium = rec::get_bool(preview, "valid") && rec::get_bool(preview, "has_aquarium");
  auto areas = management_card::add(column, "SaleCard", management_card::sale_look(has_aquarium),
                                    load_texture(COIN_ICON_PATH), !has_aquarium, true);
  management_card::add_title(*areas.texts, room::t("shop.equipment.sell_title", "Продать аквариум целиком"),
                             has_aquarium ? shop_style::TEXT : shop_style::MUTED);
  // The total is the preview's own figure and is not summed from the lines below, so the text and
  // the button label agree with each other.
  const int64_t total = non_negative(preview, "total_income");
  std::string text;
  if (has_aquarium) {
    // The residents line joins two incomes, each clamped before the sum: fish 40 and plants 10
    // show +50, while fish -5 and plants 10 show +10, not +5.
    text = room::t("shop.equipment.sell_line.empty_slot", "Слот станет пустым, как новое место с плюсиком.") + "\n" +
           room::tf("shop.equipment.sell_line.fish", {{"count", non_negative(preview, "fish_count")}}, "Рыбы: {count}") +
           "\n" +
           room::tf("shop.equipment.sell_line.plants", {{"count", non_negative(preview, "plant_count")}},
                    "Растения: {count}") +
           "\n" +
           room::tf("shop.equipment.sell_line.aquarium", {{"income", non_negative(preview, "aquarium_income")}},
                    "Аквариум: +{income}") +
           "\n" +
           room::tf("shop.equipment.sell_line.residents",
                    {{"income", non_negative(preview, "fish_income") + non_negative(preview, "plant_income")}},
                    "Жители: +{income}") +
           "\n" + room::tf("shop.equipment.sell_line.total", {{"total", total}}, "Итого: {total}") + "\n" +
           room::t("shop.equipment.sell_line.removed", "Грунт, оборудование и декор будут сняты вместе со слотом.");
  } else {
    text = room::t("shop.equipment.sell_empty", "Слот уже пустой.");
  }
  management_card::add_text(*areas.texts, text);
  const std::string label = has_aquarium
                                ? room::tf("shop.equipment.sell_button", {{"total", total}}, "Продать всё за {total}")
                                : room::t("shop.equipment.sell_button_empty", "Слот уже пустой");
  // The empty hint leaves out the label under the button.
  Button& button = management_card::add_button(*areas.action, label, shop_style::ButtonLook::Orange, has_aquarium, "");
  if (!has_aquarium) return;
  // The handler keeps a copy of the preview, so the confirmation is opened with the same figures
  // the card was built from. The sale does not happen on this press.
  button.pressed.connect(button, [this, preview] { open_sale_confirmation(preview); });
}

}  // namespace aq
