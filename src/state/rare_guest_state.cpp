/*
 * Keeps one entry for each rare fish and moves it from a started offer, through a waiting delay,
 * to an accepted visit in a place and finally to gone. The status is worked out from the entry's
 * flags and the clock and is not stored. Reads and changes go through one accessor that first
 * brings the stored state into its normal shape, so the rest can read members without checking
 * them. A visit ends only when the lifecycle update runs, so the two list builders call it before
 * collecting anything. The leaving fields are written together with their twins: leaves_at with
 * dies_at, gone with dead, story_unlocked with obituary_unlocked.
 */
#include "state/rare_guest_state.hpp"

#include <algorithm>

#include "rules/rare/rare_fish_catalog.hpp"
#include "state/achievement_service.hpp"
#include "state/game_state.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {
// The current key wins whenever it is present, even if it is false: "gone" false beside "dead"
// true reads as false. The older key counts only when the current one is missing.
bool read_bool(const Record& stored, const char* key, const char* older, bool fallback) {
  if (stored.contains(key)) return rec::get_bool(stored, key, fallback);
  if (older != nullptr && stored.contains(older)) return rec::get_bool(stored, older, fallback);
  return fallback;
}

int64_t read_int(const Record& stored, const char* key, const char* older, int64_t fallback) {
  if (stored.contains(key)) return SaveReaders::read_int(stored, key, fallback);
  if (older != nullptr && stored.contains(older)) return SaveReaders::read_int(stored, older, fallback);
  return fallback;
}

// The order of the reads matters, because later members fall back on earlier ones already placed
// in the entry.
Record read_entry(const Record& stored) {
  Record e = RareGuestState::make_default_entry();
  if (!stored.is_object()) return e;
  e["offer_started_at"] = read_int(stored, "offer_started_at", nullptr, 0);
  e["offered"] = read_bool(stored, "offered", nullptr, false);
  e["accepted"] = read_bool(stored, "accepted", nullptr, false);
  // Turned into text whatever kind was stored, since the entry shape requires a string here.
  e["active_slot_id"] = rec::to_text(stored.value("active_slot_id", Record("")));
  e["active_uid"] = rec::get_string(stored, "active_uid");
  e["born_at"] = read_int(stored, "born_at", nullptr, 0);
  // An entry that has only born_at 500 gets 500 for started_at, and through it for accepted_at and
  // visit_started_at.
  e["started_at"] = read_int(stored, "started_at", nullptr, e["born_at"].get<int64_t>());
  e["accepted_at"] = read_int(stored, "accepted_at", nullptr, e["started_at"].get<int64_t>());
  e["visit_started_at"] = read_int(stored, "visit_started_at", nullptr, e["started_at"].get<int64_t>());
  e["leaves_at"] = read_int(stored, "leaves_at", "dies_at", 0);
  e["left_at"] = read_int(stored, "left_at", nullptr, 0);
  e["gone"] = read_bool(stored, "gone", "dead", false);
  e["story_unlocked"] = read_bool(stored, "story_unlocked", "obituary_unlocked", false);
  // Together with the fallback of leaves_at this fills the pair from either side: a stored dies_at
  // of 900 alone gives leaves_at 900, and a stored leaves_at of 900 alone gives dies_at 900.
  e["dies_at"] = read_int(stored, "dies_at", nullptr, e["leaves_at"].get<int64_t>());
  e["dead"] = read_bool(stored, "dead", nullptr, e["gone"].get<bool>());
  e["obituary_unlocked"] = read_bool(stored, "obituary_unlocked", nullptr, e["story_unlocked"].get<bool>());
  return e;
}
}  // namespace

