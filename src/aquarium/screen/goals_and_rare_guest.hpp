#pragma once
// The goals button and the goals window of the aquarium screen, whose claims, decor and
// rare-guest actions go to the story pieces and to the game state; and the rare guest's offer
// window: accepting settles the guest here, "later" and any close put it off for this visit.

#include <string>

#include "engine/core/node_handle.hpp"

namespace aq {

class AchievementsPopup;
class AquariumStories;
class AquariumScene;
class Button;

class GoalsAndRareGuest {
public:
  static constexpr const char* GOALS_WINDOW_NAME = "AchievementsPopup";

  explicit GoalsAndRareGuest(AquariumScene& scene) : scene_(scene) {}

  // Builds the goals button and window once and connects them and the rare guest's window.
  void build();
  AchievementsPopup* goals_window() const;

  void on_rare_fish_offer_accepted(const std::string& rare_id);
  void on_rare_fish_offer_postponed(const std::string& rare_id);
  void on_rare_fish_offer_popup_closed();
  void on_rare_fish_action_requested(const std::string& rare_id, const std::string& action);

private:
  void connect_rare_offer_window();
  void refresh_goals_window_data(bool show_rare_tab);
  AquariumStories& stories();

  AquariumScene& scene_;
  Handle<Button> goals_button_;
  Handle<AchievementsPopup> goals_window_;
};

}  // namespace aq
