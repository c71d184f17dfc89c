#pragma once
// Turns the loss and return of the application's focus into a pause and a resume of the
// current screen on builds outside a web page. The resume waits 0.15 s so that a quick
// focus flicker resumes nothing. In every build it also passes on the focus notices at once
// and, from the hosting page, the changes of the page's visibility.

#include <functional>
#include <string>

#include "base/service.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/tree_timers.hpp"

namespace aq {

class AdService;
class AquariumAudioService;
class JsHost;
class PlatformPauseHooks;
class SettingsPort;

class PlatformFocusService final : public Service {
public:
  static constexpr double RESUME_DELAY_SECONDS = 0.15;
  // The function the game installs in the page; the page calls it with true or false when its
  // visibility changes.
  static constexpr const char* PAGE_VISIBILITY_CALLBACK = "aqPageVisibilityChanged";

  struct Links {
    bool web = false;
    // The current screen where it handles pause and resume itself, else null.
    std::function<PlatformPauseHooks*()> current_screen;
    SettingsPort* game = nullptr;
    AquariumAudioService* audio = nullptr;
    AdService* ads = nullptr;
    JsHost* page = nullptr;
  };
  explicit PlatformFocusService(Links links);

  // The platform's notice that the application gained (true) or lost (false) the focus.
  void notify_application_focus(bool gained);
  // The page's notice that it was shown (true) or hidden (false).
  void notify_page_visibility(bool visible);
  // Whether the window has the focus, as the last focus notice said (true until one comes).
  bool is_window_focused() const { return window_focused_; }
  // Called every frame, also while paused.
  void process(double delta_seconds) { timers_.step(delta_seconds); }
  bool is_focused() const { return focused_; }

  Signal<bool, const std::string&> platform_focus_changed;
  // Every build: each focus notice as it comes, and each change of the page's visibility.
  Signal<bool> focus_noticed;
  Signal<bool> page_visibility_changed;

private:
  void focus_out();
  void focus_in();
  void pause_dispatch();
  void resume_dispatch();
  PlatformPauseHooks* hooks() const;

  Links links_;
  TreeTimers timers_;
  bool focused_ = true;
  bool window_focused_ = true;
  TimerToken pending_resume_;
};

}  // namespace aq
