#pragma once
// The gesture of drag-to-scroll for one list, apart from any widget: it follows one finger or
// the left mouse button from a press inside the list, turns it into a drag past the threshold,
// and says for each event whether to scroll, to release the button under the press and to
// consume the event. The list's attachment feeds it events and carries out its answers.

#include <cstdint>
#include <functional>
#include <optional>

#include "base/vector2.hpp"
#include "platform/touch_scroll_rules.hpp"

namespace aq {

// What the list looks like at a press.
struct ScrollListView {
  bool inside = false;  // the point lies inside the list's rectangle on screen
  bool scrolls_vertically = true;
  bool scrolls_horizontally = false;
  int scroll_horizontal = 0;
  int scroll_vertical = 0;
};

// What lies under the press: looked up only when a gesture begins.
struct PressTarget {
  bool on_slider = false;
  bool on_button = false;
};

// The answer to one event.
struct GestureStep {
  bool consume = false;
  bool release_start_button = false;
  std::optional<int> scroll_horizontal;
  std::optional<int> scroll_vertical;
};

class TouchScrollGesture {
public:
  enum class Pointer { None = 0, Touch = 1, Mouse = 2 };
  using TargetLookup = std::function<PressTarget()>;

  explicit TouchScrollGesture(double threshold = TouchScrollRules::DEFAULT_DRAG_THRESHOLD) : threshold_(threshold) {}

  GestureStep touch(int index, bool pressed, Vector2 position, int64_t now_ms, const ScrollListView& list,
                    const TargetLookup& target);
  GestureStep touch_drag(int index, Vector2 position, int64_t now_ms);
  GestureStep mouse_button(bool left, bool pressed, Vector2 position, int64_t now_ms, const ScrollListView& list,
                           const TargetLookup& target);
  GestureStep mouse_motion(Vector2 position, bool left_held);
  // Back to rest without touching the start button (the list was hidden).
  void reset();

  Pointer pointer() const { return pointer_; }
  bool is_dragging() const { return dragging_; }
  bool has_start_button() const { return start_button_; }
  bool started_on_slider() const { return started_on_slider_; }
  Vector2 start_position() const { return start_position_; }
  double threshold() const { return threshold_; }
  void set_threshold(double threshold) { threshold_ = threshold; }

private:
  void begin(Pointer pointer, int index, Vector2 position, const ScrollListView& list, const TargetLookup& target);
  GestureStep update(Vector2 position);
  GestureStep finish();

  double threshold_;
  Pointer pointer_ = Pointer::None;
  int touch_index_ = -1;
  Vector2 start_position_;
  int start_scroll_horizontal_ = 0;
  int start_scroll_vertical_ = 0;
  bool scrolls_vertically_ = true;
  bool scrolls_horizontally_ = false;
  bool dragging_ = false;
  bool started_on_slider_ = false;
  bool start_button_ = false;
  bool touch_seen_ = false;
  Vector2 last_touch_position_{-100000.0, -100000.0};
  int64_t last_touch_ms_ = -100000;
};

}  // namespace aq
