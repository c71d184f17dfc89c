// The actions of the residents list: selling a fish or a plant and removing a dead fish. Each
// press looks its resident up again in the live record, since the list may be older than it.

#include <algorithm>
#include <optional>

#include "aquarium/residents/resident_texts.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "base/log.hpp"
#include "base/saturating.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "room/room_services.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_economy.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// The place's list under `key` when it is a list, else null.
Record* list_of(Record& slot, const char* key) {
  // The pointer leads into the live record, so erasing through it changes the place itself. It
  // must not be kept once the slot or the list may have been replaced.
  auto found = slot.find(key);
  return found != slot.end() && found->is_array() ? &*found : nullptr;
}

// The fish record at the index of the place's fish list, else null.
Record* fish_at(Record& slot, int fish_index) {
  Record* fish = list_of(slot, "fish");
  // The null test has to come first, as size() is read through the pointer. With three fish only
  // 0, 1 and 2 pass.
  if (fish == nullptr || fish_index < 0 || static_cast<size_t>(fish_index) >= fish->size()) return nullptr;
  Record& entry = (*fish)[static_cast<size_t>(fish_index)];
  return entry.is_object() ? &entry : nullptr;
}

// The first plant record with the uid; an empty uid never matches.
int find_plant_index(const Record& plants, const std::string& plant_uid) {
  // Without this an empty uid would match the first record whose own plant_uid is empty, and the
  // wrong plant would be sold.
  if (plant_uid.empty()) return -1;
  for (size_t i = 0; i < plants.size(); ++i) {
    if (plants[i].is_object() && rec::get_string(plants[i], "plant_uid") == plant_uid) return static_cast<int>(i);
  }
  return -1;
}

// A debug build's note of a place left holding more plants than its type allows.
void warn_if_over_plant_limit(const std::string& aquarium_type, size_t count) {
  const int64_t limit = AquariumCatalog::get_plant_birth_limit(aquarium_type);
  // Only logs; the sale goes on either way. With a limit of 5, five plants left pass quietly and
  // six are noted.
  if (!log::is_debug_build() || static_cast<int64_t>(count) <= limit) return;
  log::warn("ResidentsPopup", "Plant count exceeded birth limit after sell: aquarium_id=" + aquarium_type +
                                  " count=" + std::to_string(count) + " limit=" + std::to_string(limit));
}

// Clears the plant-sale lock on every way out of a sale.
class SellLock {
public:
  explicit SellLock(bool& flag) : flag_(flag) { flag_ = true; }
  ~SellLock() { flag_ = false; }
  // Not copyable, since the destructor of a copy would clear the flag while the first lock is
  // still held.
  SellLock(const SellLock&) = delete;
  SellLock& operator=(const SellLock&) = delete;

private:
  bool& flag_;
};

}  // namespace

// For kind "fish" and uid "f7" the subject is "fish:f7:". The closing colon keeps it from being a
// leading part of the subject of "f70". An empty uid names no resident and is skipped.
void ResidentsPopup::forget_speedups(GameState& state, const char* kind, const std::string& uid) {
  if (!uid.empty()) state.clear_timer_speedup_counts_for_subject(std::string(kind) + ":" + uid + ":", false);
}

// Every check comes before the erase, so an empty result means that nothing was changed. The
// caller must still save the place and rebuild the list.
std::optional<Record> ResidentsPopup::take_fish(int fish_index, bool dead) {
  GameState* state = room::game_state();
  if (state == nullptr || current_slot_id_ < 0) return std::nullopt;
  SlotRecord& slot = state->get_slot_data(current_slot_id_);
  const Record* stored = fish_at(slot, fish_index);
  if (stored == nullptr) return std::nullopt;
  const RuleContext rules = state->rule_context();
  // A record of its own, so the fish can still be read after its stored entry is erased.
  Record fish = FishFactory::normalize_fish_dict(*stored, rules);
  // A sale passes false and so refuses a fish that has died since the list was drawn; a removal
  // passes true and refuses a live one.
  if ((FishEconomy::get_state(fish, rules.now()) == "dead") != dead) return std::nullopt;
  // Later fish move down by one: after erasing 1, the fish at 2 becomes 1. Cards built earlier
  // hold outdated indexes until the rebuild.
  list_of(slot, "fish")->erase(static_cast<size_t>(fish_index));
  forget_speedups(*state, "fish", rec::get_string(fish, "fish_uid"));
  return fish;
}

