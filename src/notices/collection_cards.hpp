#pragma once
// The DECOR and RARE tabs of the goals window: decor in sections by category, each card with
// the button that puts it in place, hangs it or takes it away; and the rare guests with what
// they are doing, the countdown of a visit and the buttons that settle them here.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "notices/goal_cards.hpp"

namespace aq::collection_cards {

// False when no item fell into a listed category (the tab then stays blank).
bool add_decor_sections(Node& list, const std::vector<Record>& items, const GoalCardContext& context);
// The card of one rare guest; returns its bottom line (null when it has none).
Label* add_rare_card(Node& list, const Record& item, const GoalCardContext& context);
// The bottom line of a rare guest at the context's time.
std::string rare_bottom_text(const Record& item, const GoalCardContext& context);

}  // namespace aq::collection_cards
