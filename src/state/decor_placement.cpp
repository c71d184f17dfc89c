/*
 * Moves decor through ownership and placement by reading and writing maps kept in the shared
 * GameState. Buying and the reward backfill mark ids in unlocked_decor, and both room and aquarium
 * placing refuse an id that is not marked there. Room decor lives in applied_room_decor, keyed by
 * placement, while aquarium decor lives as entries in a slot's "decor" list. Placing validates
 * first and writes last, with a refusal carrying text for the player. The save flag decides
 * whether a change is written out at once or left for the caller, so several changes can share one
 * save.
 */
#include "state/decor_placement.hpp"

#include <algorithm>
#include <map>

#include "base/log.hpp"
#include "base/saturating.hpp"
#include "state/achievement_catalog.hpp"
#include "state/decor_catalog.hpp"

namespace aq {

namespace {
OperationResult refusal(const std::string& message) { return OperationResult::refusal(message); }
OperationResult success(const std::string& message) { return OperationResult::success(message); }

// The presence of "unlock_id" decides, not its content: a goal with an empty "unlock_id" yields an
// empty id even if "reward_id" is filled, and the backfill then skips that goal.
std::string reward_decor_id(const Record& goal) {
  if (goal.contains("unlock_id")) return rec::get_string(goal, "unlock_id");
  return rec::get_string(goal, "reward_id");
}
}  // namespace

// The lists are static, so the returned reference stays valid after the call. An unknown group
// gives the empty list, which makes apply_room_decor_to_placement refuse whatever placement was
// asked for. The order inside a list matters, because the automatic choice takes the first free
// one.
const std::vector<std::string>& DecorPlacement::room_placements(const std::string& placement_group) {
  static const std::map<std::string, std::vector<std::string>> GROUPS = {
      {"room_posters", {"room_poster_shop_upper_left", "room_poster_left", "room_poster_right"}},
      {"room_plants", {"room_shelf_plant_left"}},
      {"room_static", {"room_shelf_feed_note"}},
  };
  static const std::vector<std::string> NONE;
  const auto found = GROUPS.find(placement_group);
  return found == GROUPS.end() ? NONE : found->second;
}

// Ownership needs a true value under the id, not just the key. The catalog is not consulted, so an
// owned id may have no catalog item, and callers that go on to read the item check
// DecorCatalog::has themselves.
bool DecorPlacement::is_decor_unlocked(const std::string& decor_id) const {
  return !decor_id.empty() && rec::get_bool(state_.unlocked_decor, decor_id);
}

// The has() check must come first, because at() needs an id that exists. An item already owned
// cannot be bought again.
bool DecorPlacement::can_buy_decor(const std::string& decor_id) const {
  if (!DecorCatalog::has(decor_id)) return false;
  const Record& item = DecorCatalog::items().at(decor_id);
  // An item without "shop_unlock_state" counts as available; of the possible values, just "locked"
  // blocks the purchase.
  if (!DecorCatalog::is_shop_item(item) || rec::get_string(item, "shop_unlock_state", "available") == "locked") {
    return false;
  }
  if (is_decor_unlocked(decor_id)) return false;
  // A negative price is treated as 0. With 100 coins, a price of 100 passes and 101 does not.
  return state_.fish_coins >= std::max<int64_t>(rec::get_int(item, "shop_price"), 0);
}

bool DecorPlacement::buy_decor(const std::string& decor_id) {
  if (!can_buy_decor(decor_id)) return false;
  const Record& item = DecorCatalog::items().at(decor_id);
  // The price is clamped exactly as in can_buy_decor, so a negative price cannot add coins. As the
  // check above has shown that the coins cover the price, the balance does not drop below zero:
  // 100 coins less a price of 30 leaves 70.
  state_.fish_coins = sat_sub(state_.fish_coins, std::max<int64_t>(rec::get_int(item, "shop_price"), 0));
  // Ownership has to be set before the placing below, which refuses decor that is not unlocked.
  state_.unlocked_decor[decor_id] = true;
  const std::string placement = rec::get_string(item, "default_placement_id");
  // Static room decor goes up at its default placement as part of the purchase; other decor waits
  // for the player. Saving is held back here so that the save below writes coins, ownership and
  // placement together. The placing result is not read: a refusal leaves the item bought but not
  // hung.
  if (rec::get_string(item, "placement_type") == "room_static" && !placement.empty()) {
    apply_room_decor_to_placement(decor_id, placement, false);
  }
  state_.save_now();
  return true;
}

// Derives ownership again from the claimed goals, so repeated runs add nothing new and return
// false. The return value tells the caller whether memory changed, which lets loading pass false
// and fold this into its own save.
bool DecorPlacement::backfill_claimed_decor_rewards(bool save_after_set) {
  bool changed = false;
  for (const Record& goal : AchievementCatalog::goals()) {
    const std::string goal_id = rec::get_string(goal, "id");
    const std::string type = rec::get_string(goal, "reward_type");
    if (goal_id.empty() || !rec::get_bool(state_.claimed_achievements, goal_id)) continue;
    if (type != "decor" && type != "decor_unlock") continue;
    const std::string decor_id = reward_decor_id(goal);
    if (decor_id.empty()) continue;
    // An id the catalog does not hold is logged and left locked, and the remaining goals are still
    // processed.
    if (!DecorCatalog::has(decor_id)) {
      log::warn("DecorBackfill", "Claimed achievement " + goal_id + " refers to missing decor " + decor_id);
      continue;
    }
    if (is_decor_unlocked(decor_id)) continue;
    state_.unlocked_decor[decor_id] = true;
    changed = true;
    log::debug("DecorBackfill", "unlocked decor_id=" + decor_id + " from claimed achievement=" + goal_id);
  }
  if (changed && save_after_set) state_.save_now();
  return changed;
}

bool DecorPlacement::is_room_decor_applied(const std::string& decor_id) const {
  return !get_room_decor_placement_for_item(decor_id).empty();
}

std::string DecorPlacement::get_room_decor_at(const std::string& placement_id) const {
  return rec::get_string(state_.applied_room_decor, placement_id);
}

// Searches the placement map backwards, from item to placement, and returns the first match. An
// empty result means the item hangs nowhere in the room, which is what is_room_decor_applied
// tests.
std::string DecorPlacement::get_room_decor_placement_for_item(const std::string& decor_id) const {
  if (decor_id.empty()) return "";
  for (auto it = state_.applied_room_decor.begin(); it != state_.applied_room_decor.end(); ++it) {
    if (it.value() == decor_id) return it.key();
  }
  return "";
}

// Tries the item's default placement, then the first free one of its group. If a poster's default
// room_poster_left is taken by another item and room_poster_shop_upper_left is free, the latter is
// returned. The result is just a proposal: the caller still checks that it belongs to the group,
// so a default from a different group ends in a refusal.
std::string DecorPlacement::automatic_room_placement(const Record& item, std::string& refusal_text) const {
  const std::string decor_id = rec::get_string(item, "id");
  const std::string group = rec::get_string(item, "placement_group");
  const std::string fallback = rec::get_string(item, "default_placement_id");
  const std::string at_default = get_room_decor_at(fallback);
  if (at_default.empty() || at_default == decor_id) return fallback;
  for (const std::string& placement : room_placements(group)) {
    if (get_room_decor_at(placement).empty()) return placement;
  }
  // With the poster placements full, the right one is offered for replacement instead of refusing.
  // Other groups have no such fallback and report through refusal_text.
  if (group == "room_posters") return "room_poster_right";
  refusal_text = "Свободного места нет.";
  return "";
}

// An empty placement_id asks for an automatic choice, while a given one is used as it is and may
// push out its present occupant. Nothing is written until the checks have passed, so a refusal
// leaves the room unchanged.
OperationResult DecorPlacement::apply_room_decor_to_placement(const std::string& decor_id, const std::string& placement_id,
                                                     bool save_after_set) {
  if (decor_id.empty()) return refusal("Декор не выбран.");
  if (!is_decor_unlocked(decor_id)) return refusal("Декор ещё не открыт.");
  if (!DecorCatalog::has(decor_id)) return refusal("Декор не найден.");
  const Record& item = DecorCatalog::items().at(decor_id);
  if (DecorCatalog::target_scene(item) != "room") return refusal("Этот декор нельзя применить в комнате.");
  const std::string group = rec::get_string(item, "placement_group");
  if (group.empty()) return refusal("Для декора не задана группа размещения.");
  const std::string hanging_at = get_room_decor_placement_for_item(decor_id);
  // An item hangs in one placement at a time, so it must be taken down before it can move. Naming
  // the placement it already occupies passes both checks and ends as a success without a
  // replacement.
  if (!hanging_at.empty() && placement_id.empty()) return refusal("Этот плакат уже висит.");
  if (!hanging_at.empty() && placement_id != hanging_at) return refusal("Этот плакат уже висит в другом месте.");
  std::string refusal_text;
  const std::string target = placement_id.empty() ? automatic_room_placement(item, refusal_text) : placement_id;
  if (!refusal_text.empty()) return refusal(refusal_text);
  const auto& allowed = room_placements(group);
  // This covers the automatic choice as well as a placement the caller named, and keeps, for
  // example, a poster off the plant shelf.
  if (std::find(allowed.begin(), allowed.end(), target) == allowed.end()) {
    return refusal("Это место не подходит для декора.");
  }
  // The occupant has to be read before the assignment below overwrites it. Hanging A over B gives
  // replaced = true with B as the old id; hanging A over A, or on a free placement, gives false.
  // The displaced item stays unlocked and can be hung again.
  const std::string old_id = get_room_decor_at(target);
  const bool replaced = !old_id.empty() && old_id != decor_id;
  state_.applied_room_decor[target] = decor_id;
  if (save_after_set) state_.save_now();
  if (replaced && placement_id.empty()) {
    log::debug("RoomDecorApply", "no free room_posters, replaced placement=" + target + " old=" + old_id + " new=" + decor_id);
  }
  OperationResult result = success(replaced ? "Плакат заменён." : "Постер повешен.");
  if (replaced) result.with(OperationFlag::Replaced);
  result.with_value("decor_id", decor_id).with_value("placement_id", target).with_value("replaced", replaced);
  result.with_value("old_decor_id", replaced ? old_id : "");
  return result;
}

// Takes the placement first but follows the same rules as applying: a free placement is simply
// filled, and an empty placement_id falls back to the automatic choice.
OperationResult DecorPlacement::replace_room_decor_at(const std::string& placement_id, const std::string& decor_id,
                                             bool save_after_set) {
  return apply_room_decor_to_placement(decor_id, placement_id, save_after_set);
}

// Clears the placement but leaves unlocked_decor alone, so the player keeps the item. The id is
// read before the erase because the result reports it.
OperationResult DecorPlacement::remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set) {
  const std::string decor_id = get_room_decor_at(placement_id);
  if (placement_id.empty() || decor_id.empty()) return refusal("В этом месте ничего не висит.");
  state_.applied_room_decor.erase(placement_id);
  if (save_after_set) state_.save_now();
  OperationResult result = success("Постер снят.");
  result.with_value("decor_id", decor_id).with_value("placement_id", placement_id);
  return result;
}

