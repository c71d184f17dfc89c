#pragma once
// The cards of the goals window: the base card every tab builds on (picture, texts column and
// a place for buttons at the right end), the goal and claimed-goal cards with their reward row,
// and the context the cards read (current place, attention goal, clock) and report through.

#include <cstdint>
#include <functional>
#include <string>

#include "base/record.hpp"

namespace aq {

class Button;
class HBox;
class Label;
class MissingLayerWarnings;
class Node;
class Panel;

struct GoalCardContext {
  static constexpr double CARD_ICON_SIZE = 72.0;
  static constexpr double COLLECTION_ICON_SIZE = 80.0;
  static constexpr double REWARD_ICON_SIZE = 28.0;

  // Makes a button with the window's look and, unless skipped, its click sound.
  std::function<Button&(Node& parent, const std::string& name, bool skip_click)> make_button;
  MissingLayerWarnings* warnings = nullptr;
  std::string attention_id;
  int64_t current_slot_id = -1;
  bool current_has_aquarium = false;
  int64_t now_unix = 0;
  std::function<void(const std::string&)> claim;
  std::function<void(const std::string&)> apply_decor;
  std::function<void(const std::string&, const std::string&)> rare_action;
};

struct BaseCard {
  Panel* card = nullptr;
  HBox* row = nullptr;
  Label* status = nullptr;
  Label* bottom = nullptr;
};

namespace goal_cards {

BaseCard add_base_card(Node& list, const Record& item, const std::string& status_text, const std::string& bottom_text,
                       bool locked, double icon_size, const GoalCardContext& context);
void add_goal_card(Node& list, const Record& item, const GoalCardContext& context);
void add_claimed_card(Node& list, const Record& item, const GoalCardContext& context);
// A column at the right end of a card for its buttons.
Node& add_button_column(const BaseCard& card);

}  // namespace goal_cards
}  // namespace aq
