/*
 * Runs the equipment shop window for one aquarium slot, together with the dialog that confirms
 * selling that aquarium. Opening stores the slot id, from which build_cards fetches the data for
 * its sections. The sale dialog is built once per frame build, stays hidden until a preview is
 * passed in, and on acceptance only emits a request: the sale is not carried out here. The pending
 * preview and the dialog's visibility are cleared together whenever the window opens, refreshes or
 * closes.
 */
#include "shops/equipment_select_popup.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/spacer.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_services.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

constexpr ShopFrameConfig FRAME{"shop.equipment.title", "Выбери оборудование", EquipmentSelectPopup::Z_INDEX, 930, 14,
                                18};
// {total} is filled in by open_sale_confirmation.
constexpr const char* CONFIRM_TEXT =
    "Слот станет пустым.\nБудут проданы все рыбки, растения и сам аквариум.\nГрунт, оборудование и декор будут "
    "сняты.\nПолучишь: {total} монет.";
constexpr Vector2 CONFIRM_SIZE{620, 330};

}  // namespace

EquipmentSelectPopup::EquipmentSelectPopup() : ShopWindow("EquipmentSelectPopup", FRAME) {
  // Handed over as a callback, so confirmation_ is set when the dialog is built; the methods using
  // it check for null.
  attach_frame_part([this] { build_sale_confirmation(); });
}

void EquipmentSelectPopup::open_for_aquarium(int64_t slot_id) {
  // The slot id is set before the window opens, because build_cards reads it.
  current_slot_id_ = slot_id;
  close_sale_confirmation();
  open_window();
}

void EquipmentSelectPopup::refresh() {
  // A shown preview may no longer match the slot after a refresh, so the dialog is dropped before
  // the cards are rebuilt.
  close_sale_confirmation();
  update_coins_label();
  rebuild_cards();
}

void EquipmentSelectPopup::show_status_message(const std::string& message) {
  // Messages take the place of the window title, and an empty one brings the title back.
  if (message.empty()) {
    reset_title();
  } else {
    set_title_text(message);
  }
}

void EquipmentSelectPopup::close_popup() {
  close_sale_confirmation();
  ShopWindow::close_popup();
}

void EquipmentSelectPopup::build_cards(VBox& column) {
  GameState* state = game_state();
  // An invalid slot id or a missing game state leaves an empty record, so the sections are still
  // built.
  Record slot = Record::object();
  if (state != nullptr && GameState::is_place_id(current_slot_id_)) {
    // The cast picks the const form of get_slot_data, and the result is held in a local record.
    slot = static_cast<const GameState&>(*state).get_slot_data(current_slot_id_);
  }
  add_aquarium_section(column, slot);
  add_room_section(column);
  add_equipment_section(column, slot);
}

void EquipmentSelectPopup::build_sale_confirmation() {
  pending_sale_.reset();
  auto& overlay = add<Control>("SaleConfirm");
  overlay.set_anchors_preset(AnchorPreset::FullRect);
  overlay.set_mouse_filter(MouseFilter::Ignore);
  overlay.set_visible(false);
  overlay.add<Dimmer>("Dimmer", shop_style::CONFIRM_DIMMER).set_anchors_preset(AnchorPreset::FullRect);
  auto& panel = overlay.add<Panel>("Panel", shop_style::window_panel());
  // Centred on (640, 360): half of 620x330 is 310x165, which puts the top left corner at (330,
  // 195).
  panel.set_rect({Vector2{640, 360} - CONFIRM_SIZE * 0.5, CONFIRM_SIZE});
  panel.set_mouse_filter(MouseFilter::Stop);
  auto& margin = panel.add<Margin>("Margin", 22);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& box = margin.add<VBox>("Box");
  box.set_separation(10);
  shop_ui::add_label(box, "Title", room::t("shop.equipment.confirm_title", "Продать аквариум?"), FontFace::SemiBold, 26,
                     shop_style::TEXT)
      .set_align(HAlign::Center);
  // Left empty here because the total is known only when a preview arrives. The label takes the
  // spare height, which keeps the buttons at the bottom.
  auto& text = shop_ui::add_label(box, "Text", "", FontFace::Regular, 18, shop_style::TEXT, true);
  text.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& buttons = box.add<HBox>("Buttons");
  buttons.set_separation(12);
  buttons.add<Spacer>("Gap");
  auto& cancel = buttons.add<Button>("Cancel", room::t("common.cancel", "Отмена"));
  cancel.set_custom_minimum_size({150, 48});
  shop_style::style_button(cancel, shop_style::ButtonLook::Brown, 20);
  cancel.pressed.connect(*this, [this] { close_sale_confirmation(); });
  connect_button_click_sound(cancel);
  auto& accept = buttons.add<Button>("Accept", room::t("shop.equipment.confirm_apply", "Да, продать"));
  accept.set_custom_minimum_size({170, 48});
  shop_style::style_button(accept, shop_style::ButtonLook::Orange, 20);
  accept.set_marker("skip_button_click_sound", true);
  accept.pressed.connect(*this, [this] { accept_sale(); });
  confirmation_ = &overlay;
}

// Sets the dialog's fixed texts again from the current translations. The node paths repeat the
// names given in build_sale_confirmation, so a renamed node would be skipped silently.
void EquipmentSelectPopup::after_open_texts() {
  if (confirmation_ == nullptr) return;
  if (auto* title = confirmation_->get_node_as<Label>("Panel/Margin/Box/Title")) {
    title->set_text(room::t("shop.equipment.confirm_title", "Продать аквариум?"));
  }
  if (auto* cancel = confirmation_->get_node_as<Button>("Panel/Margin/Box/Buttons/Cancel")) {
    cancel->set_text(room::t("common.cancel", "Отмена"));
  }
  if (auto* accept = confirmation_->get_node_as<Button>("Panel/Margin/Box/Buttons/Accept")) {
    accept->set_text(room::t("shop.equipment.confirm_apply", "Да, продать"));
  }
}

bool EquipmentSelectPopup::is_sale_confirmation_shown() const {
  return confirmation_ != nullptr && confirmation_->is_visible();
}

void EquipmentSelectPopup::open_sale_confirmation(const Record& preview) {
  // No dialog opens while a selection is in progress.
  if (is_selection_locked() || confirmation_ == nullptr) return;
  pending_sale_ = preview;
  if (auto* text = confirmation_->get_node_as<Label>("Panel/Margin/Box/Text")) {
    // A negative or missing income is shown as 0, while the stored preview keeps its original
    // value.
    const Record values{{"total", std::max<int64_t>(0, rec::get_int(preview, "total_income"))}};
    text->set_text(room::tf("shop.equipment.confirm_text", values, CONFIRM_TEXT));
  }
  confirmation_->set_visible(true);
}

void EquipmentSelectPopup::close_sale_confirmation() {
  pending_sale_.reset();
  if (confirmation_ != nullptr) confirmation_->set_visible(false);
}

void EquipmentSelectPopup::accept_sale() {
  // When locked, the dialog stays open and the pending sale is kept.
  if (is_selection_locked()) return;
  // Closing first clears pending_sale_, so listeners to the signal cannot read the preview from
  // it; current_slot_id_ is left as it was.
  close_sale_confirmation();
  aquarium_slot_sell_requested.emit();
}

}  // namespace aq
