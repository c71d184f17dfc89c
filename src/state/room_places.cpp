/*
 * Opens places, changes aquarium types and turns residents into coins, all by editing the one
 * GameState it is given. A paid or selling operation makes its refusals first, then changes coins
 * and the place's data, and calls save_now last, so one save holds both sides of the trade. The
 * two sales start by running their own preview and reuse its record as the result, so the amount
 * paid is the total in that record. Coin sums go through saturating arithmetic and stop at the
 * limit instead of wrapping.
 */
#include "state/room_places.hpp"

#include <algorithm>

#include "base/rounding.hpp"
#include "base/saturating.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/plants/plant_economy.hpp"
#include "state/first_day_guide.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {
OperationResult refusal(const std::string& message) { return OperationResult::refusal(message); }

// Only the first "%d" is replaced, and the pattern is never given to printf, so any other percent
// sign stays plain text. A pattern without "%d" comes back unchanged.
std::string with_number(const char* pattern, int64_t number) {
  std::string text = pattern;
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

// A missing list, or a member that is not an array, counts as 0. Unlike count_income, this counts
// entries of every kind, dead fish included.
int64_t list_size(const SlotRecord& slot, const char* key) {
  const Record* list = rec::find(slot, key);
  return list != nullptr && list->is_array() ? static_cast<int64_t>(list->size()) : 0;
}
}  // namespace

// Place 0 is open whatever the stored count says. The others are open while their number lies
// below the count: a count of 2 opens places 0 and 1. Negative numbers are refused.
bool RoomPlaces::is_room_slot_unlocked(int64_t slot_id) {
  if (slot_id == 0) return true;
  return slot_id > 0 && slot_id < get_unlocked_room_slot_count();
}

// Reading also repairs: the clamped count is written back to the state, so a stored 0 becomes 1
// and a count that is too high becomes SLOT_COUNT. Nothing is saved here.
int64_t RoomPlaces::get_unlocked_room_slot_count() {
  state_.unlocked_room_slot_count = std::clamp<int64_t>(state_.unlocked_room_slot_count, 1, SLOT_COUNT);
  return state_.unlocked_room_slot_count;
}

// Places open in order, so the number of open places is also the number of the next one: with
// places 0 and 1 open the result is 2. When all are open it is -1.
int64_t RoomPlaces::get_next_locked_room_slot_id() {
  const int64_t open = get_unlocked_room_slot_count();
  return open < SLOT_COUNT ? open : -1;
}

// Charges nothing; the coins are the business of buy_next_room_slot. The clamp comes after the
// addition, so the stored count ends within 1..SLOT_COUNT whatever it was before.
bool RoomPlaces::unlock_next_room_slot(bool save_after_set) {
  if (state_.unlocked_room_slot_count >= SLOT_COUNT) return false;
  state_.unlocked_room_slot_count = std::clamp<int64_t>(state_.unlocked_room_slot_count + 1, 1, SLOT_COUNT);
  if (save_after_set) state_.save_now();
  return true;
}

// The place number is read before the unlocking, because afterwards the same call would name the
// following place. A negative price counts as 0, so a purchase cannot add coins.
OperationResult RoomPlaces::buy_next_room_slot(int64_t price, bool save_after_set) {
  const int64_t slot_id = get_next_locked_room_slot_id();
  if (slot_id < 0) return refusal("Все места уже открыты.");
  const int64_t cost = std::max<int64_t>(price, 0);
  if (state_.fish_coins < cost) {
    // The flag lets a caller tell a shortage of coins from the other refusal without comparing
    // message texts.
    return refusal("Не хватает монет.").with(OperationFlag::NotEnoughCoins);
  }
  state_.fish_coins = sat_sub(state_.fish_coins, cost);
  // Called with false so that the save below happens once, after both the coins and the count have
  // changed. The result can be ignored: get_next_locked_room_slot_id has just clamped the count
  // and found it below SLOT_COUNT.
  unlock_next_room_slot(false);
  if (save_after_set) state_.save_now();
  OperationResult result = OperationResult::success("Открыто новое место.");
  result.with_value("slot_id", slot_id).with_value("price", cost);
  return result;
}

