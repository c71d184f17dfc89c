#pragma once
// The room's four places as a whole: which are open and opening the next, putting an aquarium on
// a place, upgrading it to a bigger type, and selling its residents or the whole aquarium.

#include <cstdint>
#include <string>

#include "base/record.hpp"
#include "state/operation_result.hpp"
#include "rules/rule_context.hpp"

namespace aq {

class GameState;

class RoomPlaces {
public:
  explicit RoomPlaces(GameState& state) : state_(state) {}

  bool is_room_slot_unlocked(int64_t slot_id);
  int64_t get_unlocked_room_slot_count();
  int64_t get_next_locked_room_slot_id();
  bool unlock_next_room_slot(bool save_after_set = true);
  OperationResult buy_next_room_slot(int64_t price, bool save_after_set = true);

  // Ties the first-day guide to the place when it is the first cup.
  void set_slot_aquarium(int64_t slot_id, const std::string& aquarium_id);
  OperationResult upgrade_slot_aquarium(int64_t slot_id, const std::string& target_aquarium_id, bool save_after_set = true);

  // Sale previews and sales read the growth of plants and the age of fish with this context.
  Record preview_clear_aquarium_slot(int64_t slot_id, const RuleContext& ctx);
  Record clear_aquarium_slot_residents(int64_t slot_id, const RuleContext& ctx, bool save_after_set = true);
  Record preview_sell_aquarium_slot(int64_t slot_id, const RuleContext& ctx);
  Record sell_aquarium_slot(int64_t slot_id, const RuleContext& ctx, bool save_after_set = true);

private:
  struct Income {
    int64_t fish_count = 0;
    int64_t plant_count = 0;
    int64_t dead_fish_count = 0;
    int64_t fish_income = 0;
    int64_t plant_income = 0;
  };
  Income count_income(const Record& slot, const RuleContext& ctx) const;

  GameState& state_;
};

}  // namespace aq
