#pragma once
// The visits of the rare guests: the offer clock after the trigger, the offer shown or put
// off, the stay in a room place, the leaving, and the collection the guests leave behind. A
// guest is never part of a place's fish list.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class RareGuestState {
public:
  RareGuestState(GameState& state, RuleContext ctx) : state_(state), ctx_(ctx) {}

  // Every stored entry read with its older key names; every guest of the catalog gets one.
  static Record normalize_state(const Record& value);
  static Record make_default_entry();

  Record get_rare_fish_entry(const std::string& rare_id);
  bool has_rare_fish_active(const std::string& rare_id);
  bool has_rare_fish_gone(const std::string& rare_id);
  bool has_rare_fish_story(const std::string& rare_id);
  int64_t get_rare_fish_leaves_at(const std::string& rare_id);
  std::string get_rare_fish_slot_id(const std::string& rare_id);
  bool can_offer_rare_fish(const std::string& rare_id);
  bool is_rare_fish_offer_ready(const std::string& rare_id);
  bool is_rare_fish_pending(const std::string& rare_id);
  std::string get_status(const std::string& rare_id);
  std::vector<Record> get_active_rare_fish_for_slot(int64_t slot_id);
  std::vector<Record> get_rare_fish_collection_items();

  bool start_rare_fish_offer(const std::string& rare_id, bool save_after_start = true);
  bool start_rare_fish_offer_if_trigger_met(const std::string& rare_id, bool save_after_start = true);
  void mark_rare_fish_offer_shown(const std::string& rare_id, bool save_after_mark = true);
  void decline_rare_fish_offer(const std::string& rare_id, bool save_after_decline = true);
  bool accept_rare_fish_offer(const std::string& rare_id, const std::string& slot_id, bool save_after_accept = true);
  bool place_rare_fish_in_slot(const std::string& rare_id, const std::string& slot_id, bool save_after_place = true);
  bool move_rare_fish_to_slot(const std::string& rare_id, const std::string& slot_id, bool save_after_move = true);
  bool remove_rare_fish_from_slot(const std::string& rare_id, const std::string& slot_id, bool save_after_remove = true);
  std::vector<std::string> update_rare_fish_lifecycle(int64_t now_unix, bool save_after_update = true);

  // Developer tools, only in a debug build: the offer ready at once, the stay ended now, and the
  // guest forgotten so that it can come again.
  void debug_offer_rare_fish_now(const std::string& rare_id);
  void debug_kill_rare_fish(const std::string& rare_id);
  void debug_reset_rare_fish(const std::string& rare_id);

private:
  // The stored state normalized where it is not yet (a state set from outside, an older save).
  void normalize_stored_state();
  Record& entry(const std::string& rare_id);
  bool bubble_weed_trigger_holds();
  // A place number 0..3 with an aquarium, read from its text; -1 otherwise.
  int64_t place_with_aquarium(const std::string& slot_id);

  GameState& state_;
  RuleContext ctx_;
};

}  // namespace aq
