#pragma once
// Small builders of the widgets the shop cards share: labels, the framed picture box with its
// placeholder text, the coin and price row, and a card face that grows with its contents.

#include <memory>
#include <string>

#include "base/color.hpp"
#include "engine/draw/font_cache.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class Control;
class Label;
class CardButton;
class HBox;
class Margin;
class VBox;
class Node;
class Texture;
class TextureRect;

namespace shop_ui {

// A label that lets the pointer through; wrapping labels break at word boundaries.
Label& add_label(Node& parent, const std::string& name, const std::string& text, FontFace face, int size,
                 Color color, bool wrap = false);

struct PictureBoxLook {
  Vector2 size{120, 100};
  bool dark = false;
  Color border;
  double picture_factor = 1.0;  // colour multiplier of the picture (greyed cards)
};
// A framed box with the picture fitted inside, keeping its proportions; without a picture the
// placeholder text in the muted colour.
Control& add_picture_box(Node& parent, const std::string& name, std::shared_ptr<Texture> picture,
                         const std::string& placeholder, const PictureBoxLook& look);

// The coin icon and the price text on one row; the icon is left out when it is missing.
Control& add_price_row(Node& parent, std::shared_ptr<Texture> coin, const std::string& price, int size,
                       double coin_factor, Color text_color);

// A card that grows with its contents, which go into the returned margin.
Margin& add_growing_card(Node& parent, const std::string& name, const StyleBox& face, double padding);

// A card that is one button (marked to skip the click sound): its faces, `normal` and `hover`
// under the pointer, and its contents in the returned margin.
struct PressableCard {
  CardButton& button;
  Margin& inner;
};
PressableCard add_pressable_card(Node& parent, const std::string& name, const StyleBox& normal,
                                 const StyleBox& hover, bool enabled, double padding);

// A row or column of a card's contents, letting the pointer through to the card.
HBox& add_row(Node& parent, const std::string& name, double separation);
VBox& add_column(Node& parent, const std::string& name, double separation);

}  // namespace shop_ui
}  // namespace aq
