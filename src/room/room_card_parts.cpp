#include "room/room_card_parts.hpp"

#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/popup_style.hpp"
#include "room/room_popup_style.hpp"

namespace aq::room_card {

namespace {
Label& add_text(Node& parent, const char* name, FontFace face, int size, Color color, const std::string& text) {
  Label& label = popup_style::add_label(parent, name, face, size, color, false);
  label.set_text(text);
  return label;
}
}  // namespace

Panel& add_picture_box(Node& row, const std::string& name, Vector2 size, bool available) {
  auto& box = row.add<Panel>(name, StyleBox::flat(available ? Color{1, 1, 1, 0.24} : Color{0.2, 0.2, 0.2, 0.22}, 12));
  box.set_custom_minimum_size(size);
  box.set_v_size_flags(SIZE_SHRINK_CENTER);
  return box;
}

VBox& add_price_block(Node& row, std::shared_ptr<Texture> coin, int64_t price, const std::string& word, int amount_size,
                      bool available) {
  auto& block = row.add<VBox>("PriceBlock");
  block.set_custom_minimum_size({150, 0});
  block.set_alignment(BoxAlign::Center);
  auto& price_row = block.add<HBox>("PriceRow");
  price_row.set_alignment(BoxAlign::Center);
  price_row.set_separation(8);
  auto& coin_picture = price_row.add<TextureRect>("Coin");
  coin_picture.set_custom_minimum_size({28, 28});
  coin_picture.set_v_size_flags(SIZE_SHRINK_CENTER);
  coin_picture.set_texture(std::move(coin));
  if (!available) coin_picture.set_modulate(GREYED);
  add_text(price_row, "Price", FontFace::SemiBold, amount_size, available ? room_style::INK : room_style::MUTED,
           std::to_string(price));
  add_text(block, "PriceHint", FontFace::Regular, 16, room_style::MUTED, word).set_align(HAlign::Center);
  return block;
}

}  // namespace aq::room_card
