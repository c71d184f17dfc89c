// The aquarium screen as the host of its story pieces: what they may ask of it (windows, jumps,
// refreshes, the top buttons), and where the pieces and their windows join the screen.

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/goals_and_rare_guest.hpp"
#include "aquarium/screen/place_actions.hpp"
#include "aquarium/screen/scene_windows.hpp"
#include "aquarium/screen/settings_and_report.hpp"
#include "aquarium/screen/shop_results.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/aquarium_side_decor_story.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_cycle_page_story.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "aquarium/stories/rare_guest_stories.hpp"
#include "aquarium/timers/aquarium_event_timers_panel.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "engine/tree/scene_tree.hpp"
#include "notices/achievements_popup.hpp"

namespace aq {
namespace {

// The story windows the pieces build when they need them, each counted as an open window while
// shown, and whether it hides the events panel (the species notice and the tutorial do).
struct StoryWindowPath {
  // Handed unchanged to register_window_path(), so it must match the node path under which the
  // story piece builds its window.
  const char* path;
  bool hides_events_panel;
  // Defaults to off, so rows with two values leave it out; of the rows below only the tutorial
  // overlay turns it on.
  bool hide_for_tool_mode = false;
};
constexpr StoryWindowPath STORY_WINDOWS[] = {
    {"UI/FishBirthPopup", false},
    {"UI/FishUnlockPopup", true},
    {"UI/AchievementReadyPopup", false},
    {"UI/FirstDayGoalPopup", false},
    {"UI/RareFishOfferPopup", false},
    {"UI/FishAccountantPopup", false},
    {"UI/AquariumGoalAdvisorPopup", false},
    {"UI/FirstResidentsEventsTutorialOverlay", true, true},
    {"UI/AquariumDecorPopupLayer", false},
    {"FirstCycleCompleteLayer/FirstCycleCompletePopup", false},
};

}  // namespace

// Story pieces are installed before the goals and rare guest part is built, and the tutorials come
// after both. The queue functions further down test stories_ for null, so a call that arrives
// before this has run is dropped.
void AquariumScene::install_stories() {
  stories_ = &add<AquariumStories>(*this);
  stories_->install();
  goals_and_rare_->build();
  // Built last, the tutorial card lies over every panel and button, so only its own button answers.
  stories_->tutorials().install();
  // Windows are registered by path, not by pointer, because the pieces build them later. A new
  // story window needs a row in STORY_WINDOWS to be registered here.
  for (const StoryWindowPath& window : STORY_WINDOWS) windows_->register_window_path(window.path, window.hides_events_panel, window.hide_for_tool_mode);
  // The lambda looks up side_decor() at each click and holds the scene by raw pointer, so the
  // visuals must not call it once the scene is gone.
  visuals_->aquarium_side_decor_clicked = [this](const std::string& id) {
    stories_->side_decor().on_aquarium_side_decor_clicked(id);
  };
}

void AquariumScene::clear_aquarium_side_decor_selection() {
  if (visuals_) visuals_->clear_aquarium_side_decor_selection();
}

// An animating panel counts as busy too, so a panel still sliding shut is not taken for closed. A
// screen without the panel is never busy.
bool AquariumScene::is_events_panel_busy() {
  AquariumEventTimersPanel* panel = windows_->events_panel();
  return panel != nullptr && (panel->is_open() || panel->is_animating());
}

void AquariumScene::close_events_panel() { side_panels_.close_event_panel(false); }

// Gives null while the goals part does not exist, so callers must test the result.
GoalsWindow* AquariumScene::goals_window() { return goals_and_rare_ ? goals_and_rare_->goals_window() : nullptr; }

void AquariumScene::jump_to(StoryJump target) {
  switch (target) {
    case StoryJump::FishShop:
      // The other popups are closed first, so the shop does not open on top of them.
      settings_and_report_->close_popups_for_settings();
      shop_results_->open_fish_popup();
      break;
    case StoryJump::Residents:
      // The events panel closes even when there is no residents list to open; only the opening
      // below depends on the list.
      side_panels_.close_event_panel(true);
      if (ResidentsPopup* list = residents_popup()) {
        prepare_modal_ui_open("residents_popup");
        list->open_for_slot(static_cast<int>(current_slot_id()));
      }
      break;
    case StoryJump::EventsPanel:
      side_panels_.on_events_button_pressed(false);
      break;
    case StoryJump::Care:
      place_actions_->open_care_popup();
      break;
  }
}

void AquariumScene::set_goals_button_attention(bool enabled) { top_buttons_->set_goals_button_attention(enabled); }

// Every value other than Residents means the events button. restyle_top_button() splits the same
// way, so a new StoryTopButton value has to be handled in both.
Button* AquariumScene::top_button(StoryTopButton which) {
  return which == StoryTopButton::Residents ? residents_button() : windows_->events_button();
}

void AquariumScene::restyle_top_button(StoryTopButton which) {
  if (which == StoryTopButton::Residents) {
    top_buttons_->style_residents_button();
  } else {
    top_buttons_->style_events_button();
  }
}

// Full and NonVisual forget the rules signature before they refresh, so a signature taken before
// the story's change cannot pass for a current one. The other three kinds each update a single
// part of the screen and leave the signature alone.
void AquariumScene::refresh(StoryRefresh kind) {
  switch (kind) {
    case StoryRefresh::Full:
      forget_rules_signature();
      refresh_all_ui();
      break;
    case StoryRefresh::NonVisual:
      forget_rules_signature();
      refresh_non_visual_ui();
      break;
    case StoryRefresh::OverlayPanels:
      side_panels_.sync_overlay_visibility();
      break;
    case StoryRefresh::EventsList:
      refresh_event_timers_panel_if_needed();
      break;
    case StoryRefresh::TopBarHotZone:
      hot_zone_->sync();
      break;
  }
}

void AquariumScene::queue_fish_unlock_popup(const std::string& species_id) {
  if (stories_ != nullptr && !species_id.empty()) stories_->fish_news().queue_fish_unlock_popup(species_id);
}

void AquariumScene::queue_pending_species_unlocks() {
  // The exiting_tree_ test keeps new notices from being started while the scene is being taken
  // down.
  if (stories_ != nullptr && !exiting_tree_) stories_->fish_news().check_pending_fish_unlocks();
}

}  // namespace aq
