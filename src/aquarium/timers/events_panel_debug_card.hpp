#pragma once
// The developer card at the top of the events panel while the developer tools are on: a colour
// choice for test births and fourteen buttons that ask the aquarium screen for a test action.

#include <functional>
#include <string>

#include "engine/core/signal.hpp"

namespace aq {

class Node;

// The developer requests; the two that make a fish carry the chosen colour id ("" for random).
struct EventsPanelDebugSignals {
  Signal<const std::string&> debug_fast_pregnancy_requested;
  Signal<> debug_finish_all_pregnancies_requested;
  Signal<const std::string&> debug_spawn_test_newborn_requested;
  Signal<> debug_spawn_basic_pair_requested;
  Signal<> debug_spawn_same_rare_pair_requested;
  Signal<> debug_roll_100_births_requested;
  Signal<> debug_spawn_next_color_requested;
  Signal<> debug_finish_fish_03_unlock_requested;
  Signal<> debug_reset_fish_03_unlock_requested;
  Signal<> debug_finish_fish_04_unlock_requested;
  Signal<> debug_reset_fish_04_unlock_requested;
  Signal<> debug_finish_fish_05_unlock_requested;
  Signal<> debug_reset_fish_05_unlock_requested;
  Signal<> debug_show_first_cycle_complete_requested;
};

class EventsPanelDebugCard {
public:
  // Adds the card to `parent`. Presses emit only while `enabled` answers true; `chosen_color`
  // (the index in the colour list, 0 for random) outlives the card, so a rebuild keeps it.
  static void add(Node& parent, EventsPanelDebugSignals& signals, std::function<bool()> enabled, int& chosen_color);
};

}  // namespace aq
