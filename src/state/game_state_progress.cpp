// The progress operations of the game state, each handed to the component that owns its rules:
// room places, purchases, decor, species unlocks, the rare guest and the first-day guide.

#include "state/decor_placement.hpp"
#include "state/first_day_guide.hpp"
#include "state/game_state.hpp"
#include "state/offline_progress_service.hpp"
#include "state/rare_guest_state.hpp"
#include "state/room_places.hpp"
#include "state/slot_purchases.hpp"
#include "state/species_unlock_debug_tools.hpp"
#include "state/species_unlock_progress.hpp"

namespace aq {

namespace {
// These three ids repeat the entries of TIMED_SPECIES_IDS in the class header, which start-up and
// the save builder walk. An id changed here but not there would leave the per-species methods
// below working on a species whose timer those walks do not advance, so edit both places together.
constexpr const char* MOSQUITO_TAIL = "fish_03_mosquito_tail";
constexpr const char* PUDDLE_PANCAKE = "fish_04_puddle_pancake";
constexpr const char* BUBBLE_LOACH = "fish_05_bubble_loach";
}  // namespace

// The helper is a temporary that lives until the end of the statement, so nothing it holds carries
// over to the next call; what must last has to be written into the game state. GameState cannot be
// copied, because it owns unique pointers, so the helper works on this very object. If a helper
// method called the GameState method that forwards to it, the two would call each other without
// end.
bool GameState::is_room_slot_unlocked(int64_t slot_id) { return RoomPlaces(*this).is_room_slot_unlocked(slot_id); }
int64_t GameState::get_unlocked_room_slot_count() { return RoomPlaces(*this).get_unlocked_room_slot_count(); }
int64_t GameState::get_next_locked_room_slot_id() { return RoomPlaces(*this).get_next_locked_room_slot_id(); }
// The flag defaults to true in the header. A caller making several changes in a row can pass false
// for the earlier ones and true for the last, which then asks for the save.
bool GameState::unlock_next_room_slot(bool save_after_set) {
  return RoomPlaces(*this).unlock_next_room_slot(save_after_set);
}
// The price comes from the caller and is handed on as given; this layer neither looks it up nor
// compares it with fish_coins. A refusal has to be read from the returned OperationResult.
OperationResult GameState::buy_next_room_slot(int64_t price, bool save_after_set) {
  return RoomPlaces(*this).buy_next_room_slot(price, save_after_set);
}
// Unlike the neighbouring operations this one has no save flag and returns nothing, so the caller
// can neither hold back a save nor learn the outcome from the call.
void GameState::set_slot_aquarium(int64_t slot_id, const std::string& aquarium_id) {
  RoomPlaces(*this).set_slot_aquarium(slot_id, aquarium_id);
}
OperationResult GameState::upgrade_slot_aquarium(int64_t slot_id, const std::string& target, bool save_after_set) {
  return RoomPlaces(*this).upgrade_slot_aquarium(slot_id, target, save_after_set);
}
// The four clear and sell operations take the rule context as an argument, because they need the
// game's clock and random source, while the other room operations do without it. The context is
// built anew for the call from the state's own clock and random source, so a test that supplies
// those through Setup controls them here too.
Record GameState::preview_clear_aquarium_slot(int64_t slot_id) {
  return RoomPlaces(*this).preview_clear_aquarium_slot(slot_id, rule_context());
}
Record GameState::clear_aquarium_slot_residents(int64_t slot_id, bool save_after_set) {
  return RoomPlaces(*this).clear_aquarium_slot_residents(slot_id, rule_context(), save_after_set);
}
Record GameState::preview_sell_aquarium_slot(int64_t slot_id) {
  return RoomPlaces(*this).preview_sell_aquarium_slot(slot_id, rule_context());
}
// Nothing from an earlier preview_sell_aquarium_slot call is passed in, so the sale works from the
// state and clock as they are now. A screen that showed a preview should report the Record
// returned here, as time may have passed in between.
Record GameState::sell_aquarium_slot(int64_t slot_id, bool save_after_set) {
  return RoomPlaces(*this).sell_aquarium_slot(slot_id, rule_context(), save_after_set);
}

// The feed methods take no place id: feed is one stock for the whole game, kept in feed_stock, not
// one per aquarium.
int64_t GameState::get_feed_stock() { return SlotPurchases(*this).get_feed_stock(); }
void GameState::add_feed(int64_t amount, bool save_after_set) { SlotPurchases(*this).add_feed(amount, save_after_set); }
bool GameState::can_consume_feed(int64_t amount) { return SlotPurchases(*this).can_consume_feed(amount); }
// The bool result lets a caller act on the consumption itself instead of relying on an earlier
// can_consume_feed answer. Both default to an amount of 1 in the header, so a question asked for a
// larger amount must be followed by a consumption that names the same amount.
bool GameState::consume_feed(int64_t amount, bool save_after_set) {
  return SlotPurchases(*this).consume_feed(amount, save_after_set);
}
OperationResult GameState::buy_equipment_for_slot(int64_t slot_id, const std::string& equipment_id, int64_t price,
                                                  bool save_after_set) {
  return SlotPurchases(*this).buy_equipment_for_slot(slot_id, equipment_id, price, save_after_set);
}
OperationResult GameState::buy_or_install_ground_for_slot(int64_t slot_id, const std::string& ground_id, int64_t price,
                                                          bool save_after_set) {
  return SlotPurchases(*this).buy_or_install_ground_for_slot(slot_id, ground_id, price, save_after_set);
}
int64_t GameState::get_first_occupied_slot_id() { return SlotPurchases(*this).get_first_occupied_slot_id(); }

bool GameState::is_decor_unlocked(const std::string& decor_id) { return DecorPlacement(*this).is_decor_unlocked(decor_id); }
bool GameState::has_decor(const std::string& decor_id) { return DecorPlacement(*this).has_decor(decor_id); }
bool GameState::can_buy_decor(const std::string& decor_id) { return DecorPlacement(*this).can_buy_decor(decor_id); }
// In contrast to equipment and ground, the caller passes no price and no save flag, so both
// matters are left to DecorPlacement.
bool GameState::buy_decor(const std::string& decor_id) { return DecorPlacement(*this).buy_decor(decor_id); }
bool GameState::is_room_decor_applied(const std::string& decor_id) {
  return DecorPlacement(*this).is_room_decor_applied(decor_id);
}
// This looks up from placement to decor, and the next method goes the other way, from decor to
// placement. Both take and return plain strings, so the compiler will not notice if the two are
// mixed up.
std::string GameState::get_room_decor_at(const std::string& placement_id) {
  return DecorPlacement(*this).get_room_decor_at(placement_id);
}
std::string GameState::get_room_decor_placement_for_item(const std::string& decor_id) {
  return DecorPlacement(*this).get_room_decor_placement_for_item(decor_id);
}
// The decor id comes first here, while replace_room_decor_at takes the placement first. Both are
// strings, so swapped arguments compile without complaint. The placement defaults to an empty
// string in the header, which is how a caller leaves it unnamed.
OperationResult GameState::apply_room_decor_to_placement(const std::string& decor_id, const std::string& placement_id,
                                                         bool save_after_set) {
  return DecorPlacement(*this).apply_room_decor_to_placement(decor_id, placement_id, save_after_set);
}
OperationResult GameState::replace_room_decor_at(const std::string& placement_id, const std::string& decor_id,
                                                 bool save_after_set) {
  return DecorPlacement(*this).replace_room_decor_at(placement_id, decor_id, save_after_set);
}
OperationResult GameState::remove_room_decor_from_placement(const std::string& placement_id, bool save_after_set) {
  return DecorPlacement(*this).remove_room_decor_from_placement(placement_id, save_after_set);
}
// Two bools stand side by side: the second argument says whether the decor is to hang, the third
// whether to save. A call with (id, false) therefore takes the decor down and still asks for a
// save, since the flag defaults to true.
void GameState::set_room_decor_applied(const std::string& decor_id, bool applied, bool save_after_set) {
  DecorPlacement(*this).set_room_decor_applied(decor_id, applied, save_after_set);
}
bool GameState::is_aquarium_decor_applied_to_slot(int64_t slot_id, const std::string& decor_id) {
  return DecorPlacement(*this).is_aquarium_decor_applied_to_slot(slot_id, decor_id);
}
std::string GameState::get_aquarium_decor_placement_for_slot(int64_t slot_id, const std::string& decor_id) {
  return DecorPlacement(*this).get_aquarium_decor_placement_for_slot(slot_id, decor_id);
}
// The lookup runs from a decor id to a place id, the reverse of is_aquarium_decor_applied_to_slot,
// which already needs the place.
int64_t GameState::get_decor_applied_slot_id(const std::string& decor_id) {
  return DecorPlacement(*this).get_decor_applied_slot_id(decor_id);
}
bool GameState::is_decor_applied_anywhere(const std::string& decor_id) {
  return DecorPlacement(*this).is_decor_applied_anywhere(decor_id);
}
// For aquariums the place id leads, then the decor id, then the optional placement. A caller who
// wants to pass the save flag must also pass a placement, if only the empty string, because the
// flag comes after it.
OperationResult GameState::apply_aquarium_decor_to_slot(int64_t slot_id, const std::string& decor_id,
                                                        const std::string& placement_id, bool save_after_set) {
  return DecorPlacement(*this).apply_aquarium_decor_to_slot(slot_id, decor_id, placement_id, save_after_set);
}
OperationResult GameState::remove_aquarium_decor_from_slot(int64_t slot_id, const std::string& decor_id,
                                                           bool save_after_set) {
  return DecorPlacement(*this).remove_aquarium_decor_from_slot(slot_id, decor_id, save_after_set);
}

// SpeciesUnlockProgress gets the rule context in its constructor, not per method as RoomPlaces
// does. The context made by rule_context() is itself a temporary that lasts until the end of the
// full expression, so it outlives the helper's work; storing such a helper in a variable would
// lose that guarantee if it kept a reference.
bool GameState::is_fish_species_unlocked(const std::string& species_id) {
  return SpeciesUnlockProgress(*this, rule_context()).is_fish_species_unlocked(species_id);
}
std::string GameState::get_fish_species_locked_reason_key(const std::string& species_id) {
  return SpeciesUnlockProgress(*this, rule_context()).get_fish_species_locked_reason_key(species_id);
}
// Starting and updating go through the members that take a species id, not straight to the helper,
// so a change to those members reaches the three species alike. For example,
// start_fish_04_puddle_pancake_unlock_timer(false) becomes
// _start_species_unlock_timer("fish_04_puddle_pancake", false).
bool GameState::start_fish_03_mosquito_tail_unlock_timer(bool save) { return _start_species_unlock_timer(MOSQUITO_TAIL, save); }
bool GameState::update_fish_03_mosquito_tail_unlock_timer(bool save) { return _update_species_unlock_timer(MOSQUITO_TAIL, save); }
Record GameState::get_fish_03_mosquito_tail_unlock_status() {
  return SpeciesUnlockProgress(*this, rule_context()).get_unlock_status(MOSQUITO_TAIL);
}
bool GameState::start_fish_04_puddle_pancake_unlock_timer(bool save) { return _start_species_unlock_timer(PUDDLE_PANCAKE, save); }
bool GameState::update_fish_04_puddle_pancake_unlock_timer(bool save) { return _update_species_unlock_timer(PUDDLE_PANCAKE, save); }
Record GameState::get_fish_04_puddle_pancake_unlock_status() {
  return SpeciesUnlockProgress(*this, rule_context()).get_unlock_status(PUDDLE_PANCAKE);
}
bool GameState::start_fish_05_bubble_loach_unlock_timer(bool save) { return _start_species_unlock_timer(BUBBLE_LOACH, save); }
bool GameState::update_fish_05_bubble_loach_unlock_timer(bool save) { return _update_species_unlock_timer(BUBBLE_LOACH, save); }
Record GameState::get_fish_05_bubble_loach_unlock_status() {
  return SpeciesUnlockProgress(*this, rule_context()).get_unlock_status(BUBBLE_LOACH);
}
void GameState::mark_fish_species_unlock_popup_seen(const std::string& species_id, bool save_after_mark) {
  SpeciesUnlockProgress(*this, rule_context()).mark_fish_species_unlock_popup_seen(species_id, save_after_mark);
}
// The caller receives its own vector. To look at the list without consuming it, use
// peek_pending_fish_species_unlocks, which copies the field and leaves it as it is.
std::vector<std::string> GameState::consume_pending_fish_species_unlocks() {
  return SpeciesUnlockProgress(*this, rule_context()).consume_pending_fish_species_unlocks();
}
int64_t GameState::get_progression_day_index() {
  return SpeciesUnlockProgress(*this, rule_context()).get_progression_day_index();
}
bool GameState::is_progression_day_unlocked(int64_t day_index) {
  return SpeciesUnlockProgress(*this, rule_context()).is_progression_day_unlocked(day_index);
}

Record GameState::get_rare_fish_entry(const std::string& id) { return RareGuestState(*this, rule_context()).get_rare_fish_entry(id); }
// The header's is_rare_fish_active forwards here, and its has_rare_fish_dead and is_rare_fish_gone
// forward to the next method, so a changed meaning also reaches callers using those names.
bool GameState::has_rare_fish_active(const std::string& id) { return RareGuestState(*this, rule_context()).has_rare_fish_active(id); }
bool GameState::has_rare_fish_gone(const std::string& id) { return RareGuestState(*this, rule_context()).has_rare_fish_gone(id); }
bool GameState::has_rare_fish_story(const std::string& id) { return RareGuestState(*this, rule_context()).has_rare_fish_story(id); }
int64_t GameState::get_rare_fish_leaves_at(const std::string& id) {
  return RareGuestState(*this, rule_context()).get_rare_fish_leaves_at(id);
}
// The place comes back as a string, the form that accept, place, move and remove below take.
// get_active_rare_fish_for_slot and the aquarium methods want an integer, so a caller crossing
// between them has to convert.
std::string GameState::get_rare_fish_slot_id(const std::string& id) {
  return RareGuestState(*this, rule_context()).get_rare_fish_slot_id(id);
}
bool GameState::can_offer_rare_fish(const std::string& id) { return RareGuestState(*this, rule_context()).can_offer_rare_fish(id); }
bool GameState::is_rare_fish_offer_ready(const std::string& id) {
  return RareGuestState(*this, rule_context()).is_rare_fish_offer_ready(id);
}
bool GameState::is_rare_fish_pending(const std::string& id) { return RareGuestState(*this, rule_context()).is_rare_fish_pending(id); }
std::vector<Record> GameState::get_active_rare_fish_for_slot(int64_t slot_id) {
  return RareGuestState(*this, rule_context()).get_active_rare_fish_for_slot(slot_id);
}
std::vector<Record> GameState::get_rare_fish_collection_items() {
  return RareGuestState(*this, rule_context()).get_rare_fish_collection_items();
}
bool GameState::start_rare_fish_offer(const std::string& id, bool save) {
  return RareGuestState(*this, rule_context()).start_rare_fish_offer(id, save);
}
// No trigger or readiness check is made in this layer, either here or in start_rare_fish_offer;
// the two differ just in which RareGuestState method they reach. The bool is the helper's answer,
// passed back unchanged.
bool GameState::start_rare_fish_offer_if_trigger_met(const std::string& id, bool save) {
  return RareGuestState(*this, rule_context()).start_rare_fish_offer_if_trigger_met(id, save);
}
// Showing and declining return nothing, so a caller that needs the resulting state has to query it
// afterwards, for instance with is_rare_fish_pending.
void GameState::mark_rare_fish_offer_shown(const std::string& id, bool save) {
  RareGuestState(*this, rule_context()).mark_rare_fish_offer_shown(id, save);
}
void GameState::decline_rare_fish_offer(const std::string& id, bool save) {
  RareGuestState(*this, rule_context()).decline_rare_fish_offer(id, save);
}
bool GameState::accept_rare_fish_offer(const std::string& id, const std::string& slot_id, bool save) {
  return RareGuestState(*this, rule_context()).accept_rare_fish_offer(id, slot_id, save);
}
bool GameState::place_rare_fish_in_slot(const std::string& id, const std::string& slot_id, bool save) {
  return RareGuestState(*this, rule_context()).place_rare_fish_in_slot(id, slot_id, save);
}
bool GameState::move_rare_fish_to_slot(const std::string& id, const std::string& slot_id, bool save) {
  return RareGuestState(*this, rule_context()).move_rare_fish_to_slot(id, slot_id, save);
}
bool GameState::remove_rare_fish_from_slot(const std::string& id, const std::string& slot_id, bool save) {
  return RareGuestState(*this, rule_context()).remove_rare_fish_from_slot(id, slot_id, save);
}

// FirstDayGuide is built from the state alone, without the rule context, so a guide rule that
// needs the time has to get it through the state's now_unix() or clock().
void GameState::ensure_first_day_guide_slot(int64_t slot_id, bool save) {
  FirstDayGuide(*this).ensure_first_day_guide_slot(slot_id, save);
}
int64_t GameState::get_first_day_guide_slot_id() { return FirstDayGuide(*this).get_first_day_guide_slot_id(); }
void GameState::mark_first_day_goal_dismissed(const std::string& goal_id, bool save) {
  FirstDayGuide(*this).mark_first_day_goal_dismissed(goal_id, save);
}
bool GameState::can_show_first_day_goal(const std::string& goal_id) {
  return FirstDayGuide(*this).can_show_first_day_goal(goal_id);
}
void GameState::complete_first_day_guide(bool save) { FirstDayGuide(*this).complete_first_day_guide(save); }
bool GameState::is_first_cycle_complete_ready() { return FirstDayGuide(*this).is_first_cycle_complete_ready(); }
void GameState::mark_first_cycle_complete_seen(bool save) { FirstDayGuide(*this).mark_first_cycle_complete_seen(save); }
// This goes to a static function, with the state passed as an argument, so no helper object is
// built. The seconds are handed on as given, and there is no save flag to pass.
Record GameState::apply_offline_progress_debug_seconds(int64_t seconds) {
  return OfflineProgressService::apply_debug_seconds(*this, rule_context(), seconds);
}

// The header's shorter debug_finish_fish_03_unlock_timer ends up here, and
// debug_reset_fish_03_unlock_for_test likewise ends in the fish_03 reset below. The other two
// species have no such second names.
void GameState::debug_finish_fish_03_mosquito_tail_unlock_timer(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).finish_timer(MOSQUITO_TAIL, save);
}
void GameState::debug_finish_fish_04_puddle_pancake_unlock_timer(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).finish_timer(PUDDLE_PANCAKE, save);
}
void GameState::debug_finish_fish_05_bubble_loach_unlock_timer(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).finish_timer(BUBBLE_LOACH, save);
}
void GameState::debug_set_fish_03_unlock_timer_short(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).set_timer_short(MOSQUITO_TAIL, save);
}
void GameState::debug_set_fish_04_unlock_timer_short(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).set_timer_short(PUDDLE_PANCAKE, save);
}
void GameState::debug_set_fish_05_unlock_timer_short(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).set_timer_short(BUBBLE_LOACH, save);
}
void GameState::debug_reset_fish_03_mosquito_tail_unlock(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).reset_unlock(MOSQUITO_TAIL, save);
}
void GameState::debug_reset_fish_04_puddle_pancake_unlock(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).reset_unlock(PUDDLE_PANCAKE, save);
}
void GameState::debug_reset_fish_05_bubble_loach_unlock(bool save) {
  SpeciesUnlockDebugTools(*this, rule_context()).reset_unlock(BUBBLE_LOACH, save);
}
// The rare guest's developer tools live in RareGuestState beside the normal operations, whereas
// the species tools have a class of their own. They take no save flag and return nothing.
void GameState::debug_offer_rare_fish_now(const std::string& id) { RareGuestState(*this, rule_context()).debug_offer_rare_fish_now(id); }
void GameState::debug_kill_rare_fish(const std::string& id) { RareGuestState(*this, rule_context()).debug_kill_rare_fish(id); }
void GameState::debug_reset_rare_fish(const std::string& id) { RareGuestState(*this, rule_context()).debug_reset_rare_fish(id); }

}  // namespace aq
