#include "room/game_state_room_progress.hpp"

#include "state/achievement_service.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

RoomDecorResult result_of(const OperationResult& result) { return {result.changed(), result.message()}; }

}  // namespace

bool GameStateRoomProgress::is_room_slot_unlocked(int slot_id) const { return state_.is_room_slot_unlocked(slot_id); }

void GameStateRoomProgress::set_slot_aquarium(int slot_id, const std::string& aquarium_id) {
  state_.set_slot_aquarium(slot_id, aquarium_id);
}

Record GameStateRoomProgress::get_applied_room_decor_map() const { return state_.get_applied_room_decor_map(); }
bool GameStateRoomProgress::has_decor(const std::string& decor_id) const { return state_.has_decor(decor_id); }

bool GameStateRoomProgress::is_decor_unlocked(const std::string& decor_id) const {
  return state_.is_decor_unlocked(decor_id);
}

bool GameStateRoomProgress::is_room_decor_applied(const std::string& decor_id) const {
  return state_.is_room_decor_applied(decor_id);
}

std::string GameStateRoomProgress::get_room_decor_placement_for_item(const std::string& decor_id) const {
  return state_.get_room_decor_placement_for_item(decor_id);
}

RoomDecorResult GameStateRoomProgress::remove_room_decor_from_placement(const std::string& placement_id,
                                                                        bool save_after_set) {
  return result_of(state_.remove_room_decor_from_placement(placement_id, save_after_set));
}

RoomDecorResult GameStateRoomProgress::replace_room_decor_at(const std::string& placement_id,
                                                             const std::string& decor_id, bool save_after_set) {
  return result_of(state_.replace_room_decor_at(placement_id, decor_id, save_after_set));
}

Record GameStateRoomProgress::get_decor_item(const std::string& decor_id) const {
  return AchievementService(state_, state_.rule_context()).get_decor_item(decor_id);
}

std::vector<Record> GameStateRoomProgress::get_unlocked_decor_items_for_group(const std::string& placement_group) const {
  return AchievementService(state_, state_.rule_context()).get_unlocked_decor_items_for_group(placement_group);
}

std::vector<std::string> GameStateRoomProgress::peek_pending_fish_species_unlocks() const {
  return state_.peek_pending_fish_species_unlocks();
}

void GameStateRoomProgress::mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) {
  state_.mark_fish_species_unlock_popup_seen(species_id, save_after_mark);
}

bool GameStateRoomProgress::is_first_cycle_complete_ready() const { return state_.is_first_cycle_complete_ready(); }

void GameStateRoomProgress::mark_first_cycle_complete_seen(bool save_after_set) {
  state_.mark_first_cycle_complete_seen(save_after_set);
}

}  // namespace aq