// Switch-like form that drops the operation's result. Turning on an item that already hangs is
// refused inside the apply call and changes nothing; turning off one that does not hang does
// nothing either.
void DecorPlacement::set_room_decor_applied(const std::string& decor_id, bool applied, bool save_after_set) {
  if (decor_id.empty()) return;
  if (applied) {
    apply_room_decor_to_placement(decor_id, "", save_after_set);
    return;
  }
  const std::string placement = get_room_decor_placement_for_item(decor_id);
  if (!placement.empty()) remove_room_decor_from_placement(placement, save_after_set);
}

// Finds the item's entry in the slot's stored list, giving null for a bad slot, an empty id, a
// list that is missing or not an array, or no match. The pointer refers to stored data, so read it
// before changing the slot; the callers here keep it no longer than that.
const Record* DecorPlacement::aquarium_entry(int64_t slot_id, const std::string& decor_id) {
  if (!GameState::is_place_id(slot_id) || decor_id.empty()) return nullptr;
  const Record* list = rec::find(state_.get_slot_data(slot_id), "decor");
  if (list == nullptr || !list->is_array()) return nullptr;
  for (const Record& entry : *list) {
    if (entry.is_object() && rec::get_string(entry, "decor_id") == decor_id) return &entry;
  }
  return nullptr;
}

