// The places of the game state: reading, storing and normalizing their records.

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.hpp"
#include "state/game_state.hpp"
#include "state/save_readers.hpp"

namespace aq {

SlotRecord GameState::_make_empty_slot_data(int64_t starting_feed_stock) const {
  return SlotRecordNormalizer::make_empty(starting_feed_stock);
}

void GameState::warn_once_about_invalid_slot(int64_t slot_id) const {
  log::warn_once("GameState", "place " + std::to_string(slot_id) + " is not a room place; nothing is stored for it");
}

// Returns a live reference, and a missing place is created on first access. An invalid id gets the
// shared scratch record, emptied on each such call, so writes to it reach no place and do not show
// up in the next call.
SlotRecord& GameState::get_slot_data(int64_t slot_id) {
  if (!is_place_id(slot_id)) {
    scratch_slot_ = _make_empty_slot_data();
    return scratch_slot_;
  }
  auto [it, inserted] = slot_data.try_emplace(static_cast<int>(slot_id));
  if (inserted) it->second = _make_empty_slot_data();
  return it->second;
}

// The constant form returns a copy and creates nothing. The id is checked before it is narrowed to
// int; otherwise 4294967296 could wrap round to place 0.
Record GameState::get_slot_data(int64_t slot_id) const {
  const auto found = slot_data.find(static_cast<int>(is_place_id(slot_id) ? slot_id : -1));
  return found != slot_data.end() ? found->second : _make_empty_slot_data();
}

// Goes through the live accessor, so merely asking about a valid place without a record creates an
// empty one.
std::string GameState::get_slot_aquarium_id(int64_t slot_id) {
  return rec::get_string(get_slot_data(slot_id), "aquarium_id");
}

bool GameState::has_aquarium(int64_t slot_id) { return !get_slot_aquarium_id(slot_id).empty(); }

// Compares against the normalized list, so the id passed in must be in the form that
// normalize_equipment returns.
bool GameState::has_equipment_anywhere(const std::string& equipment_id) const {
  if (equipment_id.empty()) return false;
  return std::any_of(slot_data.begin(), slot_data.end(), [&](const auto& entry) {
    const std::vector<std::string> ids = rules_.normalize_equipment(rec::get_array(entry.second, "equipment"));
    return std::find(ids.begin(), ids.end(), equipment_id) != ids.end();
  });
}

void GameState::set_slot_data(int64_t slot_id, const SlotRecord& data, bool save_after_set) {
  if (!is_place_id(slot_id)) {
    warn_once_about_invalid_slot(slot_id);
    return;
  }
  store_normalized_slot(slot_id, _normalize_slot_data(data), save_after_set);
}

// Merges the given fields into the stored record; keys that are not given keep their values.
void GameState::set_slot_fields(int64_t slot_id, const Record& fields, bool save_after_set) {
  if (!is_place_id(slot_id)) {
    warn_once_about_invalid_slot(slot_id);
    return;
  }
  SlotRecord& live = get_slot_data(slot_id);
  // The lists are set aside while the rest is normalized, each leaving an empty list in its place.
  std::vector<std::pair<const char*, Record>> lists;
  for (const char* key : {"fish", "plants"}) {
    auto it = live.find(key);
    // A list that the caller passes in is not set aside: the new one replaces it and is normalized
    // with the rest.
    if (it == live.end() || !it->is_array() || fields.contains(key)) continue;
    lists.emplace_back(key, std::move(*it));
    *it = Record::array();
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) live[it.key()] = it.value();
  SlotRecord normalized = _normalize_slot_data(live);
  // The lists come back by move and unnormalized, so changing one small field does not rework all
  // fish and plants. This must happen before the record is stored.
  for (auto& [key, list] : lists) normalized[key] = std::move(list);
  store_normalized_slot(slot_id, std::move(normalized), save_after_set);
}

// The record, its two mirrors and the room count are all updated before the save, so the written
// data agrees with itself.
void GameState::store_normalized_slot(int64_t slot_id, SlotRecord normalized, bool save_after_set) {
  const int id = static_cast<int>(slot_id);
  slot_data[id] = std::move(normalized);
  const std::string aquarium_id = rec::get_string(slot_data[id], "aquarium_id");
  slot_states[id] = !aquarium_id.empty();
  slot_aquarium_types[id] = aquarium_id;
  _unlock_room_slot_for_existing_aquarium(slot_id, aquarium_id);
  if (save_after_set) save_now();
}

SlotRecord GameState::_normalize_slot_data(const SlotRecord& data) {
  SlotNormalizeResult result = SlotRecordNormalizer::normalize(data, rules_);
  if (result.migrated) _loaded_save_migration_changed = true;
  return std::move(result.slot);
}

Record GameState::_normalize_aquarium_decor_list(const Record& value) const {
  return SlotRecordNormalizer::normalize_aquarium_decor_list(value, rules_);
}

// The count only grows: an aquarium at place 2 needs 3 open places, so 1 becomes 3, while 4 stays
// 4. Removing an aquarium closes nothing.
void GameState::_unlock_room_slot_for_existing_aquarium(int64_t slot_id, const std::string& aquarium_id) {
  if (aquarium_id.empty()) return;
  const int64_t needed = std::clamp<int64_t>(slot_id + 1, 1, SLOT_COUNT);
  if (unlocked_room_slot_count < needed) {
    unlocked_room_slot_count = needed;
    _loaded_save_migration_changed = true;
  }
}

std::map<int, SlotRecord> GameState::_read_slot_data_dict(const Record& value) {
  std::map<int, SlotRecord> out;
  if (!value.is_object()) return out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const auto id = SaveReaders::place_id(it.key());
    if (!id || !is_place_id(*id)) continue;
    // A valid place whose value is not an object is kept as an empty record, whereas a key that
    // names no room place is dropped.
    out[static_cast<int>(*id)] = it.value().is_object() ? _normalize_slot_data(it.value()) : _make_empty_slot_data();
  }
  return out;
}

}  // namespace aq
