#pragma once
// The fish a press of a fish button buys, and whether the aquarium it goes to has room for it.

#include <cstdint>

#include "base/record.hpp"
#include "rules/rule_context.hpp"
#include "shops/fish_shop_cards.hpp"

namespace aq {

class GameState;

// A new fish of the card's species in the button's sex and colour, dated back by the species'
// adult age so that it is adult from the first moment, with the price it was bought for.
Record build_bought_fish(const RuleContext& ctx, const FishShopCard& card, const FishShopVariant& variant);

// Whether the place's aquarium takes one more bought fish, by the test the aquarium screen
// applies before it adds one. The place's own type counts; the current type when it has none.
bool place_has_room_for_bought_fish(const GameState& state, int64_t slot_id);

}  // namespace aq
