#pragma once
// The card the management shop's aquarium and room sections share: a picture box, a block of
// texts, and on the right an optional button with a hint line under it.

#include <memory>
#include <string>

#include "base/color.hpp"
#include "engine/draw/style_box.hpp"
#include "shops/shop_style.hpp"

namespace aq {

class Button;
class Label;
class Texture;
class VBox;

namespace management_card {

// Card looks of the management shop.
StyleBox upgrade_look(bool active);
StyleBox sale_look(bool active);

struct Areas {
  VBox* texts = nullptr;
  VBox* action = nullptr;  // null for a card without a button
};

Areas add(VBox& column, const std::string& name, const StyleBox& face, std::shared_ptr<Texture> picture,
          bool greyed, bool with_action);
Label& add_title(VBox& texts, const std::string& text, Color color);
Label& add_text(VBox& texts, const std::string& text);
// The card's button (marked to skip the click sound) and, when not empty, the hint under it.
Button& add_button(VBox& action, const std::string& text, shop_style::ButtonLook look, bool enabled,
                   const std::string& hint);

}  // namespace management_card
}  // namespace aq
