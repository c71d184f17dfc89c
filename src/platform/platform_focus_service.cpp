/*
 * Turns window focus changes into one pause and one delayed resume, and passes page visibility on
 * as a signal only. Losing focus pauses at once, while regaining it starts a timer that resumes
 * when it runs out. Both go to the current screen's hooks if it has them, else straight to the
 * game, audio and ads.
 */
#include "platform/platform_focus_service.hpp"

#include "platform/ad_service.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/js_host.hpp"
#include "platform/platform_pause_hooks.hpp"
#include "platform/settings_port.hpp"

namespace aq {

namespace {
constexpr const char* REASON = "focus";
}

PlatformFocusService::PlatformFocusService(Links links) : links_(std::move(links)) {
  if (links_.page == nullptr) return;
  links_.page->set_callback(PAGE_VISIBILITY_CALLBACK, [this](const Record& args) {
    // Only a boolean true as the first argument means visible; no argument or another type counts
    // as hidden.
    notify_page_visibility(!args.empty() && args[0].is_boolean() && args[0].get<bool>());
  });
}

void PlatformFocusService::notify_page_visibility(bool visible) { page_visibility_changed.emit(visible); }

void PlatformFocusService::notify_application_focus(bool gained) {
  window_focused_ = gained;
  focus_noticed.emit(gained);
  // With the web link set, focus is recorded and announced but neither pauses nor resumes.
  if (links_.web) return;
  if (gained) {
    focus_in();
  } else {
    focus_out();
  }
}

void PlatformFocusService::focus_out() {
  // Cancelled before the check below: if focus goes again during the resume delay, focused_ is
  // still false, so the game stays paused without a second pause.
  pending_resume_.cancel();
  if (!focused_) return;
  focused_ = false;
  platform_focus_changed.emit(false, REASON);
  pause_dispatch();
}

void PlatformFocusService::focus_in() {
  if (focused_) return;
  // A repeated gain restarts the full delay instead of queuing a second resume.
  pending_resume_.cancel();
  pending_resume_ = timers_.after_seconds(RESUME_DELAY_SECONDS, nullptr, [this] {
    focused_ = true;
    platform_focus_changed.emit(true, REASON);
    resume_dispatch();
  });
}

PlatformPauseHooks* PlatformFocusService::hooks() const {
  return links_.current_screen ? links_.current_screen() : nullptr;
}

void PlatformFocusService::pause_dispatch() {
  // A screen with hooks takes over the whole pause, so nothing below runs, the save included.
  if (PlatformPauseHooks* screen = hooks()) {
    screen->on_platform_pause(REASON);
    return;
  }
  if (links_.game != nullptr) links_.game->save_now();
  if (links_.audio != nullptr) links_.audio->set_platform_paused(true, REASON);
  if (links_.ads != nullptr) links_.ads->gameplay_stop();
}

void PlatformFocusService::resume_dispatch() {
  if (PlatformPauseHooks* screen = hooks()) {
    screen->on_platform_resume(REASON);
    return;
  }
  if (links_.audio != nullptr) links_.audio->set_platform_paused(false, REASON);
  if (links_.ads != nullptr) links_.ads->gameplay_start();
}

}  // namespace aq
