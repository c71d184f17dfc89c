#pragma once
// The first-day guide that leads a new player through the first goals in one room place, the
// remembered goal notices, and the check that the first cycle of the game is complete.

#include <cstdint>
#include <string>

#include "base/record.hpp"

namespace aq {

class GameState;

class FirstDayGuide {
public:
  explicit FirstDayGuide(GameState& state) : state_(state) {}

  static Record make_default_guide();
  // Field by field from the value; a claimed "buy_jar3l" completes the guide for good.
  static Record normalize_guide(const Record& value, const Record& claimed_achievements);
  static Record make_default_notice_state();
  static Record normalize_notice_state(const Record& value);

  void ensure_first_day_guide_slot(int64_t slot_id, bool save_after_set = true);
  int64_t get_first_day_guide_slot_id();
  void mark_first_day_goal_dismissed(const std::string& goal_id, bool save_after_set = true);
  bool can_show_first_day_goal(const std::string& goal_id);
  void complete_first_day_guide(bool save_after_set = true);
  bool is_first_cycle_complete_ready();
  void mark_first_cycle_complete_seen(bool save_after_set = true);

private:
  Record& normalized();
  bool place_is_set_up(int64_t slot_id);

  GameState& state_;
};

}  // namespace aq
