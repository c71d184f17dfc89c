/*
 * Declares stateless lookups by id over a table that lives in the source file. Records are
 * returned by value, so callers cannot alter the table through them. An unknown id is not an
 * error: it gives an empty record, a price of 0 and factors of 1.0, which is why has exists as a
 * separate question.
 */
#pragma once
// The equipment an aquarium can hold (two filters, a lamp, an aerator) and, in the same table, the
// purchases that open the further room places.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.hpp"

namespace aq {

class EquipmentCatalog {
public:
  // Lookups compare ids as text, so these constants must match the ids written in the table
  // exactly.
  static constexpr const char* FILTER_SMALL_ID = "filter_small";
  static constexpr const char* FILTER_SMALL_02_ID = "filter_small_02";
  static constexpr const char* LAMP_BASIC_ID = "lamp_basic";
  static constexpr const char* AERATOR_BASIC_ID = "aerator_basic";
  static constexpr const char* ROOM_SLOT_UNLOCK_02_ID = "room_slot_unlock_02";
  static constexpr const char* ROOM_SLOT_UNLOCK_03_ID = "room_slot_unlock_03";
  static constexpr const char* ROOM_SLOT_UNLOCK_04_ID = "room_slot_unlock_04";

  // Leaves out the room unlocks, which are reached through get_next_room_slot_unlock or get_data.
  static std::vector<Record> get_all();
  static Record get_next_room_slot_unlock(int64_t unlocked_room_slot_count);
  static Record get_data(std::string_view equipment_id);
  static bool has(std::string_view equipment_id);
  static bool is_room_slot_unlock(std::string_view equipment_id);
  static int64_t get_price(std::string_view equipment_id);
  static bool is_supported(std::string_view aquarium_id, std::string_view equipment_id);
  // Both factors are looked up without asking is_supported; the caller checks the fit where it
  // matters.
  static double get_water_dirty_mult(std::string_view aquarium_id, std::string_view equipment_id);
  static double get_plant_growth_time_mult(std::string_view aquarium_id, std::string_view equipment_id);
  static std::string get_title_key(std::string_view equipment_id);
  static std::string get_desc_key(std::string_view equipment_id);
  static std::string get_effect_key(std::string_view equipment_id);
  static std::string get_incompatible_reason_key(std::string_view equipment_id);
  static std::string get_locked_reason_key(std::string_view equipment_id);
  static std::string get_required_equipment_id(std::string_view equipment_id);
  static std::string get_equipment_family(std::string_view equipment_id);
  static std::string get_texture_path(std::string_view equipment_id);
  static std::string get_preview_texture_path(std::string_view equipment_id);
};

}  // namespace aq
