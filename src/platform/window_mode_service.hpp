#pragma once
// Fullscreen on and off, registered as "WindowModeService": F11 toggles, Esc leaves fullscreen,
// the settings window asks for the opposite state. Through the page on web builds, through the
// window on the desktop; every change it sees is announced with fullscreen_changed.

#include "base/service.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/tree_timers.hpp"
#include "engine/platform/desktop_window.hpp"

namespace aq {

class DisplayWindow;
class JsHost;

enum class ModeKey { F11, Escape, Other };

class WindowModeService final : public Service {
public:
  static constexpr int WINDOWED_WIDTH = DesktopWindow::WINDOWED_WIDTH;
  static constexpr int WINDOWED_HEIGHT = DesktopWindow::WINDOWED_HEIGHT;
  static constexpr double WEB_REREAD_SECONDS = 0.25;

  struct Links {
    bool web = false;
    JsHost* page = nullptr;         // web builds
    DisplayWindow* window = nullptr;  // desktop builds
  };
  explicit WindowModeService(Links links);

  bool is_fullscreen();
  void set_fullscreen(bool enabled);
  void toggle_fullscreen() { set_fullscreen(!is_fullscreen()); }

  // A key press that no control has taken; true when it was used here.
  bool handle_key(ModeKey key, bool pressed, bool repeat);
  // Called every frame, also while paused: announces outside changes and runs the re-reads.
  void process(double delta_seconds);

  Signal<bool> fullscreen_changed;

private:
  bool read_state() const;
  void announce(bool state);
  void reread_and_announce() { announce(is_fullscreen()); }
  void request_page_fullscreen(bool enabled);
  void set_desktop_fullscreen(bool enabled);

  Links links_;
  TreeTimers timers_;
  bool is_fullscreen_ = false;
  bool last_reported_fullscreen_ = false;
};

}  // namespace aq
