#pragma once
// The four buttons along the top of the aquarium screen: back and events over the status panel,
// goals and residents over the actions panel, each pair as wide as its panel; their common look,
// their texts, and the blinking border of the goals button while a reward waits.

#include <memory>
#include <string>

namespace aq {

class AquariumScene;
class Button;
class Tween;

class TopButtons {
public:
  static constexpr double TOP_BUTTON_HEIGHT = 54;
  static constexpr double TOP_BUTTON_GAP = 14;
  static constexpr double TOP_BUTTON_TOP = 18;
  static constexpr int TOP_BUTTON_FONT_SIZE = 22;
  static constexpr double BLINK_MIN_ALPHA = 0.2;
  static constexpr double BLINK_MAX_ALPHA = 1.0;
  static constexpr double BLINK_HALF_SECONDS = 0.75;
  static constexpr double RESTYLED_BLINK_ALPHA = 0.6;
  static constexpr const char* EVENTS_BUTTON = "EventsButton";
  static constexpr const char* GOALS_BUTTON = "AchievementsButton";

  explicit TopButtons(AquariumScene& scene) : scene_(scene) {}

  // Texts and looks of the four buttons (a missing one is skipped), then their places.
  void style_all();
  void style_back_button();
  void style_events_button();
  void style_achievements_button();
  void style_residents_button();
  void apply_group_layout();
  // The common look: rounded dark-bordered face, white text, pointing hand, no focus.
  static void style_common(Button& button);

  void set_goals_button_attention(bool enabled);
  void sync_goals_button_attention_from_state();
  bool should_goals_button_blink() const;
  bool is_blinking() const { return blink_ != nullptr; }
  bool attention_enabled() const { return attention_; }

private:
  Button* button(const char* path) const;
  void start_blink();
  void stop_blink();
  void apply_attention_alpha(double alpha);

  AquariumScene& scene_;
  bool attention_ = false;
  std::shared_ptr<Tween> blink_;
};

}  // namespace aq
