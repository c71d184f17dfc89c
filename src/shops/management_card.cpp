/*
 * Builds the card shared by the aquarium and room sections out of shop widgets. A caller first
 * gets the card's text and action columns from add, then fills them with add_title, add_text and
 * add_button, and connects the returned button itself. Nothing here knows prices or game state:
 * the caller decides whether a card is active and passes that in.
 */
#include "shops/management_card.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "room/room_services.hpp"
#include "shops/shop_widgets.hpp"

namespace aq::management_card {

StyleBox upgrade_look(bool active) {
  return active ? shop_style::card_face(Color::from_rgba8(252, 236, 200, 235), shop_style::BORDER)
                : shop_style::card_locked(shop_style::MUTED);
}

StyleBox sale_look(bool active) {
  return active ? shop_style::card_face(Color::from_rgba8(248, 196, 140, 225), shop_style::BORDER)
                : shop_style::card_locked(shop_style::MUTED);
}

// Lays the card out as one row: picture, texts, then the action column if asked for. The returned
// pointers refer to boxes the row made, so they are for filling the card and not for deleting.
Areas add(VBox& column, const std::string& name, const StyleBox& face, std::shared_ptr<Texture> picture,
          bool greyed, bool with_action) {
  Margin& card = shop_ui::add_growing_card(column, name, face, 14);
  auto& row = card.add<HBox>("Row");
  row.set_separation(16);
  row.set_mouse_filter(MouseFilter::Ignore);
  shop_ui::add_picture_box(row, "PictureBox", std::move(picture), room::t("common.icon_placeholder", "иконка"),
                           {{120, 104}, false, shop_style::TEXT, greyed ? shop_style::GREYED : 1.0});
  Areas areas;
  areas.texts = &row.add<VBox>("Texts");
  // The texts take the width left over by the picture and the action column, which has a minimum
  // width of 240.
  areas.texts->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  areas.texts->set_alignment(BoxAlign::Center);
  areas.texts->set_separation(4);
  areas.texts->set_mouse_filter(MouseFilter::Ignore);
  // Without this branch areas.action stays null, and add_button must not be called for such a
  // card.
  if (with_action) {
    areas.action = &row.add<VBox>("Action");
    areas.action->set_custom_minimum_size({240, 0});
    areas.action->set_alignment(BoxAlign::Center);
    areas.action->set_separation(6);
    areas.action->set_mouse_filter(MouseFilter::Ignore);
  }
  return areas;
}

Label& add_title(VBox& texts, const std::string& text, Color color) {
  return shop_ui::add_label(texts, "Title", text, FontFace::SemiBold, 21, color, true);
}

Label& add_text(VBox& texts, const std::string& text) {
  return shop_ui::add_label(texts, "Text", text, FontFace::Regular, 16, shop_style::MUTED, true);
}

// A disabled button is still created, so a locked card keeps its layout and can show its reason in
// the label and hint.
Button& add_button(VBox& action, const std::string& text, shop_style::ButtonLook look, bool enabled,
                   const std::string& hint) {
  auto& button = action.add<Button>("Button", text);
  button.set_custom_minimum_size({240, 48});
  shop_style::style_button(button, look, 17);
  button.set_disabled(!enabled);
  button.set_marker("skip_button_click_sound", true);
  if (!hint.empty()) {
    shop_ui::add_label(action, "Hint", hint, FontFace::Regular, 15, shop_style::MUTED, true).set_align(HAlign::Center);
  }
  return button;
}

}  // namespace aq::management_card
