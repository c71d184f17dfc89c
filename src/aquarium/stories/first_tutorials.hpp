#pragma once
// The two one-time tutorials of the aquarium screen: one points at the residents list once the
// place has fish and something growing, the other at the events panel once a timer runs. While
// a tutorial is due its top button blinks; its card comes through the story queue as the least
// important entry. The card's button, or opening the place by hand, marks the tutorial done.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/node.hpp"

namespace aq {

class Button;
class FirstResidentsEventsTutorialOverlay;
class StoryHost;
class Tween;
enum class StoryTopButton;

class FirstTutorials : public Node {
public:
  static constexpr double FIRST_TUTORIAL_CHECK_TICK = 0.65;
  static constexpr const char* OVERLAY_NAME = "FirstResidentsEventsTutorialOverlay";
  static constexpr double BLINK_LOW_ALPHA = 0.28;
  static constexpr double BLINK_HIGH_ALPHA = 0.78;
  static constexpr double BLINK_HALF_PERIOD = 0.8;

  explicit FirstTutorials(StoryHost& host);

  // At set-up: registers the two show steps and builds the overlay (hidden).
  void install();
  void ensure_first_tutorial_popup();

  // Every FIRST_TUTORIAL_CHECK_TICK, at every non-visual refresh, after the residents button
  // and after the card's own button.
  void refresh_first_tutorial_state();
  // The same as a deferred call: at set-up and after a fish, ground or plant purchase.
  void schedule_first_tutorial_check();

  bool should_offer_residents_tutorial();
  bool should_offer_events_tutorial();
  bool has_first_tutorial_active_timer(bool include_cooldown);
  static int get_current_plant_count(const Record& slot_data);

  // The story queue's show step, for "residents" or "events".
  bool show_first_tutorial_event(const std::string& kind);
  void refresh_first_tutorial_popup_language();

  // The residents button and the events button (not the tutorial's own) pressed by the player.
  void mark_residents_tutorial_done_from_manual_open();
  void mark_events_tutorial_done_from_manual_open();
  void mark_residents_tutorial_done(bool save_after_set);
  void mark_events_tutorial_done(bool save_after_set);

  void set_residents_button_attention(bool enabled);
  void set_events_button_attention(bool enabled);

  bool residents_button_attention_enabled() const { return residents_attention_; }
  bool events_button_attention_enabled() const { return events_attention_; }
  FirstResidentsEventsTutorialOverlay* overlay() const;

private:
  void on_first_tutorial_primary_pressed();
  void on_first_tutorial_popup_visibility_changed(bool visible);
  void set_button_attention(StoryTopButton which, bool enabled);
  void start_tutorial_button_attention(StoryTopButton which);
  void stop_tutorial_button_attention(StoryTopButton which);
  void apply_tutorial_button_attention_alpha(StoryTopButton which, double alpha);
  bool& attention_flag(StoryTopButton which);
  std::shared_ptr<Tween>& blink_of(StoryTopButton which);
  bool should_offer(const std::string& kind);

  StoryHost& host_;
  std::string first_tutorial_kind_;
  bool residents_opened_manually_this_session_ = false;
  bool events_opened_manually_this_session_ = false;
  bool residents_attention_ = false;
  bool events_attention_ = false;
  std::shared_ptr<Tween> residents_blink_;
  std::shared_ptr<Tween> events_blink_;
};

}  // namespace aq
