/*
 * Turns the goal catalog and the condition tests into statuses, lists for display and paid
 * rewards. A status is worked out on request from two sources, the claimed_achievements record and
 * the live condition, with the claim taking precedence. Claiming checks, marks, pays and then
 * saves, in that order. Asking for the next first-day goal is not a pure read, since it can
 * complete the guide.
 */
#include "state/achievement_service.hpp"

#include "base/saturating.hpp"
#include "state/achievement_catalog.hpp"
#include "state/achievement_conditions.hpp"
#include "state/decor_catalog.hpp"
#include "state/first_day_guide.hpp"
#include "state/game_state.hpp"
#include "state/rare_guest_state.hpp"
#include "state/room_places.hpp"
#include "state/slot_purchases.hpp"

namespace aq {

namespace {
Record refusal(const char* message) {
  Record result = Record::object();
  result["changed"] = false;
  result["message"] = message;
  return result;
}

constexpr const char* CLAIM_TEXT_KEYS[] = {"title",
                                           "description",
                                           "condition_hint",
                                           "reward_text",
                                           "reward_type",
                                           "reward_amount",
                                           "icon_path",
                                           "icon_overlay_path",
                                           "icon_tint_color_id",
                                           "reward_icon_path",
                                           "reward_icon_overlay_path",
                                           "reward_icon_tint_color_id",
                                           "target_tab_after_claim"};
}  // namespace

AchievementService::AchievementService(GameState& state) : AchievementService(state, state.rule_context()) {}

std::string AchievementService::get_status(const std::string& achievement_id) const {
  // The claim is looked at first, so a claimed goal stays claimed even after its condition stops
  // holding.
  if (rec::get_bool(state_.claimed_achievements, achievement_id)) return STATUS_CLAIMED;
  return is_condition_met(achievement_id) ? STATUS_READY : STATUS_LOCKED;
}

bool AchievementService::is_condition_met(const std::string& achievement_id) const {
  return AchievementConditions::holds(achievement_id, state_, ctx_);
}

Record AchievementService::with_status(const Record& goal) const {
  Record copy = goal;
  copy["status"] = get_status(rec::get_string(goal, "id"));
  return copy;
}

std::vector<Record> AchievementService::get_achievement_catalog() const { return AchievementCatalog::goals(); }

std::vector<Record> AchievementService::get_available_achievements() const {
  // Two lists put ready goals ahead of locked ones while keeping catalog order within each group;
  // claimed goals land in neither. With A locked, B ready and C locked, the result is B, A, C.
  std::vector<Record> ready;
  std::vector<Record> locked;
  for (const Record& goal : AchievementCatalog::goals()) {
    Record item = with_status(goal);
    if (item["status"] == STATUS_READY) ready.push_back(std::move(item));
    if (item["status"] == STATUS_LOCKED) locked.push_back(std::move(item));
  }
  ready.insert(ready.end(), locked.begin(), locked.end());
  return ready;
}

bool AchievementService::has_ready_achievement() const {
  bool ready = false;
  for (const Record& goal : AchievementCatalog::goals()) {
    if (get_status(rec::get_string(goal, "id")) == STATUS_READY) ready = true;
  }
  return ready;
}

std::vector<Record> AchievementService::get_claimed_achievements() const {
  std::vector<Record> out;
  for (const Record& goal : AchievementCatalog::goals()) {
    if (rec::get_bool(state_.claimed_achievements, rec::get_string(goal, "id"))) out.push_back(with_status(goal));
  }
  RoomPlaces places(state_);
  for (const Record& milestone : AchievementCatalog::room_slot_milestones()) {
    const int64_t slot_id = rec::get_int(milestone, "slot_id", -1);
    if (slot_id < 0 || !places.is_room_slot_unlocked(slot_id)) continue;
    // An unlocked place is shown as an already claimed goal. The overrides go on a copy and set
    // the reward fields to none or empty, so a milestone does not appear as something to collect.
    Record item = milestone;
    item["status"] = STATUS_CLAIMED;
    item["goal_kind"] = "room_slot_milestone";
    item["icon_path"] = "assets/main/slot.png";
    item["reward_type"] = "none";
    item["reward_title"] = "";
    item["reward_text"] = "";
    out.push_back(item);
  }
  return out;
}

Record AchievementService::get_achievement_ui_data(const std::string& achievement_id) const {
  const Record* goal = AchievementCatalog::find(achievement_id);
  return goal == nullptr ? Record::object() : with_status(*goal);
}

// Returns the first goal of the chain that is neither claimed nor met, so a goal that is met but
// still unclaimed is passed over. With the first claimed, the second ready and the third unmet,
// the third is returned. An empty string means the whole chain is done; reaching that point also
// completes the guide unless it is already marked completed.
std::string AchievementService::get_first_day_next_goal_id() {
  for (const std::string& goal_id : AchievementCatalog::first_day_chain()) {
    if (rec::get_bool(state_.claimed_achievements, goal_id) || is_condition_met(goal_id)) continue;
    return goal_id;
  }
  if (!rec::get_bool(state_.first_day_guide, "completed")) FirstDayGuide(state_).complete_first_day_guide(false);
  return "";
}

std::vector<Record> AchievementService::get_discovered_rare_fish_items() {
  std::vector<Record> items = RareGuestState(state_, ctx_).get_rare_fish_collection_items();
  // The fallback below runs only when the collection comes back empty; it builds plain cards from
  // the ids marked true in discovered_rare_fish.
  if (!items.empty()) return items;
  for (auto it = state_.discovered_rare_fish.begin(); it != state_.discovered_rare_fish.end(); ++it) {
    if (!rec::as_bool(it.value()).value_or(false)) continue;
    Record item = Record::object();
    item["id"] = it.key();
    item["title"] = "Редкая рыба";
    item["icon_path"] = "assets/rare_fish/icons/" + it.key() + ".png";
    item["placeholder_text"] = "арт позже";
    item["description"] = "Редкость открыта и сохранена в коллекции.";
    items.push_back(item);
  }
  return items;
}

void AchievementService::pay_reward(const Record& goal) {
  const std::string type = rec::get_string(goal, "reward_type");
  const int64_t amount = rec::get_int(goal, "reward_amount");
  // unlock_id wins whenever the key is present, even with empty text; reward_id is not tried then,
  // and a decor or rare fish reward with an empty id pays nothing.
  const std::string reward_id = goal.contains("unlock_id") ? rec::get_string(goal, "unlock_id") : rec::get_string(goal, "reward_id");
  if (type == "coins") {
    // The saturating add holds the balance at its limit where a plain sum would overflow.
    state_.fish_coins = sat_add(state_.fish_coins, amount);
  } else if (type == "feed") {
    SlotPurchases(state_).add_feed(amount, false);
  } else if ((type == "decor" || type == "decor_unlock") && !reward_id.empty()) {
    state_.unlocked_decor[reward_id] = true;
  } else if (type == "rare_fish" && !reward_id.empty()) {
    state_.discovered_rare_fish[reward_id] = true;
  }
}

Record AchievementService::claim_achievement(const std::string& achievement_id) {
  const Record* goal = AchievementCatalog::find(achievement_id);
  if (goal == nullptr) return refusal("Достижение не найдено.");
  if (rec::get_bool(state_.claimed_achievements, achievement_id)) return refusal("Награда уже получена.");
  if (!is_condition_met(achievement_id)) return refusal("Условие ещё не выполнено.");
  // Marked after all the checks and before the payment, so a second claim of the same id is
  // refused above. The save comes last so that it covers both the mark and the reward.
  state_.claimed_achievements[achievement_id] = true;
  pay_reward(*goal);
  state_.save_now();
  Record result = Record::object();
  result["changed"] = true;
  const std::string reward_text = rec::get_string(*goal, "reward_text");
  result["message"] = reward_text.empty() ? std::string("Награда получена.") : reward_text;
  result["achievement_id"] = achievement_id;
  // Each listed key is assigned whether or not the goal has it, so the result has the same shape
  // for every goal.
  for (const char* key : CLAIM_TEXT_KEYS) {
    if (std::string(key) == "reward_amount") {
      result[key] = rec::get_int(*goal, key);
    } else {
      result[key] = rec::get_string(*goal, key);
    }
  }
  return result;
}

Record AchievementService::get_decor_item(const std::string& decor_id) const {
  return DecorCatalog::get_decor_item(decor_id);
}

std::string AchievementService::get_decor_category_title(const std::string& category_id) const {
  return DecorCatalog::get_decor_category_title(category_id);
}

}  // namespace aq
