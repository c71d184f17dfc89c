#pragma once
// The desktop window as the fullscreen service drives it; SdlDisplayWindow serves it with the
// engine's window controls, tests with fakes.

#include "engine/platform/pixel_rect.hpp"

namespace aq {

class DisplayWindow {
public:
  virtual ~DisplayWindow() = default;
  // True in fullscreen or exclusive fullscreen mode.
  virtual bool is_fullscreen() const = 0;
  virtual void set_fullscreen_mode() = 0;
  virtual void set_windowed_mode(int width, int height) = 0;
  virtual PixelRect window_rect() const = 0;
  // The bounds of the screen the window is on.
  virtual PixelRect screen_rect() const = 0;
  virtual void set_position(int x, int y) = 0;
};

}  // namespace aq