// This is also the model for the shape check, down to member order and value kinds. If reading an
// entry gave a member another kind, the check would fail each time and the state would be rebuilt
// on each access.
Record RareGuestState::make_default_entry() {
  Record e = Record::object();
  e["offer_started_at"] = 0;
  e["offered"] = false;
  e["accepted"] = false;
  e["active_slot_id"] = "";
  e["active_uid"] = "";
  for (const char* key : {"born_at", "started_at", "accepted_at", "visit_started_at", "leaves_at", "left_at"}) e[key] = 0;
  e["gone"] = false;
  e["story_unlocked"] = false;
  e["dies_at"] = 0;
  e["dead"] = false;
  e["obituary_unlocked"] = false;
  return e;
}

// Stored entries are read whether or not the catalog knows their id, and catalog ids without an
// entry get a default one.
Record RareGuestState::normalize_state(const Record& value) {
  Record out = Record::object();
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) SaveReaders::append_new_member(out, it.key(), read_entry(it.value()));
  }
  for (const std::string& id : RareFishCatalog::get_all_ids()) {
    if (!out.contains(id)) out[id] = make_default_entry();
  }
  return out;
}

namespace {
// True when an entry already has the members, order, kinds and ranges its normalizer gives it.
bool has_entry_shape(const Record& stored) {
  static const Record shape = RareGuestState::make_default_entry();
  if (!stored.is_object() || stored.size() != shape.size()) return false;
  // Both records are walked side by side. This is within bounds only because their sizes were
  // compared first.
  auto member = stored.begin();
  for (auto expected = shape.begin(); expected != shape.end(); ++expected, ++member) {
    if (member.key() != expected.key() || member.value().type() != expected.value().type()) return false;
    if (expected.value().is_number_integer() && !SaveReaders::to_int(member.value())) return false;
  }
  return true;
}

// True when normalizing the state would change nothing: the screen asks about the guest every
// frame, and rebuilding the whole record each time is wasted work.
bool is_normalized(const Record& state) {
  if (!state.is_object()) return false;
  for (auto it = state.begin(); it != state.end(); ++it) {
    if (!has_entry_shape(it.value())) return false;
  }
  const std::vector<std::string> ids = RareFishCatalog::get_all_ids();
  return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return state.contains(id); });
}
}  // namespace

// A state already in shape is left in place, not reassigned, so references into it survive another
// call.
void RareGuestState::normalize_stored_state() {
  if (!is_normalized(state_.rare_fish_state)) state_.rare_fish_state = normalize_state(state_.rare_fish_state);
}

// Returns a reference into the stored state, so writing through it changes the game. An id without
// an entry gets a default one, which means that even a query can add a member.
Record& RareGuestState::entry(const std::string& rare_id) {
  normalize_stored_state();
  if (!state_.rare_fish_state.contains(rare_id)) state_.rare_fish_state[rare_id] = make_default_entry();
  return state_.rare_fish_state[rare_id];
}

Record RareGuestState::get_rare_fish_entry(const std::string& rare_id) { return entry(rare_id); }

// The clock is not consulted: a fish whose time is over still counts as active until the lifecycle
// update marks it gone.
bool RareGuestState::has_rare_fish_active(const std::string& rare_id) {
  const Record& e = entry(rare_id);
  return e["accepted"].get<bool>() && !e["gone"].get<bool>() && e["leaves_at"].get<int64_t>() > 0;
}

bool RareGuestState::has_rare_fish_gone(const std::string& rare_id) { return entry(rare_id)["gone"].get<bool>(); }
bool RareGuestState::has_rare_fish_story(const std::string& rare_id) {
  return entry(rare_id)["story_unlocked"].get<bool>();
}
int64_t RareGuestState::get_rare_fish_leaves_at(const std::string& rare_id) {
  return entry(rare_id)["leaves_at"].get<int64_t>();
}

// Empty both for a fish that is not active and for an active one that was taken out of its place.
std::string RareGuestState::get_rare_fish_slot_id(const std::string& rare_id) {
  return has_rare_fish_active(rare_id) ? entry(rare_id)["active_slot_id"].get<std::string>() : "";
}

