#pragma once
// The goals' side of the aquarium screen that the goals window, the waiting-reward notice and
// the goals button share: the data the goals window shows, the goals ready to claim, which of
// them the notice has already announced, and which sound a claimed reward plays.

#include <string>
#include <vector>

#include "base/record.hpp"

namespace aq {

class StoryHost;

class GoalRewards {
public:
  enum class RewardSound { None, CoinGain, Reward };

  explicit GoalRewards(StoryHost& host) : host_(host) {}

  // GoalsPopupRecord: `available` (ready goals first), `claimed`, `decor` and `rare`, built fresh.
  Record build_achievements_popup_data() const;
  std::vector<std::string> get_ready_achievement_ids() const;
  bool has_ready_achievement_rewards() const;
  // The given ids, in order, that are not empty and not yet announced.
  std::vector<std::string> get_unnotified_ready_achievement_ids(const std::vector<std::string>& ready_ids) const;
  // Adds the ids to the announced ones; the caller saves.
  void mark_achievement_ready_ids_notified(const std::vector<std::string>& ids);

  // The saved blink flag, shown by the button only while a reward waits.
  void sync_goals_button_attention_from_state();

  static bool claim_reward_has_coins(const std::string& reward_type, int64_t reward_amount);
  static RewardSound claim_reward_sound(const Record& claim_result);
  // Plays the sound of a claim while the screen runs and the audio service is there.
  void play_claim_reward_sound(const Record& claim_result) const;

private:
  StoryHost& host_;
};

}  // namespace aq
