/*
 * Forwards to SDL through a borrowed window pointer and keeps no copy of the mode or geometry, so
 * each query asks SDL afresh. Centring joins the pieces: display_rect and window_rect supply the
 * numbers, PixelRect works out the place and move_to applies it.
 */
#include "engine/platform/window_controls.hpp"

#include <SDL.h>

#include <string>

#include "base/log.hpp"

namespace aq {

bool WindowControls::is_fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool WindowControls::enter_fullscreen() {
  if (window_ == nullptr) return false;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return true;
  log::warn("WindowControls", std::string("fullscreen refused: ") + SDL_GetError());
  return false;
}

void WindowControls::leave_fullscreen(int width, int height) {
  if (window_ == nullptr) return;
  // The mode changes first, so that the size is given to an ordinary window.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
}

PixelRect WindowControls::window_rect() const {
  PixelRect rect;
  if (window_ == nullptr) return rect;
  SDL_GetWindowPosition(window_, &rect.x, &rect.y);
  SDL_GetWindowSize(window_, &rect.width, &rect.height);
  return rect;
}

PixelRect WindowControls::display_rect() const {
  SDL_Rect bounds{};
  // A null window takes the same path as a failed SDL lookup and ends in an empty rectangle.
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return {};
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void WindowControls::move_to(int x, int y) {
  if (window_ != nullptr) SDL_SetWindowPosition(window_, x, y);
}

void WindowControls::centre_on_display() {
  const PixelRect display = display_rect();
  if (display.width <= 0 || display.height <= 0) return;
  // An 800x600 window on a 1920x1080 display at 0,0 goes to 560,240.
  const PixelRect place = window_rect().centred_in(display);
  move_to(place.x, place.y);
}

void WindowControls::set_title(const std::string& title) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace aq
