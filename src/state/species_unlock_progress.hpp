#pragma once
// The game state's side of opening fish species: the open-species map, the three real-time
// unlock timers of the later species, the queue of species whose notice is still due and the
// calendar days of play.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class SpeciesUnlockProgress {
public:
  SpeciesUnlockProgress(GameState& state, RuleContext ctx) : state_(state), ctx_(ctx) {}

  bool is_fish_species_unlocked(const std::string& species_id) const;
  std::string get_fish_species_locked_reason_key(const std::string& species_id) const;

  // The timers of "fish_03_mosquito_tail", "fish_04_puddle_pancake" and "fish_05_bubble_loach".
  bool start_unlock_timer(const std::string& species_id, bool save_after_start = true);
  bool update_unlock_timer(const std::string& species_id, bool save_after_update = true);
  Record get_unlock_status(const std::string& species_id);
  // Whether the timer's prerequisite is open and its start conditions hold now.
  bool can_start_unlock_timer(const std::string& species_id) const;

  // Runs the unlock rule and every timer; returns the species the rule opened now.
  std::vector<std::string> evaluate_fish_species_unlocks(bool save_after_eval = true);
  std::vector<std::string> peek_pending_fish_species_unlocks() const;
  void mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark = true);
  std::vector<std::string> consume_pending_fish_species_unlocks();

  void update_progression_day_from_real_time(bool save_after_set = true);
  int64_t get_progression_day_index();
  bool is_progression_day_unlocked(int64_t day_index);

  bool has_any_fish_species_in_slots(const std::string& species_id) const;
  bool has_adult_fish_species_in_slots(const std::string& species_id) const;
  bool has_any_plant_in_slots() const;

private:
  bool run_timer_pass();
  void queue(const std::string& species_id);
  void normalize_record();
  // The progression record, normalized, for a species with a timer that is still closed; none
  // for a species without a timer, or one already open (whose flag is then set).
  Record* closed_timer_record(const std::string& species_id);
  Record slot_map() const;

  GameState& state_;
  RuleContext ctx_;
};

}  // namespace aq
