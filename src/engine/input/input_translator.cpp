/*
 * Each SDL event enters through translate, which picks a helper by type and answers an InputEvent,
 * or nothing for a type it does not handle or a mouse event taken for the echo of a touch. Touches
 * feed the filter that later mouse events are checked against, so events have to be translated in
 * the order they happened. Accepted button and motion events also leave their position behind for
 * the wheel.
 */
#include "engine/input/input_translator.hpp"

namespace aq {

InputTranslator::InputTranslator() {
#ifdef __EMSCRIPTEN__
  time_rule_ = true;
#endif
}

// SDL's own mark is enough in any build. Time and distance count only while time_rule_ is on,
// because they would also drop a real click made close to a recent touch.
bool InputTranslator::echoes_touch(uint32_t which, Vector2 position, uint32_t timestamp) const {
  if (which == SDL_TOUCH_MOUSEID) return true;
  return time_rule_ && filter_.is_synthetic(position, timestamp);
}

std::optional<InputEvent> InputTranslator::mouse_button(const SDL_MouseButtonEvent& e) {
  InputEvent ev;
  ev.kind = InputKind::MouseButton;
  ev.position = {static_cast<double>(e.x), static_cast<double>(e.y)};
  // Leaving before last_mouse_ is written keeps an echo from moving the place where the next wheel
  // event lands.
  if (echoes_touch(e.which, ev.position, e.timestamp)) return std::nullopt;
  ev.button = e.button;
  ev.pressed = e.state == SDL_PRESSED;
  ev.timestamp_ms = e.timestamp;
  last_mouse_ = ev.position;
  return ev;
}

std::optional<InputEvent> InputTranslator::mouse_motion(const SDL_MouseMotionEvent& e) {
  InputEvent ev;
  ev.kind = InputKind::MouseMotion;
  ev.position = {static_cast<double>(e.x), static_cast<double>(e.y)};
  if (echoes_touch(e.which, ev.position, e.timestamp)) return std::nullopt;
  ev.relative = {static_cast<double>(e.xrel), static_cast<double>(e.yrel)};
  ev.button_mask = e.state;
  ev.timestamp_ms = e.timestamp;
  last_mouse_ = ev.position;
  return ev;
}

// With a logical size set, SDL's renderer has already mapped finger positions to 0..1 of the
// letterboxed viewport, so scaling by the logical size gives logical pixels.
std::optional<InputEvent> InputTranslator::touch(const SDL_TouchFingerEvent& e, InputKind kind) {
  InputEvent ev;
  ev.kind = kind;
  // With a logical size of 1280x720, a finger at (0.5, 0.25) lands at (640, 180).
  ev.position = {e.x * logical_.x, e.y * logical_.y};
  ev.relative = {e.dx * logical_.x, e.dy * logical_.y};
  ev.finger = e.fingerId;
  // A drag counts as pressed, since the finger is still down.
  ev.pressed = kind != InputKind::TouchRelease;
  ev.timestamp_ms = e.timestamp;
  // Drags and releases are noted as well as presses, so the filter's time runs from the finger's
  // last event and a long hold does not use it up.
  filter_.note_touch(ev.position, e.timestamp);
  return ev;
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouse_button(event.button);
    case SDL_MOUSEMOTION: return mouse_motion(event.motion);
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      InputEvent ev;
      ev.kind = InputKind::MouseWheel;
      ev.position = last_mouse_;
      ev.wheel = {static_cast<double>(event.wheel.x), static_cast<double>(event.wheel.y)};
      ev.timestamp_ms = event.wheel.timestamp;
      return ev;
    }
    case SDL_FINGERDOWN: return touch(event.tfinger, InputKind::TouchPress);
    case SDL_FINGERUP: return touch(event.tfinger, InputKind::TouchRelease);
    case SDL_FINGERMOTION: return touch(event.tfinger, InputKind::TouchDrag);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      InputEvent ev;
      ev.kind = InputKind::Key;
      ev.key = event.key.keysym.sym;
      ev.pressed = event.type == SDL_KEYDOWN;
      ev.echo = event.key.repeat != 0;
      ev.timestamp_ms = event.key.timestamp;
      return ev;
    }
    default: return std::nullopt;
  }
}

}  // namespace aq