bool DecorPlacement::is_aquarium_decor_applied_to_slot(int64_t slot_id, const std::string& decor_id) {
  return aquarium_entry(slot_id, decor_id) != nullptr;
}

std::string DecorPlacement::get_aquarium_decor_placement_for_slot(int64_t slot_id, const std::string& decor_id) {
  const Record* entry = aquarium_entry(slot_id, decor_id);
  return entry == nullptr ? "" : rec::get_string(*entry, "placement_id");
}

// Returns the lowest slot that holds the item, or -1. Because 0 is a valid slot, callers must test
// for >= 0 rather than for a non-zero value.
int64_t DecorPlacement::get_decor_applied_slot_id(const std::string& decor_id) {
  for (int id = 0; id < SLOT_COUNT; ++id) {
    if (aquarium_entry(id, decor_id) != nullptr) return id;
  }
  return -1;
}

bool DecorPlacement::is_decor_applied_anywhere(const std::string& decor_id) {
  if (decor_id.empty()) return false;
  const Record item = DecorCatalog::get_decor_item(decor_id);
  // Static room decor is looked for in the room alone. An id outside the catalog yields an empty
  // item, so it takes the general path and both room and slots are searched.
  if (rec::get_string(item, "placement_type") == "room_static") return is_room_decor_applied(decor_id);
  return is_room_decor_applied(decor_id) || get_decor_applied_slot_id(decor_id) >= 0;
}

