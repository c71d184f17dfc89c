#pragma once
// What the ad service asks of a bridge to the platform's ads. A bridge may lack the optional
// parts: the pause state, the canvas focus and the signals.

#include <optional>
#include <string>

#include "engine/core/signal.hpp"

namespace aq {

// The notifications a bridge that talks to a portal sends. A resume that the portal sends while
// the bridge's ad shows is held by the bridge and sent once the ad has ended.
struct AdsBridgeSignals {
  Signal<const std::string&> platform_pause_requested;
  Signal<const std::string&> platform_resume_requested;
  Signal<> rewarded_started;
  Signal<bool> rewarded_closed;
  Signal<const std::string&> rewarded_error;
};

class AdsBridge {
public:
  virtual ~AdsBridge() = default;
  // The bridge's text form for log lines.
  virtual std::string name() const = 0;
  virtual void init_sdk() = 0;
  virtual std::string get_platform_language() = 0;
  virtual void game_ready() = 0;
  virtual void gameplay_start() = 0;
  virtual void gameplay_stop() = 0;
  virtual bool can_show_rewarded() const = 0;
  virtual bool show_rewarded_speedup() = 0;
  virtual bool is_ad_showing() const = 0;

  // No value when the bridge does not offer a pause state.
  virtual std::optional<bool> is_platform_paused() const { return std::nullopt; }
  // False when the bridge does not offer the canvas focus.
  virtual bool focus_canvas_soon() { return false; }
  // Null when the bridge sends no notifications.
  virtual AdsBridgeSignals* signals() { return nullptr; }
};

}  // namespace aq
