#pragma once
// The aquarium screen's two hands-on care tools, the feed bottle and the sponge, of which at
// most one is on at a time, and the manual start of breeding. The tools' drawing and input are
// the overlays' own; this class runs the screen's side: the checks before a start, the
// feeding portion, writing the hunger and water into the place, saving, and the refreshes.

#include <cstdint>
#include <string>
#include <vector>

#include "aquarium/screen/feeding_portion.hpp"
#include "base/vector2.hpp"

namespace aq {

class AquariumScene;
class GameState;

class CareTools {
public:
  explicit CareTools(AquariumScene& scene) : scene_(scene) {}

  bool is_feeding() const { return feeding_; }
  bool is_cleaning() const { return cleaning_; }

  // Cancels cleaning, then feeding, each only when on.
  void cancel_active_tool_modes(bool refresh_ui = true);
  // Closes the residents list, the shops, the care menu, the goals and settings windows.
  void close_popups_for_tool_mode();
  void try_start_manual_breeding(bool force_debug = false);
  double debug_breeding_time_scale() const;

  // ---- cleaning ----
  void apply_clean_from_status();
  void start_manual_cleaning();
  void cancel_manual_cleaning(bool refresh_ui = true);
  void on_cleaning_progress_changed(double water_value);
  void on_cleaning_finished(double water_value);
  void on_cleaning_cancelled_from_overlay(const std::string& reason);

  // ---- feeding ----
  void apply_feed_from_status();
  void start_manual_feeding();
  void update_manual_feeding(double delta);
  void cancel_manual_feeding(bool refresh_ui = true);
  void on_food_points_changed(const std::vector<Vector2>& food_points);
  void on_feeding_stopped();
  // The swim area in screen coordinates, grown from its centre by `grow` pixels.
  std::vector<Vector2> swim_polygon_on_screen(double grow = 0.0) const;

private:
  void write_water(double water_value, bool save);
  void finish_manual_feeding();
  // A step of a portion that runs on below its target: only the hunger and its mark are
  // written into the place. False when the step needs more (a new portion, the end of one).
  bool continue_running_portion(GameState& state, int64_t slot_id, double step);
  void after_feeding_step();
  void end_feeding_runtime();
  void push_fish_feeding_targets(const std::vector<Vector2>& food_points_screen);
  FeedStockAccess feed_stock() const;

  AquariumScene& scene_;
  bool feeding_ = false;
  bool cleaning_ = false;
  double cleaning_start_water_ = 0.0;
  FeedingStepClock feeding_clock_;
};

}  // namespace aq