// Takes no coins, and does nothing, without a message, on a place that is not open. Only two
// members of the place's record are changed, so what else it holds stays, and the place becomes
// the current one.
void RoomPlaces::set_slot_aquarium(int64_t slot_id, const std::string& aquarium_id) {
  if (!is_room_slot_unlocked(slot_id)) return;
  SlotRecord slot = state_.get_slot_data(slot_id);
  slot["opened"] = true;
  slot["aquarium_id"] = aquarium_id;
  state_.set_slot_data(slot_id, slot, false);
  state_.current_slot_id = slot_id;
  state_.current_aquarium_type = aquarium_id;
  // The guide is given only the place number, so the cup has to be stored in the state before this
  // call. It also runs before save_now, so that whatever it changes goes into the same save.
  if (aquarium_id == "cup") FirstDayGuide(state_).ensure_first_day_guide_slot(slot_id, false);
  state_.save_now();
}

// Every refusal stands before the first change, so a refused upgrade costs nothing and leaves the
// aquarium as it was.
OperationResult RoomPlaces::upgrade_slot_aquarium(int64_t slot_id, const std::string& target, bool save_after_set) {
  if (!GameState::is_place_id(slot_id)) return refusal("Слот не найден.");
  const std::string current = state_.get_slot_aquarium_id(slot_id);
  if (current.empty()) return refusal("В слоте нет аквариума.");
  if (target.empty() || !AquariumCatalog::has(target)) return refusal("Аквариум не найден.");
  if (target == current) return refusal("Этот аквариум уже установлен.");
  // The order must be strictly higher: a different type of equal rank is refused too.
  if (AquariumCatalog::get_upgrade_order(target) <= AquariumCatalog::get_upgrade_order(current)) {
    return refusal("Это не апгрейд.");
  }
  // Only the record of this one place is changed below, so a type that spans several places cannot
  // be installed here.
  if (AquariumCatalog::get_slot_span(target) > 1) return refusal("Большие аквариумы позже.");
  SlotRecord slot = state_.get_slot_data(slot_id);
  // A list exactly at the limit still fits: with a limit of 5, five fish pass and six are refused.
  // Dead fish take up room as well, since the entries are counted without looking at their state.
  if (list_size(slot, "fish") > AquariumCatalog::get_birth_fish_limit(target)) {
    return refusal("В новом аквариуме не хватит места рыбам.");
  }
  if (list_size(slot, "plants") > AquariumCatalog::get_plant_birth_limit(target)) {
    return refusal("В новом аквариуме не хватит места растениям.");
  }
  const int64_t price = AquariumCatalog::get_upgrade_price(current, target);
  if (state_.fish_coins < price) return refusal("Не хватает монет.");
  state_.fish_coins = sat_sub(state_.fish_coins, price);
  slot["aquarium_id"] = target;
  slot["opened"] = true;
  state_.set_slot_data(slot_id, slot, false);
  // current_aquarium_type mirrors the type of the current place, so it follows the upgrade only
  // when that place is the one upgraded.
  if (state_.current_slot_id == slot_id) state_.current_aquarium_type = target;
  if (save_after_set) state_.save_now();
  OperationResult result = OperationResult::success("Аквариум обновлён.");
  result.with_value("old_aquarium_id", current).with_value("new_aquarium_id", target).with_value("price", price);
  return result;
}