// The catalog is asked first, so an unknown id is refused before the accessor could create an
// entry for it.
bool RareGuestState::can_offer_rare_fish(const std::string& rare_id) {
  if (RareFishCatalog::row(rare_id).empty()) return false;
  const Record& e = entry(rare_id);
  return !e["accepted"].get<bool>() && !e["gone"].get<bool>() && !e["story_unlocked"].get<bool>();
}

bool RareGuestState::is_rare_fish_offer_ready(const std::string& rare_id) {
  if (!can_offer_rare_fish(rare_id)) return false;
  const int64_t started = entry(rare_id)["offer_started_at"].get<int64_t>();
  // The end of the delay is included: an offer started at 1000 with a delay of 60 is ready at
  // 1060.
  return started > 0 && state_.now_unix() >= started + RareFishCatalog::get_offer_delay_seconds(rare_id);
}

// The latest stage must be tested first, because earlier flags stay set: a departed fish is still
// accepted, and an accepted one is still offered.
std::string RareGuestState::get_status(const std::string& rare_id) {
  const Record e = entry(rare_id);
  if (e["gone"].get<bool>() || e["story_unlocked"].get<bool>()) return "gone";
  if (e["accepted"].get<bool>()) return "active";
  if (e["offered"].get<bool>() || is_rare_fish_offer_ready(rare_id)) return "pending";
  return "";
}

bool RareGuestState::is_rare_fish_pending(const std::string& rare_id) { return get_status(rare_id) == "pending"; }

bool RareGuestState::start_rare_fish_offer(const std::string& rare_id, bool save_after_start) {
  if (!can_offer_rare_fish(rare_id)) return false;
  Record& e = entry(rare_id);
  // A running offer is refused, so repeated calls cannot restart its delay.
  if (e["offer_started_at"].get<int64_t>() > 0) return false;
  e["offer_started_at"] = state_.now_unix();
  e["offered"] = false;
  if (save_after_start) state_.save_now();
  return true;
}

// Any one of three signs is enough: the goal is claimed, ready to claim, or its condition holds
// now. The achievement service is only built when the claimed flag does not settle it.
bool RareGuestState::bubble_weed_trigger_holds() {
  if (rec::get_bool(state_.claimed_achievements, "first_bubble_weed")) return true;
  AchievementService goals(state_, ctx_);
  if (goals.get_status("first_bubble_weed") == AchievementService::STATUS_READY) return true;
  return goals.is_condition_met("first_bubble_weed");
}

bool RareGuestState::start_rare_fish_offer_if_trigger_met(const std::string& rare_id, bool save_after_start) {
  if (!can_offer_rare_fish(rare_id)) return false;
  if (rec::get_string(RareFishCatalog::row(rare_id), "trigger_id") != "after_first_bubble_weed") return false;
  if (!bubble_weed_trigger_holds()) return false;
  return start_rare_fish_offer(rare_id, save_after_start);
}

void RareGuestState::mark_rare_fish_offer_shown(const std::string& rare_id, bool save_after_mark) {
  entry(rare_id)["offered"] = true;
  if (save_after_mark) state_.save_now();
}

// Declining only records that the offer was shown. The fish stays unaccepted, so its status
// remains pending and it can still be accepted later.
void RareGuestState::decline_rare_fish_offer(const std::string& rare_id, bool save_after_decline) {
  mark_rare_fish_offer_shown(rare_id, save_after_decline);
}

// Gives -1 when the text is no place id, the id is not one of the game's places, or the place has
// no aquarium.
int64_t RareGuestState::place_with_aquarium(const std::string& slot_id) {
  const auto id = SaveReaders::place_id(slot_id);
  if (!id || !GameState::is_place_id(*id) || !state_.has_aquarium(*id)) return -1;
  return *id;
}

