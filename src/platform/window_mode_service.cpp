/*
 * Switches fullscreen by one of two routes, chosen by links_.web: functions of the page, or the
 * window object. Either way the outcome goes through announce, which emits only when the state
 * differs from the last one reported. A page request takes effect later, so set_fullscreen books
 * re-reads on timers_, and those advance only while process is being called. process also polls
 * the state, which catches changes made outside this service.
 */
#include "platform/window_mode_service.hpp"

#include <string>
#include <vector>

#include "platform/display_window.hpp"
#include "platform/js_host.hpp"

namespace aq {

namespace {

const std::vector<std::string> PAGE_FULLSCREEN_ELEMENTS{"fullscreenElement", "webkitFullscreenElement",
                                                        "mozFullScreenElement", "msFullscreenElement"};
const std::vector<std::string> ROOT_REQUESTS{"requestFullscreen", "webkitRequestFullscreen", "mozRequestFullScreen",
                                             "msRequestFullscreen"};
const std::vector<std::string> DOCUMENT_EXITS{"exitFullscreen", "webkitExitFullscreen", "mozCancelFullScreen",
                                              "msExitFullscreen"};

}  // namespace

WindowModeService::WindowModeService(Links links) : links_(std::move(links)) {
  // Both fields start from the real state, so a game that opens in fullscreen announces nothing
  // until that changes.
  is_fullscreen_ = read_state();
  last_reported_fullscreen_ = is_fullscreen_;
}

bool WindowModeService::read_state() const {
  if (links_.web) {
    if (links_.page == nullptr) return false;
    for (const std::string& element : PAGE_FULLSCREEN_ELEMENTS) {
      if (links_.page->read_global("document." + element).has_value()) return true;
    }
    return false;
  }
  return links_.window != nullptr && links_.window->is_fullscreen();
}

bool WindowModeService::is_fullscreen() {
  is_fullscreen_ = read_state();
  return is_fullscreen_;
}

void WindowModeService::announce(bool state) {
  is_fullscreen_ = state;
  if (state == last_reported_fullscreen_) return;
  // Recorded before the emit, so a listener that asks for the state again does not set off a
  // second announcement.
  last_reported_fullscreen_ = state;
  fullscreen_changed.emit(state);
}

void WindowModeService::set_fullscreen(bool enabled) {
  if (!links_.web) {
    set_desktop_fullscreen(enabled);
    return;
  }
  request_page_fullscreen(enabled);
  // The browser may grant or refuse the request after the call returns, so the state is read back,
  // at the next timer step and once more later, instead of being assumed.
  timers_.after_seconds(0.0, nullptr, [this] { reread_and_announce(); });
  timers_.after_seconds(WEB_REREAD_SECONDS, nullptr, [this] { reread_and_announce(); });
}

void WindowModeService::request_page_fullscreen(bool enabled) {
  JsHost* page = links_.page;
  if (page == nullptr) return;
  const char* own = enabled ? "tirelRequestFullscreen" : "tirelExitFullscreen";
  if (page->has_function(own)) {
    page->call(own);
    return;
  }
  if (enabled) {
    page->call_first_method("document.documentElement", ROOT_REQUESTS);
  } else {
    page->call_first_method("document", DOCUMENT_EXITS);
  }
}

void WindowModeService::set_desktop_fullscreen(bool enabled) {
  DisplayWindow* window = links_.window;
  if (window == nullptr) return;
  if (enabled) {
    window->set_fullscreen_mode();
    announce(true);
    return;
  }
  window->set_windowed_mode(WINDOWED_WIDTH, WINDOWED_HEIGHT);
  // Centring needs the windowed size, so this comes after the switch.
  const PixelRect place = window->window_rect().centred_in(window->screen_rect());
  window->set_position(place.x, place.y);
  announce(false);
}

bool WindowModeService::handle_key(ModeKey key, bool pressed, bool repeat) {
  if (!pressed || repeat) return false;
  if (key == ModeKey::F11) {
    toggle_fullscreen();
    return true;
  }
  // Outside fullscreen Esc stays unused and is left to others.
  if (key == ModeKey::Escape && is_fullscreen()) {
    set_fullscreen(false);
    return true;
  }
  return false;
}

void WindowModeService::process(double delta_seconds) {
  timers_.step(delta_seconds);
  const bool state = is_fullscreen();
  if (state != last_reported_fullscreen_) announce(state);
}

}  // namespace aq
