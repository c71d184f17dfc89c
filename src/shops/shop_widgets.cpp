/*
 * Assembles the pieces of a shop card under a given parent and returns references to them for
 * further adjusting. The rows, columns, boxes and margins made here ignore the pointer, so that it
 * passes to the card or list behind them. The two card builders differ in that: add_growing_card
 * makes a passive panel that sizes itself, while add_pressable_card makes a button that takes the
 * presses. Missing textures are expected and handled in the builders.
 */
#include "shops/shop_widgets.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/fitted_panel.hpp"
#include "platform/popup_style.hpp"
#include "shops/card_button.hpp"
#include "shops/shop_style.hpp"

namespace aq::shop_ui {

Label& add_label(Node& parent, const std::string& name, const std::string& text, FontFace face, int size,
                 Color color, bool wrap) {
  Label& label = popup_style::add_label(parent, name, face, size, color, wrap);
  label.set_text(text);
  return label;
}

Control& add_picture_box(Node& parent, const std::string& name, std::shared_ptr<Texture> picture,
                         const std::string& placeholder, const PictureBoxLook& look) {
  auto& box = parent.add<Panel>(name, shop_style::picture_box(look.dark, look.border));
  // The size is a minimum, and the shrink flags below keep a taller or wider row from stretching
  // the box.
  box.set_custom_minimum_size(look.size);
  box.set_h_size_flags(SIZE_SHRINK_CENTER);
  box.set_v_size_flags(SIZE_SHRINK_CENTER);
  box.set_mouse_filter(MouseFilter::Ignore);
  // Keeps a long placeholder text from being drawn outside the frame.
  box.set_clip_contents(true);
  // A null texture selects the placeholder; only one of the two children is ever made.
  if (picture) {
    auto& image = box.add<TextureRect>("Picture");
    image.set_anchors_preset(AnchorPreset::FullRect, 6);
    image.set_texture(std::move(picture));
    // The factor darkens the picture through its colour multiplier and leaves its opacity alone.
    image.set_modulate(shop_style::scaled({1, 1, 1, 1}, look.picture_factor));
  } else {
    auto& text = add_label(box, "Placeholder", placeholder, FontFace::Regular, 16, shop_style::MUTED, true);
    text.set_anchors_preset(AnchorPreset::FullRect, 6);
    text.set_align(HAlign::Center, VAlign::Center);
  }
  return box;
}

Control& add_price_row(Node& parent, std::shared_ptr<Texture> coin, const std::string& price, int size,
                       double coin_factor, Color text_color) {
  auto& row = parent.add<HBox>("PriceRow");
  row.set_separation(6);
  row.set_alignment(BoxAlign::Center);
  row.set_mouse_filter(MouseFilter::Ignore);
  if (coin) {
    auto& icon = row.add<TextureRect>("Coin");
    // The icon is a square 4 units larger than the font size: a price at size 22 gets a 26 by 26
    // coin.
    icon.set_custom_minimum_size({size + 4.0, size + 4.0});
    icon.set_v_size_flags(SIZE_SHRINK_CENTER);
    icon.set_texture(std::move(coin));
    icon.set_modulate(shop_style::scaled({1, 1, 1, 1}, coin_factor));
  }
  // Centred vertically like the coin, so that the two line up.
  add_label(row, "Price", price, FontFace::SemiBold, size, text_color).set_v_size_flags(SIZE_SHRINK_CENTER);
  return row;
}

Margin& add_growing_card(Node& parent, const std::string& name, const StyleBox& face, double padding) {
  auto& card = parent.add<FittedPanel>(name, face);
  card.set_mouse_filter(MouseFilter::Ignore);
  // Contents belong in this margin, not in the panel, or they lose the padding.
  auto& inner = card.add<Margin>("Margin", padding);
  inner.set_mouse_filter(MouseFilter::Ignore);
  return inner;
}

PressableCard add_pressable_card(Node& parent, const std::string& name, const StyleBox& normal,
                                 const StyleBox& hover, bool enabled, double padding) {
  auto& card = parent.add<CardButton>(name);
  shop_style::style_card_button(card, normal, hover);
  // A disabled card shows the `normal` face even under the pointer, as style_card_button gives
  // Disabled that face.
  card.set_disabled(!enabled);
  card.set_marker("skip_button_click_sound", true);
  auto& inner = card.add<Margin>("Margin", padding);
  // The margin is stretched over the whole button by its anchors. The button's minimum size is
  // left to the caller, as in the plant shop, which asks for a height of 140.
  inner.set_anchors_preset(AnchorPreset::FullRect);
  inner.set_mouse_filter(MouseFilter::Ignore);
  // Both references point into the tree and must not be used once the card has been discarded.
  return {card, inner};
}

HBox& add_row(Node& parent, const std::string& name, double separation) {
  auto& row = parent.add<HBox>(name);
  row.set_separation(separation);
  row.set_mouse_filter(MouseFilter::Ignore);
  return row;
}

VBox& add_column(Node& parent, const std::string& name, double separation) {
  auto& column = parent.add<VBox>(name);
  column.set_separation(separation);
  column.set_mouse_filter(MouseFilter::Ignore);
  return column;
}

}  // namespace aq::shop_ui
