#include "room/game_state_room_progress.hpp"

#include <algorithm>
#include <map>

#include "state/game_state.hpp"

namespace aq {

namespace {

const std::map<std::string, std::vector<std::string>>& placements_table() {
  static const std::map<std::string, std::vector<std::string>> table = {
      {"room_posters", {"room_poster_shop_upper_left", "room_poster_left", "room_poster_right"}},
      {"room_plants", {"room_shelf_plant_left"}},
      {"room_static", {"room_shelf_feed_note"}},
  };
  return table;
}

RoomDecorResult refused(const char* message) { return {false, message}; }

}  // namespace

bool GameStateRoomProgress::is_room_slot_unlocked(int slot_id) const {
  if (slot_id < 0) return false;
  if (slot_id == 0) return true;
  const int64_t opened = std::clamp<int64_t>(state_.unlocked_room_slot_count, 1, SLOT_COUNT);
  return slot_id < opened;
}

void GameStateRoomProgress::set_slot_aquarium(int slot_id, const std::string& aquarium_id) {
  if (!is_room_slot_unlocked(slot_id)) return;
  SlotRecord slot = state_.get_slot_data(slot_id);
  slot["opened"] = true;
  slot["aquarium_id"] = aquarium_id;
  state_.set_slot_data(slot_id, slot, false);
  state_.unlocked_room_slot_count = std::max<int64_t>(state_.unlocked_room_slot_count, slot_id + 1);
  state_.current_slot_id = slot_id;
  state_.current_aquarium_type = aquarium_id;
  Record& guide = state_.first_day_guide;
  if (aquarium_id == "cup" && guide.is_object() && rec::get_int(guide, "slot_id", -1) < 0) guide["slot_id"] = slot_id;
  state_.save_now();
}

Record GameStateRoomProgress::get_applied_room_decor_map() const {
  Record out = Record::object();
  if (!state_.applied_room_decor.is_object()) return out;
  for (auto it = state_.applied_room_decor.begin(); it != state_.applied_room_decor.end(); ++it) {
    if (it.value().is_string() && !it.value().get_ref<const std::string&>().empty()) out[it.key()] = it.value();
  }
  return out;
}

bool GameStateRoomProgress::is_decor_unlocked(const std::string& decor_id) const {
  return !decor_id.empty() && state_.unlocked_decor.is_object() && rec::get_bool(state_.unlocked_decor, decor_id);
}

bool GameStateRoomProgress::is_room_decor_applied(const std::string& decor_id) const {
  return !get_room_decor_placement_for_item(decor_id).empty();
}

std::string GameStateRoomProgress::get_room_decor_placement_for_item(const std::string& decor_id) const {
  if (decor_id.empty()) return "";
  const Record map = get_applied_room_decor_map();
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it.value() == decor_id) return it.key();
  }
  return "";
}

RoomDecorResult GameStateRoomProgress::remove_room_decor_from_placement(const std::string& placement_id,
                                                                        bool save_after_set) {
  const Record map = get_applied_room_decor_map();
  if (placement_id.empty() || !map.contains(placement_id)) return refused("В этом месте ничего не висит.");
  state_.applied_room_decor.erase(placement_id);
  if (save_after_set) state_.save_now();
  return {true, "Постер снят."};
}

RoomDecorResult GameStateRoomProgress::replace_room_decor_at(const std::string& placement_id,
                                                             const std::string& decor_id, bool save_after_set) {
  if (decor_id.empty()) return refused("Декор не выбран.");
  if (!is_decor_unlocked(decor_id)) return refused("Декор ещё не открыт.");
  const Record item = get_decor_item(decor_id);
  if (item.empty()) return refused("Декор не найден.");
  const std::string group = rec::get_string(item, "placement_group");
  if (rec::get_string(item, "target_scene", "room") != "room") return refused("Этот декор нельзя применить в комнате.");
  if (group.empty()) return refused("Для декора не задана группа размещения.");
  const std::string where = get_room_decor_placement_for_item(decor_id);
  if (!where.empty() && where != placement_id) return refused("Этот плакат уже висит в другом месте.");
  const auto places = placements_of_group(group);
  if (std::find(places.begin(), places.end(), placement_id) == places.end()) {
    return refused("Это место не подходит для декора.");
  }
  if (!state_.applied_room_decor.is_object()) state_.applied_room_decor = Record::object();
  const std::string old_id = rec::get_string(state_.applied_room_decor, placement_id);
  state_.applied_room_decor[placement_id] = decor_id;
  if (save_after_set) state_.save_now();
  const bool replaced = !old_id.empty() && old_id != decor_id;
  return {true, replaced ? "Плакат заменён." : "Постер повешен."};
}

Record GameStateRoomProgress::get_decor_item(const std::string& decor_id) const {
  if (decor_id.empty()) return Record::object();
  return state_.rules().get_decor_item(decor_id);
}

std::vector<Record> GameStateRoomProgress::get_unlocked_decor_items_for_group(const std::string& placement_group) const {
  std::vector<Record> out;
  if (placement_group.empty() || !state_.unlocked_decor.is_object()) return out;
  for (auto it = state_.unlocked_decor.begin(); it != state_.unlocked_decor.end(); ++it) {
    if (!rec::as_bool(it.value()).value_or(false)) continue;
    Record item = get_decor_item(it.key());
    if (item.empty()) item = stand_in_poster(it.key());
    if (rec::get_string(item, "placement_group") != placement_group) continue;
    const std::string placement = get_room_decor_placement_for_item(it.key());
    item["is_applied"] = !placement.empty();
    item["applied_placement_id"] = placement;
    out.push_back(std::move(item));
  }
  return out;
}

std::vector<std::string> GameStateRoomProgress::peek_pending_fish_species_unlocks() const {
  return state_.pending_fish_species_unlocks;
}

void GameStateRoomProgress::mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) {
  auto& pending = state_.pending_fish_species_unlocks;
  const auto it = std::find(pending.begin(), pending.end(), species_id);
  if (species_id.empty() || it == pending.end()) return;
  pending.erase(it);
  if (save_after_mark) state_.save_now();
}

bool GameStateRoomProgress::is_first_cycle_complete_ready() const {
  // The full first-cycle test needs the goal and decor catalogs; until they are in the game
  // state, only a page already seen is known for sure.
  return false;
}

void GameStateRoomProgress::mark_first_cycle_complete_seen(bool save_after_set) {
  state_.first_cycle_complete_seen = true;
  if (save_after_set) state_.save_now();
}

std::vector<std::string> GameStateRoomProgress::placements_of_group(const std::string& placement_group) {
  const auto it = placements_table().find(placement_group);
  return it != placements_table().end() ? it->second : std::vector<std::string>{};
}

Record GameStateRoomProgress::stand_in_poster(const std::string& decor_id) {
  return {{"id", decor_id},
          {"title", "Открытый декор"},
          {"description", "Комнатный декор. Пока хранится в коллекции."},
          {"placement_group", "room_posters"},
          {"target_scene", "room"},
          {"icon_path", "assets/decor/room/icons/" + decor_id + "_icon.png"},
          {"full_path", "assets/decor/room/" + decor_id + ".png"},
          {"placeholder_text", "арт позже"}};
}

}  // namespace aq
