#pragma once
// The three species whose unlock timers the developer tools finish, reset or shorten, with the
// game-state operation of each and the names their log lines and panel texts use.

#include <array>
#include <string>

namespace aq {

class GameState;

struct DeveloperSpeciesUnlock {
  const char* species_id;
  const char* log_tag;     // "DEBUG FISH 03"
  const char* log_name;    // "Mosquito Tail"
  const char* panel_name;  // "Мушкохвост"
  void (*finish)(GameState&);
  void (*reset)(GameState&);
  void (*set_short)(GameState&);
};

// Third, fourth and fifth species, in that order.
const std::array<DeveloperSpeciesUnlock, 3>& developer_species_unlocks();
// The row of `species_id`; null for an id no row holds.
const DeveloperSpeciesUnlock* developer_species_unlock(const std::string& species_id);

}  // namespace aq
