/*
 * Keeps a fixed table of purchasable records and answers questions about them by id. Aquarium
 * equipment comes first and the room place purchases follow, both reached through the same lookup.
 * Most readers go through row_or_empty, so an unknown id behaves like a record without keys and
 * yields defaults instead of a failure; callers that must tell the difference ask has. Effect
 * factors are stored per aquarium, and a missing one reads as 1.0, meaning no effect.
 */
#include "rules/equipment/equipment_catalog.hpp"

#include <algorithm>

namespace aq {

namespace {

// The table as written; each entry carries only the keys it needs.
const std::vector<Record>& table() {
  // Built on the first call and kept until the program ends, so the pointers and references that
  // the lookups below hand out stay valid.
  static const std::vector<Record> records = [] {
    const char* CUP_INCOMPATIBLE = "shop.equipment.filter_small.incompatible_cup";
    auto item = [](const std::string& id) {
      Record r = Record::object();
      r["id"] = id;
      return r;
    };
    // Text keys follow from the id: lamp_basic gets shop.equipment.lamp_basic.title and the
    // matching .desc.
    auto texts = [](Record& r, const std::string& id) {
      r["title_key"] = "shop.equipment." + id + ".title";
      r["desc_key"] = "shop.equipment." + id + ".desc";
    };
    // Folder and file share the id, as in assets/equipment/lamp_basic/lamp_basic.png, and the
    // preview uses the same picture.
    auto pictures = [](Record& r, const std::string& id) {
      const std::string path = "assets/equipment/" + id + "/" + id + ".png";
      r["texture_path"] = path;
      r["preview_texture_path"] = path;
    };
    std::vector<Record> out;

    Record filter = item("filter_small");
    filter["type"] = "filter";
    filter["price"] = 95;
    filter["supported_aquariums"] = {"jar3l"};
    filter["water_dirty_mult_by_aquarium"] = {{"jar3l", 0.75}};
    texts(filter, "filter_small");
    // The 25 in this key mirrors the factor 0.75 above, just as 35 goes with 0.65 and 20 with the
    // lamp's 0.8; a changed factor needs a matching text.
    filter["effect_key"] = "equipment.info.effect_water_slow_25";
    filter["incompatible_reason_key"] = CUP_INCOMPATIBLE;
    pictures(filter, "filter_small");
    out.push_back(filter);

    Record filter2 = item("filter_small_02");
    filter2["type"] = "filter";
    // The family is spelled out here, while filter_small reaches the same one through its type in
    // get_equipment_family.
    filter2["equipment_family"] = "water_filter";
    filter2["upgrade_from"] = "filter_small";
    filter2["required_equipment_id"] = "filter_small";
    filter2["price"] = 1600;
    filter2["supported_aquariums"] = {"jar3l"};
    filter2["water_dirty_mult_by_aquarium"] = {{"jar3l", 0.65}};
    texts(filter2, "filter_small_02");
    filter2["effect_key"] = "equipment.info.effect_water_slow_35";
    filter2["shop_effect_key"] = "shop.equipment.filter_small_02.effect";
    filter2["locked_reason_key"] = "shop.equipment.filter_small_02.locked_need_filter";
    filter2["incompatible_reason_key"] = CUP_INCOMPATIBLE;
    pictures(filter2, "filter_small_02");
    out.push_back(filter2);

    Record lamp = item("lamp_basic");
    lamp["type"] = "lamp";
    lamp["price"] = 150;
    lamp["supported_aquariums"] = {"jar3l"};
    lamp["plant_growth_time_mult_by_aquarium"] = {{"jar3l", 0.8}};
    texts(lamp, "lamp_basic");
    lamp["effect_key"] = "equipment.effect.plant_growth_20";
    lamp["incompatible_reason_key"] = "shop.equipment.lamp_basic.incompatible_cup";
    pictures(lamp, "lamp_basic");
    out.push_back(lamp);

    // The aerator has no factor map, so both multiplier lookups give 1.0 for it.
    Record aerator = item("aerator_basic");
    aerator["type"] = "equipment";
    aerator["category"] = "equipment";
    aerator["price"] = 220;
    aerator["supported_aquariums"] = {"jar3l"};
    texts(aerator, "aerator_basic");
    aerator["effect_key"] = "";
    aerator["incompatible_reason_key"] = CUP_INCOMPATIBLE;
    pictures(aerator, "aerator_basic");
    out.push_back(aerator);

    struct RoomUnlock {
      const char* id;
      int slot_id;
      int price;
      const char* condition_id;
      const char* condition_key;
    };
    // The slot_id is one below the number in the id: room_slot_unlock_02 opens slot 1.
    const RoomUnlock unlocks[] = {
        {"room_slot_unlock_02", 1, 200, "first_sale", "room.slot.unlock.need_first_sale"},
        {"room_slot_unlock_03", 2, 700, "buy_jar3l", "room.slot.unlock.need_jar3l"},
        {"room_slot_unlock_04", 3, 1800, "first_filter_installed", "room.slot.unlock.need_first_filter"},
    };
    for (const RoomUnlock& unlock : unlocks) {
      // These rows carry no supported_aquariums, which makes is_supported false for them in any
      // aquarium.
      Record r = item(unlock.id);
      r["type"] = "room_upgrade";
      r["category"] = "room_slot_unlock";
      r["slot_id"] = unlock.slot_id;
      r["price"] = unlock.price;
      r["condition_id"] = unlock.condition_id;
      r["condition_key"] = unlock.condition_key;
      texts(r, unlock.id);
      r["effect_key"] = "shop.equipment." + std::string(unlock.id) + ".effect_short";
      pictures(r, unlock.id);
      out.push_back(r);
    }
    return out;
  }();
  return records;
}

// get_all cuts the table at this count, so aquarium items must stay ahead of the room unlocks, and
// adding one there means raising the number.
constexpr size_t AQUARIUM_ITEM_COUNT = 4;

// Scans the rows in order and returns null for an unknown id. It relies on each row having a text
// id, which item sets.
const Record* find(std::string_view equipment_id) {
  for (const Record& row : table()) {
    if (row["id"].get_ref<const std::string&>() == equipment_id) return &row;
  }
  return nullptr;
}

// The empty record is static because a reference to it is returned; a local one would be gone by
// the time the caller reads it.
const Record& row_or_empty(std::string_view equipment_id) {
  static const Record EMPTY = Record::object();
  const Record* row = find(equipment_id);
  return row != nullptr ? *row : EMPTY;
}

std::string text_of(std::string_view equipment_id, const char* key) {
  return rec::get_string(row_or_empty(equipment_id), key);
}

// Neither a missing map nor a missing aquarium is an error: the lamp's water factor and a filter's
// factor outside jar3l both come out as 1.0.
double per_aquarium_mult(std::string_view aquarium_id, std::string_view equipment_id, const char* map_key) {
  const Record* map = rec::find(row_or_empty(equipment_id), map_key);
  if (map == nullptr) return 1.0;
  return rec::get_real(*map, aquarium_id, 1.0);
}

}  // namespace

std::vector<Record> EquipmentCatalog::get_all() {
  // The rows are copied, so a caller may change the result without touching the table.
  return {table().begin(), table().begin() + AQUARIUM_ITEM_COUNT};
}

// A count of 1 gives room_slot_unlock_02, and 3 gives room_slot_unlock_04. Outside 1 to 3 the
// result is an empty object, which also keeps the array index in range.
Record EquipmentCatalog::get_next_room_slot_unlock(int64_t unlocked_room_slot_count) {
  static const char* const NEXT[] = {ROOM_SLOT_UNLOCK_02_ID, ROOM_SLOT_UNLOCK_03_ID, ROOM_SLOT_UNLOCK_04_ID};
  if (unlocked_room_slot_count < 1 || unlocked_room_slot_count > 3) return Record::object();
  return get_data(NEXT[unlocked_room_slot_count - 1]);
}

// Returns a copy, which is an empty object when the id is unknown.
Record EquipmentCatalog::get_data(std::string_view equipment_id) { return row_or_empty(equipment_id); }

bool EquipmentCatalog::has(std::string_view equipment_id) { return find(equipment_id) != nullptr; }

bool EquipmentCatalog::is_room_slot_unlock(std::string_view equipment_id) {
  return text_of(equipment_id, "category") == "room_slot_unlock";
}

// An unknown id costs 0, so a zero price does not prove that the item exists; has does.
int64_t EquipmentCatalog::get_price(std::string_view equipment_id) {
  return rec::get_int(row_or_empty(equipment_id), "price", 0);
}

// An unknown id, or a row that names no aquariums, is unsupported.
bool EquipmentCatalog::is_supported(std::string_view aquarium_id, std::string_view equipment_id) {
  const Record* row = find(equipment_id);
  if (row == nullptr) return false;
  const Record* supported = rec::find(*row, "supported_aquariums");
  if (supported == nullptr) return false;
  // A value that is present but not a list admits any aquarium.
  if (!supported->is_array()) return true;
  return std::any_of(supported->begin(), supported->end(),
                     [&](const Record& id) { return id.is_string() && id.get_ref<const std::string&>() == aquarium_id; });
}

double EquipmentCatalog::get_water_dirty_mult(std::string_view aquarium_id, std::string_view equipment_id) {
  return per_aquarium_mult(aquarium_id, equipment_id, "water_dirty_mult_by_aquarium");
}

double EquipmentCatalog::get_plant_growth_time_mult(std::string_view aquarium_id, std::string_view equipment_id) {
  return per_aquarium_mult(aquarium_id, equipment_id, "plant_growth_time_mult_by_aquarium");
}

std::string EquipmentCatalog::get_title_key(std::string_view id) { return text_of(id, "title_key"); }
std::string EquipmentCatalog::get_desc_key(std::string_view id) { return text_of(id, "desc_key"); }
std::string EquipmentCatalog::get_effect_key(std::string_view id) { return text_of(id, "effect_key"); }
std::string EquipmentCatalog::get_incompatible_reason_key(std::string_view id) {
  return text_of(id, "incompatible_reason_key");
}
std::string EquipmentCatalog::get_locked_reason_key(std::string_view id) { return text_of(id, "locked_reason_key"); }
std::string EquipmentCatalog::get_required_equipment_id(std::string_view id) {
  return text_of(id, "required_equipment_id");
}

// Falls back in steps: the row's own family, then water_filter for filters, then the id itself.
// Both filters therefore share a family, while lamp_basic, and even an unknown id, is a family of
// its own.
std::string EquipmentCatalog::get_equipment_family(std::string_view equipment_id) {
  const Record& row = row_or_empty(equipment_id);
  if (rec::has(row, "equipment_family")) return rec::get_string(row, "equipment_family");
  if (rec::get_string(row, "type") == "filter") return "water_filter";
  return std::string(equipment_id);
}

// The preview picture stands in when the row has no texture_path.
std::string EquipmentCatalog::get_texture_path(std::string_view equipment_id) {
  const Record& row = row_or_empty(equipment_id);
  return rec::get_string(row, "texture_path", rec::get_string(row, "preview_texture_path"));
}

std::string EquipmentCatalog::get_preview_texture_path(std::string_view equipment_id) {
  return text_of(equipment_id, "preview_texture_path");
}

}  // namespace aq
