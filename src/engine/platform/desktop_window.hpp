#pragma once
// The game's window on SDL with its renderer: a 1280x720 logical viewport scaled to the window,
// fullscreen on and off (off is windowed 1280x720 centred on its display), focus and resize signals.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/signal.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/platform/window_controls.hpp"

namespace aq {

class DesktopWindow {
public:
  static constexpr int WINDOWED_WIDTH = 1280;
  static constexpr int WINDOWED_HEIGHT = 720;

  // Opens the window, or null (with a logged reason) when there is no display.
  static std::unique_ptr<DesktopWindow> open(const std::string& title);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* sdl_window() const { return window_; }
  // The window's mode, size and place, for services that switch them.
  WindowControls& controls() { return controls_; }
  Renderer& renderer() { return *renderer_; }
  // Whether the renderer it got presents in step with the display, as the renderer itself
  // reports (asking for it is no promise; a driver or SDL_RENDER_VSYNC=0 may refuse).
  bool has_vsync() const { return vsync_; }
  // The refresh rate of the window's display in Hz, 0 when the display does not tell.
  double display_hz() const { return display_hz_; }
  // False while the window is hidden or minimised: nothing drawn there is seen.
  bool is_shown() const;

  Signal<bool> focus_changed;
  Signal<Vector2> resized;

  // Off is windowed 1280x720, centred on the window's display.
  void set_fullscreen(bool on);
  bool is_fullscreen() const { return controls_.is_fullscreen(); }
  bool has_focus() const { return focused_; }
  // Reacts to a window event (focus, size, display); false when the event is not one.
  bool handle_event(const SDL_Event& event);

private:
  DesktopWindow(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_;
  WindowControls controls_;
  SDL_Renderer* sdl_renderer_;
  std::unique_ptr<Renderer> renderer_;
  bool vsync_;
  double display_hz_ = 0.0;
  bool focused_ = true;
};

}  // namespace aq
