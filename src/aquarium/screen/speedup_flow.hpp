#pragma once
// The aquarium screen's side of a timer speed-up: a request from the events panel or the
// residents list opens the shared offer flow; an applied speed-up advances and redraws the
// aquarium; each outcome shows a short notice; and a rewarded ad leaves the portal owed its
// gameplay start, paid as soon as the ad has closed and no window of the screen is open.

#include <memory>
#include <string>

#include "base/record.hpp"
#include "engine/core/node_handle.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class AquariumScene;
class AquariumSpeedupOfferPopup;
class Label;
class SpeedupOfferFlow;
class Tween;

class SpeedupFlow {
public:
  static constexpr int SPEEDUP_TOAST_Z_INDEX = 900;
  static constexpr double TOAST_HOLD_SECONDS = 1.6;
  static constexpr double TOAST_FADE_SECONDS = 0.35;
  static constexpr double TOAST_WIDTH = 360;
  static constexpr double TOAST_TOP = 86;
  static constexpr double TOAST_HEIGHT = 48;

  explicit SpeedupFlow(AquariumScene& scene);
  ~SpeedupFlow();

  // Builds the offer window (once) and the flow around it.
  void build();
  void on_speedup_requested(const Record& request);
  void show_speedup_toast(const std::string& text);
  AquariumSpeedupOfferPopup* popup() const;
  SpeedupOfferFlow* flow() const { return flow_.get(); }

private:
  void on_applied(const Record& result);

  AquariumScene& scene_;
  Handle<AquariumSpeedupOfferPopup> popup_;
  Handle<Label> toast_;
  std::shared_ptr<Tween> toast_fade_;
  std::unique_ptr<SpeedupOfferFlow> flow_;
  ScopedListener ad_request_link_;
  ScopedListener ad_end_link_;
  ScopedListener tools_link_;
  ScopedListener applied_link_;
  ScopedListener notice_link_;
};

}  // namespace aq
