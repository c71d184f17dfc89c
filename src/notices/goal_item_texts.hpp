#pragma once
// The title, description and picture placeholder of an item of the goals window, looked up by
// the item's kind: a goal, a room-place milestone, a decor item or a rare guest.

#include <string>

#include "base/record.hpp"

namespace aq::goal_texts {

enum class ItemKind { Goal, RoomMilestone, Decor, Rare };

ItemKind kind_of(const Record& item);
std::string title(const Record& item);
std::string description(const Record& item);
// The placeholder shown in place of a picture; `fallback` when the item has no text of its own.
std::string placeholder(const Record& item, const std::string& fallback);
// "goals.achievement.<id>.<part>" with a fallback, for the goal's condition and reward.
std::string goal_text(const Record& item, const std::string& part, const std::string& fallback);
// The condition text, and the reward text (empty for a reward of type "none").
std::string condition(const Record& item);
std::string reward(const Record& item);

}  // namespace aq::goal_texts
