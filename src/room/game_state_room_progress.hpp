#pragma once
// The room's progress answers from the game state and its goal and decor service.

#include "room/room_progress.hpp"

namespace aq {

class GameState;

class GameStateRoomProgress final : public RoomProgress {
public:
  explicit GameStateRoomProgress(GameState& state) : state_(state) {}

  bool is_room_slot_unlocked(int slot_id) const override;
  void set_slot_aquarium(int slot_id, const std::string& aquarium_id) override;

  Record get_applied_room_decor_map() const override;
  bool has_decor(const std::string& decor_id) const override;
  bool is_decor_unlocked(const std::string& decor_id) const override;
  bool is_room_decor_applied(const std::string& decor_id) const override;
  std::string get_room_decor_placement_for_item(const std::string& decor_id) const override;
  RoomDecorResult remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set) override;
  RoomDecorResult replace_room_decor_at(const std::string& placement_id, const std::string& decor_id,
                                        bool save_after_set) override;

  Record get_decor_item(const std::string& decor_id) const override;
  std::vector<Record> get_unlocked_decor_items_for_group(const std::string& placement_group) const override;

  std::vector<std::string> peek_pending_fish_species_unlocks() const override;
  void mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) override;
  bool is_first_cycle_complete_ready() const override;
  void mark_first_cycle_complete_seen(bool save_after_set) override;

private:
  GameState& state_;
};

}  // namespace aq
