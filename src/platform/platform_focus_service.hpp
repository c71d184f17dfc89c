#pragma once
// Turns the loss and return of the application's focus into a pause and a resume of the
// current screen on builds outside a web page. The resume waits 0.15 s so that a quick
// focus flicker resumes nothing.

#include <functional>
#include <string>

#include "base/service.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/tree_timers.hpp"

namespace aq {

class AdService;
class AquariumAudioService;
class PlatformPauseHooks;
class SettingsPort;

class PlatformFocusService final : public Service {
public:
  static constexpr double RESUME_DELAY_SECONDS = 0.15;

  struct Links {
    bool web = false;
    // The current screen where it handles pause and resume itself, else null.
    std::function<PlatformPauseHooks*()> current_screen;
    SettingsPort* game = nullptr;
    AquariumAudioService* audio = nullptr;
    AdService* ads = nullptr;
  };
  explicit PlatformFocusService(Links links) : links_(std::move(links)) {}

  // The platform's notice that the application gained (true) or lost (false) the focus.
  void notify_application_focus(bool gained);
  // Called every frame, also while paused.
  void process(double delta_seconds) { timers_.step(delta_seconds); }
  bool is_focused() const { return focused_; }

  Signal<bool, const std::string&> platform_focus_changed;

private:
  void focus_out();
  void focus_in();
  void pause_dispatch();
  void resume_dispatch();
  PlatformPauseHooks* hooks() const;

  Links links_;
  TreeTimers timers_;
  bool focused_ = true;
  TimerToken pending_resume_;
};

}  // namespace aq
