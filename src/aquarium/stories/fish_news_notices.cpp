/*
 * Turns unlocked species and special newborns into popups that take their turn in the shared story
 * queue. New items go into this class's own lists, and the head of a list is offered to the queue
 * as an event. The queue later calls the matching show step, which opens the window or answers
 * false. When a window closes, its handler reports that to the queue and offers the next head,
 * which keeps each list moving. A species is marked as seen on closing, not on showing.
 */
#include "aquarium/stories/fish_news_notices.hpp"

#include <algorithm>
#include <set>

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "base/log.hpp"
#include "engine/tree/scene_tree.hpp"
#include "room/room_windows.hpp"
#include "rules/aquarium/aquarium_breeding_service.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "state/aquarium_active_runtime_service.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

constexpr const char* UNLOCK_TAG = "FishUnlock";
constexpr const char* BIRTH_DEBUG_TAG = "BIRTH DEBUG";
constexpr const char* CONNECTION_KEY = "fish_news";

// Prefers "fish_uid" and falls back to "uid"; the result is empty when neither holds text, and
// callers must not treat that as an identity.
std::string fry_uid(const Record& fish) {
  std::string uid = rec::get_string(fish, "fish_uid");
  return uid.empty() ? rec::get_string(fish, "uid") : uid;
}

}  // namespace

FishNewsNotices::FishNewsNotices(StoryHost& host) : Node("FishNewsNotices"), host_(host) {}

// The unlock event carries its species id, while the birth event carries nothing, since its show
// step takes the fry from birth_popup_queue_.
void FishNewsNotices::install() {
  ModalEventQueue& queue = host_.story_queue();
  queue.set_show_step("fish_unlock", [this](const Record& event) {
    return show_queued_fish_unlock_popup(rec::get_string(event, "species_id"));
  });
  queue.set_show_step("fish_birth", [this](const Record&) { return show_queued_birth_popup(); });
  ensure_birth_popup();
  ensure_fish_unlock_popup();
}

void FishNewsNotices::ensure_birth_popup() {
  auto* window = ensure_story_window<FishBirthWindow>(host_.ui_layer(), FISH_BIRTH_POPUP_LAYOUT, BIRTH_WINDOW_NAME);
  if (window == nullptr) return;
  window->closed_signal().connect_unique(*this, CONNECTION_KEY, [this] { on_birth_popup_closed(); });
}

void FishNewsNotices::ensure_fish_unlock_popup() {
  auto* window = ensure_story_window<FishUnlockNotice>(host_.ui_layer(), FISH_UNLOCK_POPUP_LAYOUT, UNLOCK_WINDOW_NAME);
  if (window == nullptr) return;
  window->closed.connect_unique(*this, CONNECTION_KEY, [this] { on_fish_unlock_popup_closed(); });
  // The shop button is reached through a second interface of the same window; a window without it
  // still works as a notice but gets no shop connection.
  if (auto* shop = dynamic_cast<ShopButtonWindow*>(window)) {
    shop->shop_requested_signal().connect_unique(*this, CONNECTION_KEY, [this] { on_fish_unlock_shop_requested(); });
  }
}

// Outside a tree there is nothing to defer to, so the queue is looked at immediately.
void FishNewsNotices::look_at_queue_deferred() {
  if (tree() == nullptr) {
    host_.story_queue().try_show_next();
    return;
  }
  tree()->call_deferred(*this, [this] { host_.story_queue().try_show_next(); });
}

// ---- species ----

void FishNewsNotices::check_pending_fish_unlocks() {
  // Without a game state the list is empty, but the look at the queue still happens, so events
  // queued by others get their chance.
  GameState* state = host_.game_state();
  const std::vector<std::string> pending = state != nullptr ? state->peek_pending_fish_species_unlocks()
                                                            : std::vector<std::string>{};
  if (!pending.empty()) log::info(UNLOCK_TAG, "pending=" + story_id_list(pending));
  for (const std::string& id : pending) queue_fish_unlock_popup(id);
  look_at_queue_deferred();
}

void FishNewsNotices::queue_new_fish_unlock_popups(const std::vector<std::string>& new_unlocks) {
  for (const std::string& id : new_unlocks) queue_fish_unlock_popup(id);
}

// Anything but an array is ignored, and items that aren't strings are skipped one by one.
void FishNewsNotices::queue_new_fish_unlock_popups(const Record& new_unlocks) {
  if (!new_unlocks.is_array()) return;
  for (const Record& item : new_unlocks) {
    if (item.is_string()) queue_fish_unlock_popup(item.get<std::string>());
  }
}

void FishNewsNotices::queue_fish_unlock_popup(const std::string& species_id) {
  // A species can already be on screen, in this list or in the story queue; these three tests
  // cover each place, so repeated reports of one unlock add no second notice.
  if (species_id.empty() || species_id == active_fish_unlock_species_id_) return;
  if (std::find(fish_unlock_queue_.begin(), fish_unlock_queue_.end(), species_id) != fish_unlock_queue_.end()) return;
  if (host_.story_queue().is_queued("fish_unlock", species_id)) return;
  fish_unlock_queue_.push_back(species_id);
  log::info(UNLOCK_TAG, "queued species=" + species_id);
  // Offers the head, which need not be the species just added: with A waiting, adding B offers A
  // again, and B follows after A's window closes.
  show_next_fish_unlock_popup();
}

// The head is only read here. It stays in the list until its show step succeeds.
void FishNewsNotices::show_next_fish_unlock_popup() {
  if (fish_unlock_queue_.empty()) return;
  host_.story_queue().enqueue(Record{{"type", "fish_unlock"}, {"species_id", fish_unlock_queue_.front()}});
}

