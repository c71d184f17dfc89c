#pragma once
// The aquarium screen stopping and starting with the platform: a pause freezes the views,
// cancels the tool, saves, pauses the sound and tells the portal gameplay stopped; a resume
// (not during an ad) runs the game's catch-up for the time since the last save, then a live
// step, at most once every two seconds. It keeps the gameplay start the screen owes the portal
// after a stop, paid at the resume or, while a window is open, when the last one closes.

#include <string>

#include "aquarium/screen/resume_throttle.hpp"
#include "platform/gameplay_marker_debt.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class AquariumScene;

class PlatformPauseFlow {
public:
  explicit PlatformPauseFlow(AquariumScene& scene);

  // Starts the ad service, re-applies the settings, connects its pause and resume, and pauses
  // right after set-up when the portal is paused already.
  void connect_ads();
  // Follows the focus notices and the page's visibility: a return of focus, or a change of the
  // page's visibility while the window has focus, runs the catch-up (deferred) in every build;
  // a loss of focus pauses outside the web build.
  void connect_focus();
  // Tells the portal the game is interactive, one frame after set-up.
  void send_interactive_marker();

  void pause(const std::string& reason);
  void resume(const std::string& reason);
  void set_visual_paused(bool paused);
  bool is_visual_paused() const { return visual_paused_; }
  // The catch-up after a gap, skipped within two seconds of the last one.
  void resume_from_real_time_gap();
  ResumeThrottle& throttle() { return throttle_; }
  // The gameplay start owed after the pause's stop or a rewarded ad's.
  GameplayMarkerDebt& marker_debt() { return marker_debt_; }

private:
  void resume_from_real_time_gap_deferred();

  AquariumScene& scene_;
  bool visual_paused_ = false;
  ResumeThrottle throttle_;
  GameplayMarkerDebt marker_debt_;
  ScopedListener pause_link_;
  ScopedListener resume_link_;
  ScopedListener focus_link_;
  ScopedListener visibility_link_;
};

}  // namespace aq
