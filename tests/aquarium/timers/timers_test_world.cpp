/*
 * Starts a game with a seeded random source and gives tests a way to fill place 0, a UI layer for
 * their windows and ready-made fish records.
 */
#include "aquarium/timers/timers_test_world.hpp"

namespace aq::timers_test {

TimersWorld::TimersWorld(uint64_t seed, HeadlessRenderer renderer)
    : GameScreenHost(Translations::On, renderer), random(seed) {
  start_game(&random, &rules);
}

// The random source and the rules serve the game until the tree is shut down.
TimersWorld::~TimersWorld() { close(); }

void TimersWorld::set_place(const std::vector<Record>& fish_list, const std::vector<Record>& plants) {
  // The slot is copied, changed and put back whole. The aquarium type is written both to the slot
  // and to the state, and the two must agree.
  SlotRecord slot = state->get_slot_data(SLOT);
  slot["aquarium_id"] = "jar3l";
  slot["fish"] = Record(fish_list);
  slot["plants"] = Record(plants);
  state->set_slot_data(SLOT, slot, false);
  state->current_slot_id = SLOT;
  state->current_aquarium_type = "jar3l";
}

CanvasLayer& TimersWorld::ui() {
  // The bare screen is made on the first call; later calls return the layer of the same scene, so
  // windows added earlier stay.
  if (h.tree().current_scene() == nullptr) {
    show_empty_screen("TimersHost", "timers_host");
    h.step();
  }
  return *static_cast<Screen*>(h.tree().current_scene())->ui_layer();
}

Record fish(const std::string& uid, const std::string& sex, int64_t age_seconds, const Record& extra) {
  Record out{{"fish_uid", uid},
             {"species_id", "kotfish"},
             {"sex", sex},
             {"color_id", "kot_green"},
             {"created_unix", TimersWorld::NOW - age_seconds},
             {"born_unix", TimersWorld::NOW - age_seconds}};
  // Extra fields are copied last, so they can add to the defaults above or replace them.
  for (auto it = extra.begin(); it != extra.end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace aq::timers_test
