#pragma once
// Parts of the picture cards in the room's lists (the aquarium choice, the care menu): the
// rounded box a picture sits in, and the price column of a coin and an amount over the word for
// it. A card the player cannot take shows them greyed.

#include <cstdint>
#include <memory>
#include <string>

#include "base/color.hpp"
#include "base/vector2.hpp"

namespace aq {

class Node;
class Panel;
class Texture;
class VBox;

namespace room_card {

// The tint of a greyed card's pictures.
inline const Color GREYED{0.55, 0.55, 0.55, 1};

// "<name>": a rounded box of `size`, centred upright in its row, light or dark as the card is.
Panel& add_picture_box(Node& row, const std::string& name, Vector2 size, bool available);

// "PriceBlock" with "PriceRow/Coin", "PriceRow/Price" and "PriceHint" (the word below).
VBox& add_price_block(Node& row, std::shared_ptr<Texture> coin, int64_t price, const std::string& word, int amount_size,
                      bool available);

}  // namespace room_card
}  // namespace aq
