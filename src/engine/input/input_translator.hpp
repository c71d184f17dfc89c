#pragma once
// Turns SDL events into the game's input events in logical coordinates, dropping the mouse
// events that only echo a touch.

#include <optional>

#include <SDL.h>

#include "engine/input/input_event.hpp"
#include "engine/input/touch_mouse_filter.hpp"

namespace aq {

class InputTranslator {
public:
  InputTranslator();

  // The logical size touch coordinates (0..1 of the viewport) are scaled to.
  void set_logical_size(Vector2 size) { logical_ = size; }
  // The 700 ms / 24 px rule for browsers, on by default only in web builds.
  void set_time_distance_rule(bool on) { time_rule_ = on; }

  std::optional<InputEvent> translate(const SDL_Event& event);

private:
  std::optional<InputEvent> mouse_button(const SDL_MouseButtonEvent& e);
  std::optional<InputEvent> mouse_motion(const SDL_MouseMotionEvent& e);
  std::optional<InputEvent> touch(const SDL_TouchFingerEvent& e, InputKind kind);
  bool echoes_touch(uint32_t which, Vector2 position, uint32_t timestamp) const;

  Vector2 logical_{1280.0, 720.0};
  Vector2 last_mouse_;
  TouchMouseFilter filter_;
  bool time_rule_ = false;
};

}  // namespace aq
