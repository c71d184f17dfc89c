#pragma once
// The rare guest as the aquarium screen drives it: every frame the poll lets the game state
// record a guest whose time is up (its farewell is queued), starts the offer's clock once the
// trigger is met, and queues the offer when it is due and the player has not put it off during
// this visit. Also the show steps of the offer and the farewell.

#include <map>
#include <string>

namespace aq {

class GoalRewards;
class StoryHost;

class RareGuestStories {
public:
  static constexpr const char* WINDOW_NAME = "RareFishOfferPopup";

  RareGuestStories(StoryHost& host, GoalRewards& rewards) : host_(host), rewards_(rewards) {}

  // At set-up: registers the show steps of "rare_fish_offer" and "rare_fish_left" and builds the
  // window; its answers (accept, put off, close) are the screen's handlers.
  void install();

  // Once at set-up with the offer allowed, then on every frame that is not paused.
  void update_rare_fish_system(bool allow_offer);
  void enqueue_rare_fish_offer_if_ready(const std::string& rare_id);

  // Every close of the offer without accepting it puts the guest off for this visit.
  void postpone_offer_for_this_visit(const std::string& rare_id) { offer_postponed_this_session_[rare_id] = true; }
  // Accepting, placing, moving or removing the guest.
  void forget_postponed_offer(const std::string& rare_id) { offer_postponed_this_session_.erase(rare_id); }
  bool is_offer_postponed(const std::string& rare_id) const { return offer_postponed_this_session_.count(rare_id) > 0; }

  bool show_rare_fish_offer_event(const std::string& rare_id);
  bool show_rare_fish_left_event(const std::string& rare_id);
  const std::string& active_rare_fish_popup_id() const { return active_rare_fish_popup_id_; }
  // The rare window's close handler and the developer reset.
  void clear_active_rare_fish_popup_id() { active_rare_fish_popup_id_.clear(); }

private:
  class RareGuestWindow* window_for_showing();

  StoryHost& host_;
  GoalRewards& rewards_;
  std::map<std::string, bool> offer_postponed_this_session_;
  std::string active_rare_fish_popup_id_;
};

}  // namespace aq
