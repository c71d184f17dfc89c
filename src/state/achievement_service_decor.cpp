// The decor half of the goals service: the player's owned decor with where each item stands,
// and the toggle of the goals window's decor cards.

#include "state/achievement_service.hpp"
#include "state/decor_catalog.hpp"
#include "state/decor_placement.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {
// Same name as the helper in achievement_service.cpp, but returning OperationResult; the unnamed
// namespaces keep the two apart.
OperationResult refusal(const char* message) { return OperationResult::refusal(message); }

// The stand-in for an owned id that the catalog no longer holds.
Record placeholder_item(const std::string& decor_id) {
  // Filed under posters and room_posters so the item still shows up in the by-category and
  // by-group lists. The paths are built from the id, so an id of x gives assets/decor/room/x.png.
  Record item = Record::object();
  item["id"] = decor_id;
  item["title"] = "Открытый декор";
  item["category"] = "room";
  item["target_scene"] = "room";
  item["decor_category"] = "posters";
  item["placement_group"] = "room_posters";
  item["default_placement_id"] = "";
  item["icon_path"] = "assets/decor/room/icons/" + decor_id + "_icon.png";
  item["full_path"] = "assets/decor/room/" + decor_id + ".png";
  item["placeholder_text"] = "арт позже";
  item["description"] = "Комнатный декор. Пока хранится в коллекции.";
  return item;
}
}  // namespace

std::vector<Record> AchievementService::get_unlocked_decor_items() const {
  DecorPlacement decor(state_);
  std::vector<Record> out;
  for (auto it = state_.unlocked_decor.begin(); it != state_.unlocked_decor.end(); ++it) {
    if (!rec::as_bool(it.value()).value_or(false)) continue;
    const std::string id = it.key();
    Record item = DecorCatalog::has(id) ? DecorCatalog::get_decor_item(id) : placeholder_item(id);
    const bool room_static = rec::get_string(item, "placement_type") == "room_static";
    // room_static is tested first, so such an item is looked up among the room placements whatever
    // its target scene says.
    if (!room_static && DecorCatalog::target_scene(item) == "aquarium") {
      const int64_t slot_id = decor.get_decor_applied_slot_id(id);
      // A negative slot id means the item stands in no aquarium. applied_slot_id is set in this
      // branch only; room items are not given the key here.
      item["is_applied"] = slot_id >= 0;
      item["applied_placement_id"] = slot_id >= 0 ? decor.get_aquarium_decor_placement_for_slot(slot_id, id) : "";
      item["applied_slot_id"] = slot_id;
    } else {
      item["is_applied"] = decor.is_room_decor_applied(id);
      item["applied_placement_id"] = decor.get_room_decor_placement_for_item(id);
    }
    out.push_back(item);
  }
  return out;
}

Record AchievementService::get_unlocked_decor_items_by_category() const {
  Record groups = Record::object();
  for (const Record& item : get_unlocked_decor_items()) {
    std::string category = rec::get_string(item, "decor_category");
    // An item without a decor_category is grouped with the posters rather than under an empty key.
    if (category.empty()) category = "posters";
    if (!groups.contains(category)) groups[category] = Record::array();
    groups[category].push_back(item);
  }
  return groups;
}

std::vector<Record> AchievementService::get_unlocked_decor_items_for_group(const std::string& placement_group) const {
  std::vector<Record> out;
  // Without this an empty group would match the items whose placement_group is empty.
  if (placement_group.empty()) return out;
  for (const Record& item : get_unlocked_decor_items()) {
    if (rec::get_string(item, "placement_group") == placement_group) out.push_back(item);
  }
  return out;
}

OperationResult AchievementService::apply_decor_item(const std::string& decor_id) {
  DecorPlacement decor(state_);
  if (decor_id.empty()) return refusal("Декор не выбран.");
  if (!decor.is_decor_unlocked(decor_id)) return refusal("Декор ещё не открыт.");
  // An owned id can be absent from the catalog, in which case the list shows a placeholder; it is
  // refused here, before at is called on the item table.
  if (!DecorCatalog::has(decor_id)) return refusal("Декор не найден.");
  const Record& item = DecorCatalog::items().at(decor_id);
  if (rec::get_string(item, "placement_type") == "room_static") {
    const std::string placement = decor.get_room_decor_placement_for_item(decor_id);
    // Wherever the item stands now it is taken down; only an unplaced one goes to its default
    // placement.
    if (!placement.empty()) return decor.remove_room_decor_from_placement(placement, true);
    return decor.apply_room_decor_to_placement(decor_id, rec::get_string(item, "default_placement_id"), true);
  }
  const std::string scene = DecorCatalog::target_scene(item);
  if (scene == "room") return decor.apply_room_decor_to_placement(decor_id, "", true);
  if (scene == "aquarium") {
    const int64_t slot_id = state_.current_slot_id;
    // Only the current place is tested: an item standing in another aquarium takes the apply path,
    // not the removal.
    if (decor.is_aquarium_decor_applied_to_slot(slot_id, decor_id)) {
      return decor.remove_aquarium_decor_from_slot(slot_id, decor_id, true);
    }
    return decor.apply_aquarium_decor_to_slot(slot_id, decor_id, "", true);
  }
  return refusal("Неизвестное место для декора.");
}

}  // namespace aq
