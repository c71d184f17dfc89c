#pragma once
// One input event in logical screen coordinates: mouse, wheel, touch or key.

#include <cstdint>

#include "base/vector2.hpp"

namespace aq {

enum class InputKind { MouseButton, MouseMotion, MouseWheel, TouchPress, TouchRelease, TouchDrag, Key };

constexpr int MOUSE_LEFT = 1;
constexpr int MOUSE_RIGHT = 3;

struct InputEvent {
  InputKind kind = InputKind::MouseMotion;
  Vector2 position;
  Vector2 relative;
  int button = 0;              // mouse button (MOUSE_LEFT, ...)
  bool pressed = false;        // button, touch or key down
  uint32_t button_mask = 0;    // mouse buttons held (bit 0 = left)
  int64_t finger = 0;          // touch finger id
  Vector2 wheel;               // wheel steps, y positive away from the user
  int32_t key = 0;             // SDL key code
  bool echo = false;           // key repeat
  uint32_t timestamp_ms = 0;
  bool handled = false;

  // Stops the event: later stages do not see it.
  void set_handled() { handled = true; }

  bool is_touch() const { return kind == InputKind::TouchPress || kind == InputKind::TouchRelease || kind == InputKind::TouchDrag; }
  // A left press or a finger down: what presses a button.
  bool is_pointer_press() const {
    return (kind == InputKind::MouseButton && button == MOUSE_LEFT && pressed) || kind == InputKind::TouchPress;
  }
  bool is_pointer_release() const {
    return (kind == InputKind::MouseButton && button == MOUSE_LEFT && !pressed) || kind == InputKind::TouchRelease;
  }
  bool is_pointer_motion() const { return kind == InputKind::MouseMotion || kind == InputKind::TouchDrag; }
  // Any event that has a screen position.
  bool has_position() const { return kind != InputKind::Key; }
  bool is_key_press(int32_t code) const { return kind == InputKind::Key && pressed && key == code; }
};

}  // namespace aq
