#pragma once
// The window shown in place of a rewarded ad on the site build, as the ad service sees it, and
// the place that makes it once and keeps it above every screen.

#include "engine/core/signal.hpp"

namespace aq {

class PromoWindow {
public:
  virtual ~PromoWindow() = default;
  virtual void open_popup() = 0;
  // Emitted once per opening when it ends; the window ends only with success.
  Signal<bool> promo_closed;
};

class PromoWindowHost {
public:
  virtual ~PromoWindowHost() = default;
  // The promo window made earlier if it still exists, else a new one under the root of the
  // tree, brought in front of everything; null when none can be made.
  virtual PromoWindow* obtain_promo_window() = 0;
};

}  // namespace aq