// The order matters: listeners of sale_completed still find the old balance, and the coins are
// added before the place is handed back, so the save comes after the credit.
void ResidentsPopup::credit_sale(GameState& state, int slot_id, int64_t price) {
  sale_completed.emit(price);
  // Saturating addition holds the balance at its limit instead of letting a huge sum overflow.
  state.fish_coins = sat_add(state.fish_coins, price);
  state.set_slot_data(slot_id, state.get_slot_data(slot_id), true);
}

void ResidentsPopup::_on_sell_fish_pressed(int fish_index) {
  const int slot_id = current_slot_id_;
  const std::optional<Record> fish = take_fish(fish_index, false);
  if (!fish) return;
  // Needs no null test, because take_fish returns a fish only when there is a game state.
  GameState& state = *room::game_state();
  const SlotRecord& slot = state.get_slot_data(slot_id);
  // Priced from the normalized copy under the place's present water and satiety, after the fish
  // has left the list; a negative price counts as 0.
  const int64_t price = std::max<int64_t>(0, FishEconomy::get_sell_price(*fish, ResidentTexts::water_of(slot),
                                                                         ResidentTexts::satiety_of(slot),
                                                                         state.now_unix()));
  credit_sale(state, slot_id, price);
  finish_sale(price);
}

void ResidentsPopup::_on_sell_plant_pressed(const std::string& plant_uid) {
  GameState* state = room::game_state();
  const int slot_id = current_slot_id_;
  // The lock turns away a second plant sale started while one is running, for instance by a
  // listener of sale_completed.
  if (sell_locked_ || state == nullptr || slot_id < 0) return;
  int64_t price = 0;
  {
    // The block ends before finish_sale, which rebuilds the list: plant cards receive
    // !sell_locked_, so the flag must be cleared by then.
    SellLock lock(sell_locked_);
    SlotRecord& slot = state->get_slot_data(slot_id);
    Record* plants = list_of(slot, "plants");
    if (plants == nullptr) return;
    const int index = find_plant_index(*plants, plant_uid);
    if (index < 0) {
      log::warn("ResidentsPopup", "Не удалось продать растение: plant_uid не найден: " + plant_uid);
      _rebuild_content();
      return;
    }
    const RuleContext rules = state->rule_context();
    // Growth is recalculated for the moment of the press, so the price paid can differ from the
    // one shown when the card was built.
    const Record plant = AquariumPlantRuntime::update_growth_fields_with_context((*plants)[static_cast<size_t>(index)],
                                                                                slot, rules, 1.0, rules.now());
    const std::string uid = rec::get_string(plant, "plant_uid", plant_uid);
    const std::string aquarium_type = state->current_aquarium_type;
    price = std::max<int64_t>(0, PlantEconomy::get_sell_price(plant, slot, aquarium_type, rules));
    // Price and uid are taken before this, as the erase ends the life of the stored record.
    plants->erase(static_cast<size_t>(index));
    forget_speedups(*state, "plant", uid);
    warn_if_over_plant_limit(aquarium_type, plants->size());
    credit_sale(*state, slot_id, price);
  }
  finish_sale(price);
}

// Pays nothing and emits no sale_completed: the place is saved, the list rebuilt, and data_changed
// sent.
void ResidentsPopup::_on_remove_dead_fish_pressed(int fish_index) {
  const int slot_id = current_slot_id_;
  if (!take_fish(fish_index, true)) return;
  GameState& state = *room::game_state();
  state.set_slot_data(slot_id, state.get_slot_data(slot_id), true);
  _rebuild_content();
  data_changed.emit();
}

// data_changed goes out last, so its listeners find the balance label and the list already up to
// date. Without an audio service only the sound is left out.
void ResidentsPopup::finish_sale(int64_t price) {
  _refresh_coin_balance_label();
  _rebuild_content();
  _show_coin_reward_feedback(price, true);
  if (auto* audio = room::audio()) audio->play_coin_gain();
  _play_balance_coin_bounce();
  data_changed.emit();
}

}  // namespace aq
