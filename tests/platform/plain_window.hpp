#pragma once
// A desktop window for platform tests: 1280x720 on a 1920x1080 screen, only its fullscreen flag changes.

#include "platform/display_window.hpp"

namespace aq::test {

class PlainWindow final : public DisplayWindow {
public:
  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen_mode() override { fullscreen = true; }
  void set_windowed_mode(int, int) override { fullscreen = false; }
  PixelRect window_rect() const override { return {0, 0, 1280, 720}; }
  PixelRect screen_rect() const override { return {0, 0, 1920, 1080}; }
  void set_position(int, int) override {}
  bool fullscreen = false;
};

}  // namespace aq::test