// Keeps two rules: an item stands beside one aquarium at a time, and an aquarium holds one item
// per placement group. With an empty placement_id the item's default placement is used.
OperationResult DecorPlacement::apply_aquarium_decor_to_slot(int64_t slot_id, const std::string& decor_id,
                                                    const std::string& placement_id, bool save_after_set) {
  if (!GameState::is_place_id(slot_id)) return refusal("Слот не найден.");
  if (decor_id.empty()) return refusal("Декор не выбран.");
  if (!is_decor_unlocked(decor_id)) return refusal("Декор ещё не открыт.");
  if (!DecorCatalog::has(decor_id)) return refusal("Декор не найден.");
  const Record& item = DecorCatalog::items().at(decor_id);
  if (DecorCatalog::target_scene(item) != "aquarium") return refusal("Этот декор нельзя поставить у аквариума.");
  SlotRecord slot = state_.get_slot_data(slot_id);
  if (rec::get_string(slot, "aquarium_id").empty() || !rec::get_bool(slot, "opened")) {
    return refusal("Нужен аквариум в слоте.").with(OperationFlag::NeedsAquarium);
  }
  // The same slot is let through here on purpose, since the loop below answers that case with its
  // own flag and placement.
  const int64_t elsewhere = get_decor_applied_slot_id(decor_id);
  if (elsewhere >= 0 && elsewhere != slot_id) {
    OperationResult result = refusal("Этот декор уже стоит в другом слоте.");
    result.with(OperationFlag::AlreadyUsed).with_value("slot_id", elsewhere);
    return result;
  }
  const std::string group = rec::get_string(item, "placement_group");
  if (group.empty()) return refusal("Для декора не задана группа размещения.");
  const std::string placement = placement_id.empty() ? rec::get_string(item, "default_placement_id") : placement_id;
  if (placement.empty()) return refusal("Для декора не задано место.");
  Record list = state_._normalize_aquarium_decor_list(rec::get_array(slot, "decor"));
  // The first entry that is this item or shares its group ends the call. With A in group g1 and B
  // in g2, placing C of g2 passes over A and is refused at B, while placing A reports that it
  // already stands there.
  for (const Record& entry : list) {
    const bool same_item = rec::get_string(entry, "decor_id") == decor_id;
    if (!same_item && rec::get_string(entry, "placement_group") != group) continue;
    if (!same_item) return refusal("Это место уже занято другим декором.");
    // Although the answer is a refusal, the normalized list is stored back into the slot.
    slot["decor"] = list;
    const std::string standing_at = rec::get_string(entry, "placement_id");
    state_.set_slot_data(slot_id, slot, save_after_set);
    OperationResult result = refusal("Этот декор уже стоит у аквариума.");
    result.with(OperationFlag::AlreadyInstalled).with_value("decor_id", decor_id).with_value("slot_id", slot_id);
    result.with_value("placement_id", standing_at);
    return result;
  }
  list.push_back({{"decor_id", decor_id}, {"placement_id", placement}, {"placement_group", group}});
  slot["decor"] = list;
  state_.set_slot_data(slot_id, slot, save_after_set);
  OperationResult result = success("Декор поставлен у аквариума.");
  result.with_value("decor_id", decor_id).with_value("slot_id", slot_id).with_value("placement_id", placement);
  return result;
}

// Neither ownership nor the catalog is checked, so an entry can be taken away even when its item
// is no longer in the catalog.
OperationResult DecorPlacement::remove_aquarium_decor_from_slot(int64_t slot_id, const std::string& decor_id,
                                                       bool save_after_set) {
  if (!GameState::is_place_id(slot_id)) return refusal("Слот не найден.");
  if (decor_id.empty()) return refusal("Декор не выбран.");
  SlotRecord slot = state_.get_slot_data(slot_id);
  const Record list = state_._normalize_aquarium_decor_list(rec::get_array(slot, "decor"));
  Record kept = Record::array();
  std::string placement;
  for (const Record& entry : list) {
    if (rec::get_string(entry, "decor_id") == decor_id) {
      // Duplicate entries of the item are dropped together; the reported placement is the first
      // non-empty one among them.
      if (placement.empty()) placement = rec::get_string(entry, "placement_id");
      continue;
    }
    kept.push_back(entry);
  }
  // Equal sizes mean no entry matched, so the slot is left unwritten.
  if (kept.size() == list.size()) return refusal("Этот декор здесь не стоит.");
  slot["decor"] = kept;
  state_.set_slot_data(slot_id, slot, save_after_set);
  OperationResult result = success("Декор убран.");
  result.with_value("decor_id", decor_id).with_value("slot_id", slot_id).with_value("placement_id", placement);
  return result;
}

}  // namespace aq
