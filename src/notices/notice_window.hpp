#pragma once
// The frame every goal and notice window shares: a full-screen control with a dimmer and a
// centred paper panel, built in code; opening and closing animations, the closing guard,
// the cancel key, presses on the dimmer, the click sound of its buttons and the language
// listener. Each window gives its values in a NoticeLook and builds its own contents.

#include <functional>
#include <string>

#include "engine/ui/control.hpp"

namespace aq {

class Button;
class Panel;
class VBox;

// What a press on the dimmer does: nothing beyond swallowing it, or a close.
enum class DimmerPress { Swallow, Close };
// Which node an animation moves: the panel alone or the whole window.
enum class AnimatedPart { Panel, Window };

struct NoticeLook {
  int draw_order = 90;
  // Opacity of the black dimmer; below 0 there is none and presses outside the panel pass.
  double dimmer_alpha = 0.3;
  DimmerPress dimmer_press = DimmerPress::Swallow;
  // The cancel key (Esc) is taken while the window is shown.
  bool takes_cancel_key = false;
  bool click_sound = true;
  bool listens_to_language = true;

  // The part that grows and the part that fades in (the same unless told otherwise).
  AnimatedPart open_part = AnimatedPart::Panel;
  AnimatedPart open_fade_part = AnimatedPart::Panel;
  double open_from_scale = 0.96;
  double open_scale_seconds = 0.16;
  double open_fade_seconds = 0.16;
  bool open_overshoot = false;

  // Zero seconds: the window hides at once.
  double close_seconds = 0.0;
  double close_to_scale = 1.0;
  AnimatedPart close_part = AnimatedPart::Panel;
};

class NoticeWindow : public Control {
public:
  static constexpr const char* PANEL_NAME = "Window";
  static constexpr const char* DIMMER_NAME = "Dimmer";

  bool is_shown() const { return is_visible(); }
  bool is_closing() const { return closing_; }
  const NoticeLook& look() const { return look_; }
  Panel* panel() const { return panel_; }

  void ready() override;

protected:
  NoticeWindow(std::string name, NoticeLook look);

  // Removes every child and adds the dimmer and an empty panel; the caller fills the panel.
  Panel& rebuild_frame();
  // The same, with a column "Margin/Rows" across the panel inside margins of that size.
  VBox& rebuild_frame_rows(double horizontal, double top, double bottom, double separation);
  // A button with the shared look; it gets the click sound unless the look has none or the
  // button is marked to skip it.
  Button& add_button(Node& parent, const std::string& name, int font_size = 18, bool skip_click = false);
  // Centres the panel at this size, its pivot in the middle for the animations.
  void fit_panel(Vector2 size);
  Vector2 viewport() const;

  // Shows the window, blocks input and plays the opening animation.
  void show_animated();
  // The close of the look. A fading close is refused while one runs; `before_fade` runs once the
  // close is accepted, `after` once the window is hidden. False when refused.
  bool start_close(const std::function<void()>& before_fade, const std::function<void()>& after);
  void play_open_animation();
  void clear_closing() { closing_ = false; }
  // Builds the widgets once; every public operation calls it, so one made outside a tree works.
  void ensure_built();

  virtual void on_dimmer_pressed() {}
  virtual void on_cancel_key() {}
  virtual void on_language_changed() {}
  // Called once from ready(), before the language listener is connected.
  virtual void build() = 0;

private:
  Node& animated(AnimatedPart part);
  bool covered_by_higher_notice() const;

  NoticeLook look_;
  Panel* panel_ = nullptr;
  bool closing_ = false;
  bool built_ = false;
};

}  // namespace aq
