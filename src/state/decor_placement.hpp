#pragma once
// Which decor the player owns and where each owned item stands: at one of the room's placements
// or beside one place's aquarium. Buying, backfilling goal rewards, hanging, replacing and
// taking items down all go through here.

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "state/game_state.hpp"
#include "state/operation_result.hpp"

namespace aq {

class GameState;

class DecorPlacement {
public:
  explicit DecorPlacement(GameState& state) : state_(state) {}

  // The room placements of a placement group, in the order a free one is searched.
  static const std::vector<std::string>& room_placements(const std::string& placement_group);

  bool is_decor_unlocked(const std::string& decor_id) const;
  bool has_decor(const std::string& decor_id) const { return is_decor_unlocked(decor_id); }
  bool can_buy_decor(const std::string& decor_id) const;
  bool buy_decor(const std::string& decor_id);
  bool backfill_claimed_decor_rewards(bool save_after_set = false);

  bool is_room_decor_applied(const std::string& decor_id) const;
  std::string get_room_decor_at(const std::string& placement_id) const;
  std::string get_room_decor_placement_for_item(const std::string& decor_id) const;
  Record get_applied_room_decor_map() const { return state_.applied_room_decor; }
  OperationResult apply_room_decor_to_placement(const std::string& decor_id, const std::string& placement_id = "",
                                       bool save_after_set = true);
  OperationResult replace_room_decor_at(const std::string& placement_id, const std::string& decor_id, bool save_after_set = true);
  OperationResult remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set = true);
  void set_room_decor_applied(const std::string& decor_id, bool applied, bool save_after_set = true);

  bool is_aquarium_decor_applied_to_slot(int64_t slot_id, const std::string& decor_id);
  std::string get_aquarium_decor_placement_for_slot(int64_t slot_id, const std::string& decor_id);
  int64_t get_decor_applied_slot_id(const std::string& decor_id);
  bool is_decor_applied_anywhere(const std::string& decor_id);
  OperationResult apply_aquarium_decor_to_slot(int64_t slot_id, const std::string& decor_id, const std::string& placement_id = "",
                                      bool save_after_set = true);
  OperationResult remove_aquarium_decor_from_slot(int64_t slot_id, const std::string& decor_id, bool save_after_set = true);

private:
  // The first free placement of the item's room group, or what the automatic choice takes.
  std::string automatic_room_placement(const Record& item, std::string& refusal) const;
  const Record* aquarium_entry(int64_t slot_id, const std::string& decor_id);

  GameState& state_;
};

}  // namespace aq
