#pragma once
// The desktop window for the fullscreen service: the engine's window controls behind the
// service's interface, over the game's DesktopWindow or an SDL window it does not own.

#include "engine/platform/window_controls.hpp"
#include "platform/display_window.hpp"

namespace aq {

class DesktopWindow;

class SdlDisplayWindow final : public DisplayWindow {
public:
  explicit SdlDisplayWindow(SDL_Window* window) : controls_(window) {}
  explicit SdlDisplayWindow(DesktopWindow& window);

  bool is_fullscreen() const override { return controls_.is_fullscreen(); }
  void set_fullscreen_mode() override { controls_.enter_fullscreen(); }
  void set_windowed_mode(int width, int height) override { controls_.leave_fullscreen(width, height); }
  PixelRect window_rect() const override { return controls_.window_rect(); }
  PixelRect screen_rect() const override { return controls_.display_rect(); }
  void set_position(int x, int y) override { controls_.move_to(x, y); }

private:
  WindowControls controls_;
};

}  // namespace aq