// The offer delay is not checked here, only whether the fish can still be offered. The place is
// settled before the first write, so a refused call leaves the visit's fields as they were.
bool RareGuestState::accept_rare_fish_offer(const std::string& rare_id, const std::string& slot_id,
                                            bool save_after_accept) {
  if (!can_offer_rare_fish(rare_id)) return false;
  const int64_t place = place_with_aquarium(slot_id);
  if (place < 0) return false;
  const int64_t now = state_.now_unix();
  Record& e = entry(rare_id);
  e["offered"] = true;
  e["accepted"] = true;
  e["active_slot_id"] = std::to_string(place);
  // The time of acceptance is part of the uid: a fish "x" accepted at 1000 becomes "rare_x_1000".
  e["active_uid"] = "rare_" + rare_id + "_" + std::to_string(now);
  for (const char* key : {"born_at", "started_at", "accepted_at", "visit_started_at"}) e[key] = now;
  e["leaves_at"] = e["dies_at"] = now + RareFishCatalog::get_life_seconds(rare_id);
  e["gone"] = e["story_unlocked"] = e["dead"] = e["obituary_unlocked"] = false;
  e["left_at"] = 0;
  if (save_after_accept) state_.save_now();
  return true;
}

// An active fish is moved and keeps its uid and leaving time. Otherwise this is an acceptance,
// which starts a new visit.
bool RareGuestState::place_rare_fish_in_slot(const std::string& rare_id, const std::string& slot_id,
                                             bool save_after_place) {
  if (has_rare_fish_active(rare_id)) return move_rare_fish_to_slot(rare_id, slot_id, save_after_place);
  return accept_rare_fish_offer(rare_id, slot_id, save_after_place);
}

bool RareGuestState::move_rare_fish_to_slot(const std::string& rare_id, const std::string& slot_id,
                                            bool save_after_move) {
  if (!has_rare_fish_active(rare_id)) return false;
  const int64_t place = place_with_aquarium(slot_id);
  if (place < 0) return false;
  entry(rare_id)["active_slot_id"] = std::to_string(place);
  if (save_after_move) state_.save_now();
  return true;
}

// The fish leaves the place but not the visit: it stays accepted, its leaving time still runs, and
// it can be placed again. The named place must be the one it is in, though unlike a move this does
// not ask for an aquarium there.
bool RareGuestState::remove_rare_fish_from_slot(const std::string& rare_id, const std::string& slot_id,
                                                bool save_after_remove) {
  if (!has_rare_fish_active(rare_id)) return false;
  const auto place = SaveReaders::place_id(slot_id);
  if (!place || !GameState::is_place_id(*place)) return false;
  Record& e = entry(rare_id);
  const auto stored = SaveReaders::place_id(e["active_slot_id"].get<std::string>());
  if (!stored || *stored != *place) return false;
  e["active_slot_id"] = "";
  if (save_after_remove) state_.save_now();
  return true;
}

// Returns the ids that left in this call. Fish already gone are passed over, so a departure is
// reported once, and a leaving time of 0 or less does not end a visit. One save covers all
// departures.
std::vector<std::string> RareGuestState::update_rare_fish_lifecycle(int64_t now, bool save_after_update) {
  normalize_stored_state();
  std::vector<std::string> left;
  for (const std::string& id : RareFishCatalog::get_all_ids()) {
    // Direct access is enough, since normalizing above gave each catalog id an entry.
    Record& e = state_.rare_fish_state[id];
    if (!e["accepted"].get<bool>() || e["gone"].get<bool>()) continue;
    const int64_t leaves_at = e["leaves_at"].get<int64_t>();
    if (leaves_at <= 0 || now < leaves_at) continue;
    e["gone"] = e["story_unlocked"] = e["dead"] = e["obituary_unlocked"] = true;
    e["left_at"] = now;
    e["active_slot_id"] = "";
    state_.discovered_rare_fish[id] = true;
    left.push_back(id);
  }
  if (!left.empty() && save_after_update) state_.save_now();
  return left;
}

