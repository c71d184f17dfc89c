#pragma once
// The aquarium screen's two layout buttons in the top row and what follows them: the back
// button saves and returns to the room; the residents button opens the residents list, whose
// sales and removals are saved, redrawn and followed by the post-change checks (species
// unlocks, timed unlocks, the story queue).

#include <cstdint>

namespace aq {

class AquariumScene;

class ResidentsFlow {
public:
  static constexpr double PRESS_SCALE = 0.92;
  static constexpr double PRESS_DOWN_SECONDS = 0.08;
  static constexpr double PRESS_UP_SECONDS = 0.14;

  explicit ResidentsFlow(AquariumScene& scene) : scene_(scene) {}

  // Connects the two buttons and the residents list once.
  void connect();

  void on_back_button_pressed();
  void go_back();
  void on_residents_button_pressed();
  void on_residents_popup_data_changed();
  void on_residents_popup_sale_completed(int64_t amount);
  void process_post_state_change_events();

private:
  AquariumScene& scene_;
};

}  // namespace aq
