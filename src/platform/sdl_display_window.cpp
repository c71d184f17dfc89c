/*
 * Maps the window calls onto SDL; with a null window the changes do nothing and the queries return
 * false or a default rectangle.
 */
#include "platform/sdl_display_window.hpp"

#include <SDL.h>

#include "base/log.hpp"

namespace aq {

bool SdlDisplayWindow::is_fullscreen() const {
  // Desktop fullscreen includes this bit in its own flag value, so the test catches both kinds of
  // fullscreen.
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDisplayWindow::set_fullscreen_mode() {
  if (window_ == nullptr) return;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log::warn("WindowModeService", std::string("fullscreen refused: ") + SDL_GetError());
  }
}

void SdlDisplayWindow::set_windowed_mode(int width, int height) {
  if (window_ == nullptr) return;
  // Leaves fullscreen first, so that the size is set on an ordinary window.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
}

PixelRect SdlDisplayWindow::window_rect() const {
  PixelRect rect;
  if (window_ == nullptr) return rect;
  SDL_GetWindowPosition(window_, &rect.x, &rect.y);
  SDL_GetWindowSize(window_, &rect.width, &rect.height);
  return rect;
}

PixelRect SdlDisplayWindow::screen_rect() const {
  PixelRect rect;
  SDL_Rect bounds{};
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
  // Bounds use the coordinates shared by all displays, so a second monitor can start at x = 1920;
  // a failed query leaves the default rectangle.
  if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0) rect = {bounds.x, bounds.y, bounds.w, bounds.h};
  return rect;
}

void SdlDisplayWindow::set_position(int x, int y) {
  if (window_ != nullptr) SDL_SetWindowPosition(window_, x, y);
}

}  // namespace aq
