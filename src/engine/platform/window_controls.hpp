#pragma once
// The mode, size, place and title of an SDL window that another object owns: the one place that
// calls SDL's window-mode functions. Every call on a null window does nothing and reads as empty.

#include <string>

#include "engine/platform/pixel_rect.hpp"

struct SDL_Window;

namespace aq {

class WindowControls {
public:
  explicit WindowControls(SDL_Window* window = nullptr) : window_(window) {}

  SDL_Window* sdl_window() const { return window_; }
  // True in desktop or exclusive fullscreen.
  bool is_fullscreen() const;
  // Desktop fullscreen; false, with a warning, when the system refuses.
  bool enter_fullscreen();
  // Back to a window of the given size, where the window stands.
  void leave_fullscreen(int width, int height);
  PixelRect window_rect() const;
  // The bounds of the display the window is on; empty when unknown.
  PixelRect display_rect() const;
  void move_to(int x, int y);
  // Moves the window to the middle of its display.
  void centre_on_display();
  // The title bar's text (in a browser, the page's title).
  void set_title(const std::string& title);

private:
  SDL_Window* window_;
};

}  // namespace aq
