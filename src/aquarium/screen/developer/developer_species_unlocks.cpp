/*
 * Holds one fixed table of species rows and a linear search over it. The table is built on the
 * first call and lasts as long as the program, so pointers to its rows stay valid.
 * DeveloperSwitches::poll_species_unlocks() pairs row i with its own switch group i, so the order
 * here must match the order there.
 */
#include "aquarium/screen/developer/developer_species_unlocks.hpp"

#include "rules/fish/fish_factory.hpp"
#include "state/game_state.hpp"

namespace aq {

const std::array<DeveloperSpeciesUnlock, 3>& developer_species_unlocks() {
  // The lambdas capture nothing, which is what lets them convert to the struct's plain function
  // pointers.
  static const std::array<DeveloperSpeciesUnlock, 3> rows = {{
      {FishFactory::MOSQUITO_TAIL_SPECIES_ID, "DEBUG FISH 03", "Mosquito Tail", "Мушкохвост",
       [](GameState& s) { s.debug_finish_fish_03_unlock_timer(true); },
       [](GameState& s) { s.debug_reset_fish_03_unlock_for_test(true); },
       [](GameState& s) { s.debug_set_fish_03_unlock_timer_short(true); }},
      {FishFactory::PUDDLE_PANCAKE_SPECIES_ID, "DEBUG FISH 04", "Puddle Pancake", "Лужеблин",
       [](GameState& s) { s.debug_finish_fish_04_puddle_pancake_unlock_timer(true); },
       [](GameState& s) { s.debug_reset_fish_04_puddle_pancake_unlock(true); },
       [](GameState& s) { s.debug_set_fish_04_unlock_timer_short(true); }},
      {FishFactory::BUBBLE_LOACH_SPECIES_ID, "DEBUG FISH 05", "Bubble Loach", "Пузыревьюн",
       [](GameState& s) { s.debug_finish_fish_05_bubble_loach_unlock_timer(true); },
       [](GameState& s) { s.debug_reset_fish_05_bubble_loach_unlock(true); },
       [](GameState& s) { s.debug_set_fish_05_unlock_timer_short(true); }},
  }};
  return rows;
}

const DeveloperSpeciesUnlock* developer_species_unlock(const std::string& species_id) {
  for (const DeveloperSpeciesUnlock& row : developer_species_unlocks()) {
    if (species_id == row.species_id) return &row;
  }
  return nullptr;
}

}  // namespace aq
