#pragma once
// Which fish species may be bought: the starter is always open, the spoon tail opens once the
// player has bred a fish and keeps four, and the later species open by the game state's timers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

struct SpeciesUnlockResult {
  bool changed = false;
  Record unlocked_species = Record::object();
  std::vector<std::string> new_unlocks;
  int64_t last_unlock_day_index = -1;
};

class FishSpeciesUnlockService {
public:
  static Record get_default_unlocked_species();
  static bool is_species_unlocked(std::string_view species_id, const Record& unlocked_species);
  static std::string get_locked_reason_key(std::string_view species_id);
  // slot_data maps place ids to slot records; only their fish lists are read.
  static SpeciesUnlockResult evaluate_unlocks(const Record& slot_data, const Record& claimed_achievements,
                                              const Record& unlocked_species, int64_t last_unlock_day_index,
                                              int64_t now_unix);
  // Whole UTC days since 1970-01-01.
  static int64_t day_index(int64_t unix_seconds);
};

}  // namespace aq
