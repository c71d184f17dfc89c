#pragma once
// The aquarium screen's one-shot developer switches for breeding, care values, coins, the offline
// catch-up, species unlocks, the side decor and the rare guest. The frame loop polls them, also
// while paused, only when the developer tools are on; most groups also need a debug build. A
// switch ending in `_now` acts once and is set back to off. The plant time scale is the screen's
// own tuning value `debug_plant_time_scale`.

#include <cstdint>

#include "base/developer_gate.hpp"

namespace aq {

class AquariumScene;

struct SpeciesUnlockSwitches {
  bool timer_1_min_now = false;
  bool unlock_now = false;
  bool reset_now = false;
};

class DeveloperSwitches {
public:
  explicit DeveloperSwitches(AquariumScene& scene) : scene_(scene) {}

  // The game state's gate; without a game state, the build's own, whose switch is off.
  const DeveloperGate& gate() const;

  // Breeding Debug
  bool debug_breeding_tools_enabled = false;
  double debug_breeding_time_scale = 1.0;
  bool debug_force_pair_now = false;
  bool debug_force_finish_pregnancy_now = false;
  // Care Debug
  bool debug_apply_hunger_now = false;
  double debug_hunger_value = 100.0;
  bool debug_apply_water_now = false;
  double debug_water_value = 100.0;
  // Plants Debug
  bool debug_plants_tools_enabled = false;
  bool debug_spawn_basic_bush_now = false;
  bool debug_spawn_lazy_grass_now = false;
  bool debug_spawn_unsure_moss_now = false;
  bool debug_grow_unsure_moss_now = false;
  bool debug_grow_all_plants_now = false;
  bool debug_force_plant_spread_now = false;
  bool debug_print_unsure_moss_economy_now = false;
  bool debug_validate_plant_localization_now = false;
  // Money Debug
  bool debug_money_tools_enabled = false;
  bool debug_set_coins_now = false;
  int64_t debug_target_coins = 500;
  bool debug_add_coins_now = false;
  int64_t debug_add_coins_amount = 100;
  // Offline Debug
  bool debug_offline_tools_enabled = false;
  bool debug_simulate_offline_now = false;
  double debug_offline_hours = 24.0;
  // Fish Unlock Debug: the third, fourth and fifth species
  bool debug_fish_unlock_tools_enabled = false;
  SpeciesUnlockSwitches debug_fish_03, debug_fish_04, debug_fish_05;
  // Aquarium Decor Debug
  bool debug_decor_tools_enabled = false;
  bool debug_unlock_honest_moss_pot_now = false;
  bool debug_apply_honest_moss_pot_now = false;
  bool debug_remove_honest_moss_pot_now = false;
  // Rare Fish Debug
  bool debug_rare_uncle_bulb_offer_now = false;
  bool debug_rare_uncle_bulb_accept_now = false;
  bool debug_rare_uncle_bulb_kill_now = false;
  bool debug_rare_uncle_bulb_finish_visit_now = false;
  bool debug_rare_uncle_bulb_reset_now = false;

  // At set-up, in debug builds: whether the moss stage pictures and the moss pot's picture exist.
  void run_setup_checks() const;
  // Every frame, paused or not: the pollers in order, when the developer tools are on.
  void poll();
  // The live step's breeding time scale.
  double breeding_time_scale() const;

private:
  void poll_breeding();
  void poll_care();
  void poll_plants();
  void spawn_plant(const char* plant_id);
  // Moves every matching plant (all when `plant_id` is empty) to its next growth stage.
  void grow_plants(const char* plant_id);
  void poll_money();
  // Sets the coins (never below 0), saves and logs the new balance after the prefix.
  void set_coins(int64_t coins, const char* log_prefix);
  void poll_offline();
  void poll_species_unlocks();
  void poll_decor();
  void poll_rare_guest();
  void after_care_value_change();
  void forget_rare_guest(const char* rare_id);

  AquariumScene& scene_;
};

}  // namespace aq
