/*
 * Applies feed changes and equipment and ground purchases to the shared GameState. A purchase
 * checks its arguments and the place, works on a local slot record, takes the coins only after the
 * last check, and then stores the record back. Refusals cost nothing, though an "already
 * installed" refusal still writes back the tidied list. Saving is left to the caller's
 * save_after_set, so several changes can be grouped under one save.
 */
#include "state/slot_purchases.hpp"

#include <algorithm>

#include "base/saturating.hpp"
#include "rules/equipment/equipment_catalog.hpp"
#include "state/game_state.hpp"
#include "state/save_readers.hpp"

namespace aq {

namespace {
constexpr const char* INCOMPATIBLE_FALLBACK = "Не помещается в стакан. Подходит для банок от 3 л.";
constexpr const char* LOCKED_FALLBACK = "Сначала нужен обычный фильтр.";

OperationResult refusal(const std::string& message) { return OperationResult::refusal(message); }

// The flag, ground id and price are attached to refusals as well as successes, so the caller can
// read them in either case.
OperationResult ground_result(bool changed, OperationFlag flag, const std::string& ground_id, int64_t price,
                              const char* message) {
  OperationResult result = changed ? OperationResult::success(message) : OperationResult::refusal(message);
  result.with(flag).with_value("ground_id", ground_id).with_value("price", price);
  return result;
}

Record to_record_list(const std::vector<std::string>& ids) { return SaveReaders::to_list(ids); }
}  // namespace

int64_t SlotPurchases::get_feed_stock() { return std::max<int64_t>(state_.feed_stock, 0); }

void SlotPurchases::add_feed(int64_t amount, bool save_after_set) {
  if (amount <= 0) return;
  // The clamp repairs a negative stored stock: with -5 stored, adding 3 leaves 0, not -2.
  state_.feed_stock = std::max<int64_t>(0, sat_add(state_.feed_stock, amount));
  if (save_after_set) state_.save_now();
}

// Amounts of zero or less are always affordable, matching consume_feed, which returns true for
// them without touching the stock or saving.
bool SlotPurchases::can_consume_feed(int64_t amount) { return amount <= 0 || get_feed_stock() >= amount; }

bool SlotPurchases::consume_feed(int64_t amount, bool save_after_set) {
  if (amount <= 0) return true;
  // No part of the amount is taken when the stock is short: with 2 left, a request for 3 fails and
  // the 2 remain.
  if (get_feed_stock() < amount) return false;
  state_.feed_stock = std::max<int64_t>(0, state_.feed_stock - amount);
  if (save_after_set) state_.save_now();
  return true;
}

// Only ever sets flags to true and does not save, so it has to run before the purchase's own save.
void SlotPurchases::register_equipment_progress_flags(const std::string& equipment_id) {
  if (rec::get_string(EquipmentCatalog::get_data(equipment_id), "type") == "filter") {
    state_.claimed_achievements["first_filter_installed"] = true;
  }
  if (equipment_id == EquipmentCatalog::FILTER_SMALL_02_ID) {
    state_.claimed_achievements["filter_small_02_purchased"] = true;
  }
}

OperationResult SlotPurchases::buy_equipment_for_slot(int64_t slot_id, const std::string& equipment_id, int64_t given_price,
                                             bool save_after_set) {
  if (!GameState::is_place_id(slot_id)) return refusal("Слот не найден.");
  if (equipment_id.empty()) return refusal("Оборудование не выбрано.");
  if (!EquipmentCatalog::has(equipment_id)) return refusal("Оборудование не найдено.");
  const int64_t catalog_price = EquipmentCatalog::get_price(equipment_id);
  // A positive catalog price overrides the caller's: catalog 50 with 30 given charges 50, catalog
  // 0 with 30 given charges 30. The outer max stops a negative price from adding coins.
  const int64_t price = std::max<int64_t>(catalog_price > 0 ? catalog_price : given_price, 0);
  const std::string aquarium_id = state_.get_slot_aquarium_id(slot_id);
  if (aquarium_id.empty()) return refusal("В слоте нет аквариума.");
  if (!state_.rules().is_equipment_compatible(equipment_id, aquarium_id)) {
    return refusal(state_._l10n_t(EquipmentCatalog::get_incompatible_reason_key(equipment_id), INCOMPATIBLE_FALLBACK))
        .with(OperationFlag::Incompatible);
  }
  SlotRecord slot = state_.get_slot_data(slot_id);
  std::vector<std::string> installed = state_.rules().normalize_equipment(rec::get_array(slot, "equipment"));
  if (std::find(installed.begin(), installed.end(), equipment_id) != installed.end()) {
    // The refusal still stores the normalized list, so this path can write and save the slot even
    // though nothing was bought.
    slot["equipment"] = to_record_list(installed);
    state_.set_slot_data(slot_id, slot, save_after_set);
    return refusal("Это оборудование уже стоит.").with(OperationFlag::AlreadyInstalled);
  }
  const std::string required = EquipmentCatalog::get_required_equipment_id(equipment_id);
  // The prerequisite is looked up without a slot id, so it need not stand in the place being
  // equipped.
  if (!required.empty() && !state_.has_equipment_anywhere(required)) {
    return refusal(state_._l10n_t(EquipmentCatalog::get_locked_reason_key(equipment_id), LOCKED_FALLBACK)).with(OperationFlag::Locked);
  }
  if (state_.fish_coins < price) return refusal("Не хватает монет.").with(OperationFlag::NotEnoughCoins);
  state_.fish_coins = sat_sub(state_.fish_coins, price);
  const std::string family = state_.rules().get_equipment_family(equipment_id);
  // The new item displaces whatever shares its family; the others keep their order and the new one
  // goes last. This runs after the coin check, so a refused purchase removes nothing.
  std::erase_if(installed, [&](const std::string& id) { return state_.rules().get_equipment_family(id) == family; });
  installed.push_back(equipment_id);
  register_equipment_progress_flags(equipment_id);
  slot["equipment"] = to_record_list(installed);
  // Stored with saving off so that the single save below comes after the coins, the progress flags
  // and the slot have all changed.
  state_.set_slot_data(slot_id, slot, false);
  if (save_after_set) state_.save_now();
  OperationResult result = OperationResult::success("Оборудование установлено.");
  result.with_value("equipment_id", equipment_id).with_value("price", price);
  return result;
}

OperationResult SlotPurchases::buy_or_install_ground_for_slot(int64_t slot_id, const std::string& ground_id, int64_t given_price,
                                                     bool save_after_set) {
  if (!GameState::is_place_id(slot_id)) return refusal("Слот не найден.");
  if (ground_id.empty()) return refusal("Грунт не выбран.");
  // Unlike equipment, ground is charged at the price the caller passes, with negatives raised to
  // 0.
  const int64_t price = std::max<int64_t>(given_price, 0);
  if (!state_.has_aquarium(slot_id)) return refusal("В слоте нет аквариума.");
  SlotRecord slot = state_.get_slot_data(slot_id);
  std::vector<std::string> owned = SaveReaders::normalize_string_id_array(rec::get_array(slot, "owned_ground_ids"));
  const std::string current = rec::get_string(slot, "ground_id");
  // The ground in use counts as owned even if the list lacks it. With "a" laid and an empty list,
  // buying "b" stores both, and going back to "a" later is free.
  if (!current.empty() && std::find(owned.begin(), owned.end(), current) == owned.end()) owned.push_back(current);
  if (ground_id == current) {
    slot["owned_ground_ids"] = to_record_list(owned);
    state_.set_slot_data(slot_id, slot, save_after_set);
    return ground_result(false, OperationFlag::AlreadyInstalled, ground_id, 0, "Этот грунт уже установлен.");
  }
  // Tested before the coins, so switching to an owned ground works with an empty purse and reports
  // a price of 0.
  if (std::find(owned.begin(), owned.end(), ground_id) != owned.end()) {
    slot["ground_id"] = ground_id;
    slot["owned_ground_ids"] = to_record_list(owned);
    state_.set_slot_data(slot_id, slot, save_after_set);
    return ground_result(true, OperationFlag::InstalledFromOwned, ground_id, 0, "Купленный грунт установлен.");
  }
  if (state_.fish_coins < price) return ground_result(false, OperationFlag::NotEnoughCoins, ground_id, price, "Не хватает монет.");
  state_.fish_coins = sat_sub(state_.fish_coins, price);
  owned.push_back(ground_id);
  slot["ground_id"] = ground_id;
  slot["owned_ground_ids"] = to_record_list(owned);
  state_.set_slot_data(slot_id, slot, false);
  if (save_after_set) state_.save_now();
  return ground_result(true, OperationFlag::Purchased, ground_id, price, "Грунт куплен и установлен.");
}

int64_t SlotPurchases::get_first_occupied_slot_id() {
  // The lowest occupied id wins; -1 means that no place has an aquarium.
  for (int id = 0; id < SLOT_COUNT; ++id) {
    if (state_.has_aquarium(id)) return id;
  }
  return -1;
}

}  // namespace aq
