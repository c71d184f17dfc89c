#pragma once
// The coin bar on the aquarium screen: a see-through strip across the top edge that brings the
// bar in or sends it away when pressed (taller while the bar is away), the bar's showing when
// the screen opens, and its greeting of a balance change.

#include <string>

#include "aquarium/screen/coin_balance_watcher.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class AquariumScene;

// The strip itself: it takes left presses and touches that land on it.
class TopBarHotZoneStrip : public Control {
public:
  explicit TopBarHotZoneStrip(std::function<void()> on_press)
      : Control("TopBarHotZone"), on_press_(std::move(on_press)) {}
  void gui_input(InputEvent& event) override;

private:
  std::function<void()> on_press_;
};

class TopBarHotZone {
public:
  static constexpr double TOP_BAR_HOT_ZONE_COLLAPSED_HEIGHT = 56.0;
  static constexpr double TOP_BAR_HOT_ZONE_EXPANDED_HEIGHT = 28.0;
  // The strip spans the top edge between the two groups of top buttons, so that it never lies
  // over a button and takes its press.
  static constexpr double LEFT_EDGE = 18 + 370 + 14;
  static constexpr double RIGHT_EDGE = 18 + 320 + 14;

  explicit TopBarHotZone(AquariumScene& scene) : scene_(scene) {}

  // Builds the strip once (placed right after the coin bar) and syncs it.
  void build();
  void sync();
  void show_for_scene_start();
  void refresh_top_bar_balance();
  void suppress_next_coin_feedback() { coins_.suppress_next_gain(); }
  TopBarHotZoneStrip* strip() const { return strip_.get(); }

private:
  void on_strip_pressed();

  AquariumScene& scene_;
  Handle<TopBarHotZoneStrip> strip_;
  CoinBalanceWatcher coins_;
};

}  // namespace aq