// Prices all residents at a single moment, with now read once before the loops. Entries that are
// not objects are neither counted nor priced. A dead fish is counted but earns nothing: three
// fish, one dead and the others worth 10 and 15, give fish_count 3, dead_fish_count 1 and
// fish_income 25.
RoomPlaces::Income RoomPlaces::count_income(const Record& slot, const RuleContext& ctx) const {
  Income income;
  const double water = rec::get_real_clamped(slot, "water_state", 100.0, 0.0, 100.0);
  const double hunger = rec::get_real_clamped(slot, "hunger_value", 100.0, 0.0, 110.0);
  const std::string aquarium_id = rec::get_string(slot, "aquarium_id");
  const int64_t now = state_.now_unix();
  for (const Record& entry : rec::get_array(slot, "fish")) {
    if (!entry.is_object()) continue;
    ++income.fish_count;
    const Record fish = state_.rules().normalize_fish_dict(entry);
    if (FishEconomy::get_state(fish, now) == "dead") {
      ++income.dead_fish_count;
      continue;
    }
    // A negative price is raised to 0, so one resident cannot reduce what the others bring.
    income.fish_income = sat_add(income.fish_income, std::max<int64_t>(FishEconomy::get_sell_price(fish, water, hunger, now), 0));
  }
  for (const Record& entry : rec::get_array(slot, "plants")) {
    if (!entry.is_object()) continue;
    ++income.plant_count;
    // Growth is brought up to now in a separate record used just for the price; the slot is const
    // here, so a preview does not advance the stored plants.
    const Record plant = AquariumPlantRuntime::update_growth_fields_with_context(entry, slot, ctx, 1.0, now);
    income.plant_income =
        sat_add(income.plant_income, std::max<int64_t>(PlantEconomy::get_sell_price(plant, slot, aquarium_id, ctx), 0));
  }
  return income;
}

// Each key gets a value before the first return, so a caller may read the counts and the message
// even when valid is false. A place without an aquarium is not valid here, unlike in
// preview_sell_aquarium_slot.
Record RoomPlaces::preview_clear_aquarium_slot(int64_t slot_id, const RuleContext& ctx) {
  Record preview = Record::object();
  preview["valid"] = false;
  for (const char* key : {"fish_count", "plant_count", "dead_fish_count", "fish_income", "plant_income", "total_income"}) {
    preview[key] = 0;
  }
  preview["message"] = "Слота нет.";
  if (!GameState::is_place_id(slot_id) || !state_.has_aquarium(slot_id)) return preview;
  const Income income = count_income(state_.get_slot_data(slot_id), ctx);
  const int64_t total = sat_add(income.fish_income, income.plant_income);
  preview["valid"] = true;
  preview["fish_count"] = income.fish_count;
  preview["plant_count"] = income.plant_count;
  preview["dead_fish_count"] = income.dead_fish_count;
  preview["fish_income"] = income.fish_income;
  preview["plant_income"] = income.plant_income;
  preview["total_income"] = total;
  preview["message"] = income.fish_count + income.plant_count == 0
                           ? std::string("Некого выселять.")
                           : with_number("Продажа жителей принесёт %d монет.", total);
  return preview;
}

Record RoomPlaces::clear_aquarium_slot_residents(int64_t slot_id, const RuleContext& ctx, bool save_after_set) {
  Record result = preview_clear_aquarium_slot(slot_id, ctx);
  result["changed"] = false;
  if (!result["valid"].get<bool>()) return result;
  // The count decides, not the income: an aquarium holding only dead fish is still emptied, for 0
  // coins.
  if (result["fish_count"].get<int64_t>() + result["plant_count"].get<int64_t>() == 0) {
    result["message"] = "Некого выселять.";
    return result;
  }
  SlotRecord slot = state_.get_slot_data(slot_id);
  // This call gets the record while it still lists the fish and plants; after the next two lines
  // they could no longer be found in it.
  state_._clear_slot_timer_speedup_counts(slot);
  slot["fish"] = Record::array();
  slot["plants"] = Record::array();
  // A portion begun for the old residents must not carry over to new ones, so feeding starts
  // afresh, with hunger at the 100 that count_income also assumes when the value is missing. The
  // aquarium, equipment and decor are left alone.
  slot["feeding_portion_active"] = false;
  slot["feeding_portion_target"] = 0.0;
  slot["feeding_portion_hunger_mark"] = 0.0;
  slot["feeding_portion_started_unix"] = 0;
  slot["hunger_value"] = 100.0;
  const int64_t total = result["total_income"].get<int64_t>();
  state_.fish_coins = sat_add(state_.fish_coins, total);
  state_.set_slot_data(slot_id, slot, false);
  if (save_after_set) state_.save_now();
  result["changed"] = true;
  result["message"] = with_number("Аквариум освобождён. Получено %d монет.", total);
  return result;
}

