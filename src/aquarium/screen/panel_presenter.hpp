#pragma once
// What the aquarium screen's status and actions panels show and what their presses do: the
// three bars (through the quiet setters while a tool runs), the quick buttons' states and hints,
// the actions panel's hints, the rewrite of the status phrases 0.8 s after feeding last moved
// the hunger, and the routing of every press.

#include <string>

#include "base/record.hpp"

namespace aq {

class AquariumScene;

class PanelPresenter {
public:
  static constexpr double STATUS_PHRASE_IDLE_REFRESH_DELAY = 0.8;

  explicit PanelPresenter(AquariumScene& scene) : scene_(scene) {}

  void refresh_status_panel(bool quiet_cleaning_status = false);
  void refresh_action_availability();
  void on_status_panel_action_pressed(const std::string& action_id);
  void on_actions_panel_action_pressed(const std::string& action_id);

  void mark_feeding_phrase_dirty();
  void mark_cleaning_phrase_dirty();
  void reset_status_phrase_runtime();
  void update_status_phrase_idle(double delta);
  // Sets the bars and rewrites all three phrases at once.
  void sync_status_panel_current_state_immediate();
  void refresh_status_phrases_after_feeding();
  void refresh_status_phrases_after_cleaning();

  bool feeding_phrase_dirty() const { return feeding_phrase_dirty_; }

private:
  struct Values {
    double hunger = 0;
    double breed = 0;
    double water = 0;
  };
  Values current_values();
  Values values_of(const Record& slot);

  AquariumScene& scene_;
  bool feeding_phrase_dirty_ = false;
  double feeding_phrase_idle_timer_ = 0;
  bool cleaning_phrase_dirty_ = false;
  double cleaning_phrase_idle_timer_ = 0;
};

}  // namespace aq