bool FishNewsNotices::show_queued_fish_unlock_popup(const std::string& species_id) {
  ensure_fish_unlock_popup();
  Node* node = find_story_node(host_.ui_layer(), UNLOCK_WINDOW_NAME);
  auto* window = dynamic_cast<FishUnlockNotice*>(node);
  // On false nothing has changed yet, so the species keeps its place in the list.
  if (window == nullptr || is_story_node_open(node)) return false;
  // Removed by value rather than from the front, because the event names the species and the head
  // may be another one.
  fish_unlock_queue_.erase(std::remove(fish_unlock_queue_.begin(), fish_unlock_queue_.end(), species_id),
                           fish_unlock_queue_.end());
  // Set before the window opens, since the closing handler needs it to know which species to mark.
  active_fish_unlock_species_id_ = species_id;
  log::info(UNLOCK_TAG, "shown species=" + species_id);
  host_.prepare_modal_ui_open("fish_unlock_popup");
  window->open_for_species(species_id, true);
  return true;
}

// The order matters: the active id is used for marking before it is cleared, and the queue hears
// of the closing before the next species is offered.
void FishNewsNotices::on_fish_unlock_popup_closed() {
  if (!active_fish_unlock_species_id_.empty()) {
    if (GameState* state = host_.game_state()) {
      state->mark_fish_species_unlock_popup_seen(active_fish_unlock_species_id_, true);
    }
    log::info(UNLOCK_TAG, "seen species=" + active_fish_unlock_species_id_);
  }
  active_fish_unlock_species_id_.clear();
  host_.story_queue().on_story_closed();
  show_next_fish_unlock_popup();
  // The shop button only sets this flag; the jump waits for the closing. The flag is reset before
  // the jump so that a later closing doesn't jump again.
  if (open_fish_shop_after_unlock_close_) {
    open_fish_shop_after_unlock_close_ = false;
    host_.jump_to(StoryJump::FishShop);
  }
}

// ---- special fry ----

bool FishNewsNotices::is_special_newborn_for_popup(const Record& fish_data) {
  return fish_data.is_object() && AquariumBreedingService::is_special_newborn(fish_data);
}

bool FishNewsNotices::queue_birth_popup_for_fish(const Record& fish_data) {
  if (!is_special_newborn_for_popup(fish_data)) return false;
  // A deep copy keeps the waiting fry independent of later changes to the caller's record.
  birth_popup_queue_.push_back(rec::deep_copy(fish_data));
  return true;
}

// The two lists may overlap, so fry announced from the first are skipped in the second. With
// special {a} and newborns {a, b}, a is queued once and b only if it passes the special test
// itself.
void FishNewsNotices::queue_special_birth_popups(const std::vector<Record>& special_newborns,
                                                 const std::vector<Record>& newborns) {
  if (debug_breeding_tools_enabled) print_birth_debug(special_newborns, newborns.size());
  std::set<std::string> announced;
  for (const Record& fry : special_newborns) {
    if (fry.is_object() && queue_birth_popup_for_fish(fry)) announced.insert(fry_uid(fry));
  }
  for (const Record& fry : newborns) {
    if (!fry.is_object()) continue;
    const std::string uid = fry_uid(fry);
    // An empty uid never counts as a match; otherwise one fry without an id would suppress all
    // others without one.
    if (!uid.empty() && announced.count(uid) > 0) continue;
    queue_birth_popup_for_fish(fry);
  }
  show_next_birth_popup();
}

void FishNewsNotices::queue_special_birth_popups(const RuntimeStepResult& result) {
  queue_special_birth_popups(result.special_newborns, result.newborns);
}

// The event names no fry; whichever is at the head when the show step runs is the one shown.
void FishNewsNotices::show_next_birth_popup() {
  if (!birth_popup_queue_.empty()) host_.story_queue().enqueue(Record{{"type", "fish_birth"}});
}

bool FishNewsNotices::show_queued_birth_popup() {
  ensure_birth_popup();
  Node* node = find_story_node(host_.ui_layer(), BIRTH_WINDOW_NAME);
  auto* window = dynamic_cast<FishBirthWindow*>(node);
  if (window == nullptr || is_story_node_open(node) || birth_popup_queue_.empty()) return false;
  // Copied before the erase, which would leave a reference to the front dangling. Unlike a
  // species, the fry leaves its list for good here, with no mark in the game state.
  const Record fry = birth_popup_queue_.front();
  birth_popup_queue_.erase(birth_popup_queue_.begin());
  host_.prepare_modal_ui_open("fish_birth_popup");
  window->open_for_fish(fry);
  return true;
}

void FishNewsNotices::on_birth_popup_closed() {
  // The queue must learn that this story has ended before the next fry is offered.
  host_.story_queue().on_story_closed();
  show_next_birth_popup();
}

void FishNewsNotices::print_birth_debug(const std::vector<Record>& special_newborns, size_t newborn_count) const {
  log::info(BIRTH_DEBUG_TAG, "newborns=" + std::to_string(newborn_count) +
                                 " special=" + std::to_string(special_newborns.size()));
  for (const Record& fry : special_newborns) {
    // A fry without a colour is printed with the catalog's default, so rank and multiplier are
    // looked up for that one.
    const std::string color = rec::get_string(fry, "color_id", FishColorCatalog::DEFAULT_COLOR_ID);
    log::info(BIRTH_DEBUG_TAG, "color=" + color + " rank=" + std::to_string(FishColorCatalog::get_rarity_rank(color)) +
                                   " mult=" + std::to_string(FishColorCatalog::get_price_mult(color)));
  }
}

}  // namespace aq
