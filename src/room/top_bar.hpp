#pragma once
// The coin bar at the top of the room and of the aquarium screen: the coins with their unit
// word and a settings button. It slides up out of the way (its bottom 10 px stay on screen) and
// back down, hides itself 3 s after a temporary showing, and can make its coin icon hop.

#include <memory>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class Label;
class TextureButton;
class TextureRect;
class Timer;
class Tween;

class TopBar : public Control {
public:
  static constexpr const char* TOPBAR_TEXTURE_PATH = "assets/ui/topbar.png";
  static constexpr const char* COIN_TEXTURE_PATH = "assets/ui/coin.png";
  static constexpr const char* SETTINGS_TEXTURE_PATH = "assets/ui/settings.png";
  static constexpr double BAR_WIDTH = 374.0;
  static constexpr double BAR_HEIGHT = 130.0;
  static constexpr double BAR_TOP = 8.0;
  static constexpr double BAR_SHIFT_X = 46.0;
  static constexpr double AUTO_HIDE_SECONDS = 3.0;
  static constexpr double SLIDE_SECONDS = 0.22;
  static constexpr int Z_INDEX = 80;

  explicit TopBar(std::string name = "TopBar");

  Signal<> settings_pressed;
  Signal<bool> expanded_changed;

  void ready() override;

  void refresh();
  void show_temporarily(const std::string& reason = "");
  void hide_temporarily();
  void toggle_from_hot_zone();
  // Slides the bar down and keeps it there (no auto-hide).
  void expand_and_stay();
  void pulse_coins();
  void play_coin_reward_feedback(const std::string& reason = "");
  bool is_expanded() const { return is_expanded_; }
  bool is_auto_hide_running() const;

  // The coin number as the bar writes it: 9999, 10K, 12.3K, 123K, 1.5M, 123M.
  static std::string format_fish_coins(int64_t coins);

private:
  void build_contents();
  void ensure_slide_state();
  void slide(bool expanded);
  void on_settings_button();

  bool slide_ready_ = false;
  bool is_expanded_ = true;
  Vector2 expanded_position_;
  Vector2 collapsed_position_;
  std::shared_ptr<Tween> slide_tween_;
  std::shared_ptr<Tween> hop_tween_;
  bool hop_base_taken_ = false;
  Vector2 hop_base_position_;
  Vector2 hop_base_scale_{1, 1};
  ScopedListener language_link_;
};

}  // namespace aq
