/*
 * Answers questions about goal rewards from the current game state, holding no copy of it, so each
 * answer is as fresh as the call. Ready goals come from the achievement service and announced ones
 * from the saved notice record; the difference between them is what a new notice may tell. Without
 * a game state the reads give empty or false results. Choosing a claim's sound is kept apart from
 * playing it, so the choice depends on the claim result alone.
 */
#include "aquarium/stories/goal_rewards.hpp"

#include <algorithm>

#include "aquarium/stories/story_host.hpp"
#include "base/service_registry.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "state/achievement_service.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

Record as_list(const std::vector<Record>& items) {
  Record list = Record::array();
  for (const Record& item : items) list.push_back(item);
  return list;
}

}  // namespace

Record GoalRewards::build_achievements_popup_data() const {
  // The four lists exist even without a game state, so a reader of the data finds each key.
  Record data{{"available", Record::array()}, {"claimed", Record::array()}, {"decor", Record::array()},
              {"rare", Record::array()}};
  GameState* state = host_.game_state();
  if (state == nullptr) return data;
  AchievementService goals(*state);
  data["available"] = as_list(goals.get_available_achievements());
  data["claimed"] = as_list(goals.get_claimed_achievements());
  data["decor"] = as_list(goals.get_unlocked_decor_items());
  data["rare"] = as_list(goals.get_discovered_rare_fish_items());
  return data;
}

std::vector<std::string> GoalRewards::get_ready_achievement_ids() const {
  std::vector<std::string> ids;
  GameState* state = host_.game_state();
  if (state == nullptr) return ids;
  for (const Record& goal : AchievementService(*state).get_available_achievements()) {
    if (rec::get_string(goal, "status") == AchievementService::STATUS_READY) ids.push_back(rec::get_string(goal, "id"));
  }
  return ids;
}

bool GoalRewards::has_ready_achievement_rewards() const {
  GameState* state = host_.game_state();
  return state != nullptr && AchievementService(*state).has_ready_achievement();
}

// For ready ids a, b and an empty one, with a already announced, the result is b. Without a game
// state nothing counts as announced, so each id that is not empty comes back.
std::vector<std::string> GoalRewards::get_unnotified_ready_achievement_ids(
    const std::vector<std::string>& ready_ids) const {
  GameState* state = host_.game_state();
  const std::vector<std::string> notified =
      state != nullptr ? rec::to_text_list(rec::get_array(state->achievement_notice_state, "last_notified_ids"))
                       : std::vector<std::string>{};
  std::vector<std::string> out;
  for (const std::string& id : ready_ids) {
    if (!id.empty() && std::find(notified.begin(), notified.end(), id) == notified.end()) out.push_back(id);
  }
  return out;
}

void GoalRewards::mark_achievement_ready_ids_notified(const std::vector<std::string>& ids) {
  GameState* state = host_.game_state();
  if (ids.empty() || state == nullptr) return;
  // Starting from the whole existing record keeps its other fields, such as the blink flag. A
  // value that is not an object is replaced by a new one.
  Record notice = state->achievement_notice_state.is_object() ? state->achievement_notice_state : Record::object();
  std::vector<std::string> listed = rec::to_text_list(rec::get_array(notice, "last_notified_ids"));
  for (const std::string& id : ids) {
    // The search covers ids added in this same loop, so repeats are dropped too: a listed, then b,
    // a, b given, leaves a, b.
    if (!id.empty() && std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(id);
  }
  notice["last_notified_ids"] = listed;
  state->achievement_notice_state = std::move(notice);
}

void GoalRewards::sync_goals_button_attention_from_state() {
  GameState* state = host_.game_state();
  const bool blink = state != nullptr && rec::get_bool(state->achievement_notice_state, "goals_button_blink");
  // The host also stores the value it is given, so a saved flag left true after the last reward is
  // gone becomes false here.
  host_.set_goals_button_attention(blink && has_ready_achievement_rewards());
}

// Three spellings of the coin type are accepted, and an amount of zero or less never counts as
// coins.
bool GoalRewards::claim_reward_has_coins(const std::string& reward_type, int64_t reward_amount) {
  return reward_amount > 0 && (reward_type == "coins" || reward_type == "fishcoins" || reward_type == "fish_coins");
}

// Coins are tested first, since they would also pass the general test. Type "coins" with 50 gives
// CoinGain, another named type with 1 gives Reward, and "coins" with 0 gives None.
GoalRewards::RewardSound GoalRewards::claim_reward_sound(const Record& claim_result) {
  const std::string type = rec::get_string(claim_result, "reward_type");
  const int64_t amount = rec::get_int(claim_result, "reward_amount");
  if (claim_reward_has_coins(type, amount)) return RewardSound::CoinGain;
  if (amount > 0 && !type.empty()) return RewardSound::Reward;
  return RewardSound::None;
}

void GoalRewards::play_claim_reward_sound(const Record& claim_result) const {
  const RewardSound sound = claim_reward_sound(claim_result);
  if (sound == RewardSound::None || !host_.is_running()) return;
  auto* audio = find_service<AquariumAudioService>("Aqua_Audio");
  if (audio == nullptr) return;
  if (sound == RewardSound::CoinGain) {
    audio->play_coin_gain();
  } else {
    audio->play_reward();
  }
}

}  // namespace aq