std::vector<Record> RareGuestState::get_active_rare_fish_for_slot(int64_t slot_id) {
  // Fish whose time is over are sent off first so they are not listed. This is not saved here and
  // reaches the disk with a later save.
  update_rare_fish_lifecycle(state_.now_unix(), false);
  std::vector<Record> out;
  for (const std::string& id : RareFishCatalog::get_all_ids()) {
    const Record e = entry(id);
    const Record& record = RareFishCatalog::row(id);
    const auto place = SaveReaders::place_id(e["active_slot_id"].get<std::string>());
    if (!e["accepted"].get<bool>() || e["gone"].get<bool>() || record.empty() || !place || *place != slot_id) continue;
    // Starts from the catalog row, and the visit's own values are then laid over it.
    Record item = record;
    item["rare_id"] = id;
    item["fish_uid"] = e["active_uid"];
    item["born_at"] = e["born_at"];
    item["leaves_at"] = e["leaves_at"];
    item["active_slot_id"] = e["active_slot_id"];
    out.push_back(item);
  }
  return out;
}

std::vector<Record> RareGuestState::get_rare_fish_collection_items() {
  update_rare_fish_lifecycle(state_.now_unix(), false);
  // Pairs each status with the ending of its description key: an active fish "x" gets
  // "goals.rare.x.active_desc".
  static const char* const DESC_SUFFIX[][2] = {{"pending", ".desc"}, {"active", ".active_desc"}, {"gone", ".gone_desc"}};
  std::vector<Record> out;
  for (const std::string& id : RareFishCatalog::get_all_ids()) {
    const Record& record = RareFishCatalog::row(id);
    const std::string status = get_status(id);
    // A fish with an empty status, one with no offer ready, shown or accepted, is left out of the
    // collection.
    if (record.empty() || status.empty()) continue;
    const Record e = entry(id);
    Record item = Record::object();
    item["id"] = id;
    item["title"] = "";
    item["description"] = "";
    item["icon_path"] = rec::get_string(record, "texture_path");
    item["placeholder_text"] = "bubble";
    item["rare_status"] = status;
    item["rare_status_key"] = "goals.rare.status." + status;
    for (const auto& suffix : DESC_SUFFIX) {
      if (status == suffix[0]) item["rare_desc_key"] = "goals.rare." + id + suffix[1];
    }
    const auto place = SaveReaders::place_id(e["active_slot_id"].get<std::string>());
    // The number is -1 when the text names no place, and the text itself is passed on beside it.
    item["active_slot_id"] = place ? *place : -1;
    item["active_slot_id_text"] = e["active_slot_id"];
    item["leaves_at"] = e["leaves_at"];
    item["meta_keys"] = Record::array({"goals.rare.meta.one_time", "goals.rare.meta.no_repeat", "goals.rare.meta.no_limit"});
    out.push_back(item);
  }
  return out;
}

void RareGuestState::debug_offer_rare_fish_now(const std::string& rare_id) {
  if (!state_.developer_gate.debug_build || !can_offer_rare_fish(rare_id)) return;
  Record& e = entry(rare_id);
  // Puts the start back by the full delay so that the offer is ready at once: with now at 5000 and
  // a delay of 600 it starts at 4400.
  e["offer_started_at"] = state_.now_unix() - RareFishCatalog::get_offer_delay_seconds(rare_id);
  e["offered"] = false;
  state_.save_now();
}

void RareGuestState::debug_kill_rare_fish(const std::string& rare_id) {
  if (!state_.developer_gate.debug_build || !entry(rare_id)["accepted"].get<bool>()) return;
  Record& e = entry(rare_id);
  // Leaving at the present moment is enough because the lifecycle test includes the exact second.
  // That update covers all rare fish, so others that are due leave with it.
  e["leaves_at"] = e["dies_at"] = state_.now_unix();
  update_rare_fish_lifecycle(state_.now_unix(), true);
}

// Erasing is a full reset, since the next access creates a default entry and the offer can then be
// started anew.
void RareGuestState::debug_reset_rare_fish(const std::string& rare_id) {
  if (!state_.developer_gate.debug_build || rare_id.empty()) return;
  state_.rare_fish_state.erase(rare_id);
  state_.discovered_rare_fish.erase(rare_id);
  state_.save_now();
}

}  // namespace aq
