/*
 * Starts a game on an empty screen for the panel tests, and makes fish records whose birth time is
 * the given time less the age.
 */
#include "aquarium/panels/panel_test_host.hpp"

#include <cmath>

namespace aq::panels_test {

PanelHost::PanelHost() {
  start_game();
  show_empty_screen("PanelHost", "panel_host");
  h.step();
}

SlotRecord& PanelHost::place() {
  SlotRecord& slot = state->get_slot_data(0);
  if (rec::get_string(slot, "aquarium_id").empty()) slot["aquarium_id"] = "cup";
  return slot;
}

Record fish_aged(double hours, const std::string& sex, int64_t now) {
  static int serial = 0;
  // The static counter gives each call a new uid, so several fish in one place stay distinct.
  return Record{{"fish_uid", "fish_test_" + std::to_string(++serial)},
                {"species_id", "kotfish"},
                {"sex", sex},
                {"color_id", "kot_green"},
                {"created_unix", now - static_cast<int64_t>(std::llround(hours * 3600.0))},
                {"buy_price_paid", 10}};
}

}  // namespace aq::panels_test
