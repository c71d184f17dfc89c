#pragma once
// The desktop window's mode for the fullscreen service, over an SDL window it does not own.

#include "platform/display_window.hpp"

struct SDL_Window;

namespace aq {

class SdlDisplayWindow final : public DisplayWindow {
public:
  explicit SdlDisplayWindow(SDL_Window* window) : window_(window) {}

  bool is_fullscreen() const override;
  void set_fullscreen_mode() override;
  void set_windowed_mode(int width, int height) override;
  PixelRect window_rect() const override;
  PixelRect screen_rect() const override;
  void set_position(int x, int y) override;

private:
  SDL_Window* window_;
};

}  // namespace aq
