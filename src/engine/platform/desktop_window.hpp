#pragma once
// The game's window on SDL with its renderer: a 1280x720 logical viewport scaled to the window,
// fullscreen on and off (off is windowed 1280x720 centred on its display), focus and resize signals.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/signal.hpp"
#include "engine/draw/renderer.hpp"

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
  Renderer& renderer() { return *renderer_; }
  bool has_vsync() const { return vsync_; }

  Signal<bool> focus_changed;
  Signal<Vector2> resized;

  void set_fullscreen(bool on);
  bool is_fullscreen() const;
  bool has_focus() const { return focused_; }
  // Reacts to a window event (focus, size); false when the event is not one.
  bool handle_event(const SDL_Event& event);

private:
  DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);

  SDL_Window* window_;
  SDL_Renderer* sdl_renderer_;
  std::unique_ptr<Renderer> renderer_;
  bool vsync_;
  bool focused_ = true;
};

}  // namespace aq