// An empty place is valid but has has_aquarium false, so both flags must be checked before
// selling, as sell_aquarium_slot does.
Record RoomPlaces::preview_sell_aquarium_slot(int64_t slot_id, const RuleContext& ctx) {
  Record preview = Record::object();
  preview["valid"] = false;
  preview["has_aquarium"] = false;
  preview["aquarium_id"] = "";
  preview["aquarium_title"] = "";
  for (const char* key : {"fish_count", "plant_count", "dead_fish_count", "fish_income", "plant_income",
                          "aquarium_income", "equipment_income", "decor_income", "total_income"}) {
    preview[key] = 0;
  }
  preview["message"] = "Слота нет.";
  if (!GameState::is_place_id(slot_id)) return preview;
  preview["valid"] = true;
  const std::string aquarium_id = state_.get_slot_aquarium_id(slot_id);
  if (aquarium_id.empty()) {
    preview["message"] = "Слот уже пустой.";
    return preview;
  }
  const Income income = count_income(state_.get_slot_data(slot_id), ctx);
  // Based on the catalog price of the present type, not on what was paid through upgrades, and
  // rounded to whole coins. With a multiplier of 0.5, for instance, a price of 300 would give 150.
  const int64_t aquarium_income =
      round_to_int(static_cast<double>(AquariumCatalog::get_price(aquarium_id)) * GameState::AQUARIUM_RESALE_MULT);
  const std::string title = rec::get_string(AquariumCatalog::get_data(aquarium_id), "title");
  const int64_t total = sat_add(sat_add(income.fish_income, income.plant_income), aquarium_income);
  preview["has_aquarium"] = true;
  preview["aquarium_id"] = aquarium_id;
  preview["aquarium_title"] = title.empty() ? aquarium_id : title;
  preview["fish_count"] = income.fish_count;
  preview["plant_count"] = income.plant_count;
  preview["dead_fish_count"] = income.dead_fish_count;
  preview["fish_income"] = income.fish_income;
  preview["plant_income"] = income.plant_income;
  preview["aquarium_income"] = aquarium_income;
  preview["total_income"] = total;
  preview["message"] = with_number("Продажа аквариума принесёт %d монет.", total);
  return preview;
}

Record RoomPlaces::sell_aquarium_slot(int64_t slot_id, const RuleContext& ctx, bool save_after_set) {
  Record result = preview_sell_aquarium_slot(slot_id, ctx);
  result["changed"] = false;
  if (!result["valid"].get<bool>() || !result["has_aquarium"].get<bool>()) return result;
  const int64_t total = result["total_income"].get<int64_t>();
  // Must come before the record is replaced below, while the residents are still in it.
  state_._clear_slot_timer_speedup_counts(state_.get_slot_data(slot_id));
  state_.fish_coins = sat_add(state_.fish_coins, total);
  // The preview is valid only for a real place id, so the cast and the indexing stay in range. The
  // record, the state flag and the type are kept separately per place and have to be reset
  // together. The unlocked count is not touched, so the place stays open for another aquarium.
  const int id = static_cast<int>(slot_id);
  state_.slot_data[id] = state_._make_empty_slot_data();
  state_.slot_states[id] = false;
  state_.slot_aquarium_types[id] = "";
  // With its aquarium gone the place can no longer be the current one; -1 stands for no current
  // place.
  if (state_.current_slot_id == slot_id) {
    state_.current_slot_id = -1;
    state_.current_aquarium_type.clear();
  }
  if (save_after_set) state_.save_now();
  result["changed"] = true;
  result["slot_id"] = slot_id;
  result["old_aquarium_id"] = result["aquarium_id"];
  result["message"] = with_number("Аквариум продан. Получено %d монет.", total);
  return result;
}

}  // namespace aq
