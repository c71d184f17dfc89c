/*
 * Keeps the press strip along the top edge in step with the coin bar and turns presses on it into
 * bar toggles. sync() reads the bar and the modal state afresh, without a stored copy, so it has
 * to run after either changes; the bar's expanded_changed signal, strip presses and balance
 * refreshes lead to it.
 */
#include "aquarium/screen/top_bar_hot_zone.hpp"

#include "aquarium/screen/aquarium_scene.hpp"
#include "room/top_bar.hpp"
#include "state/game_state.hpp"

namespace aq {

void TopBarHotZoneStrip::gui_input(InputEvent& event) {
  if (!event.is_pointer_press()) return;
  event.set_handled();
  if (on_press_) on_press_();
}

void TopBarHotZone::build() {
  Node* ui = scene_.ui_layer();
  if (ui == nullptr) return;
  if (!strip_) {
    auto& strip = ui->add<TopBarHotZoneStrip>([this] { on_strip_pressed(); });
    // Stretched between the button groups: the offsets are 402 from the left and 352 from the
    // right, so a layer 1280 wide gets a strip from 402 to 928.
    strip.set_anchors_and_offsets({0, 0, 1, 0}, LEFT_EDGE, 0, -RIGHT_EDGE, TOP_BAR_HOT_ZONE_COLLAPSED_HEIGHT);
    if (TopBar* bar = scene_.top_bar()) ui->move_child(strip, static_cast<size_t>(bar->index_in_parent() + 1));
    strip_ = strip.handle<TopBarHotZoneStrip>();
    if (TopBar* bar = scene_.top_bar()) {
      bar->expanded_changed.connect_unique(scene_, "hot_zone_expanded", [this](bool) { sync(); });
    }
  }
  sync();
}

void TopBarHotZone::sync() {
  TopBarHotZoneStrip* strip = strip_.get();
  if (strip == nullptr) return;
  const TopBar* bar = scene_.top_bar();
  const bool shown = bar != nullptr && bar->is_expanded();
  const double height = shown ? TOP_BAR_HOT_ZONE_EXPANDED_HEIGHT : TOP_BAR_HOT_ZONE_COLLAPSED_HEIGHT;
  strip->set_anchors_and_offsets({0, 0, 1, 0}, LEFT_EDGE, 0, -RIGHT_EDGE, height);
  // An open modal window makes the strip let presses through; on_strip_pressed asks again, in case
  // a window opened since the last sync.
  strip->set_mouse_filter(scene_.has_any_modal_popup_open() ? MouseFilter::Ignore : MouseFilter::Stop);
}

void TopBarHotZone::on_strip_pressed() {
  if (scene_.has_any_modal_popup_open()) return;
  if (TopBar* bar = scene_.top_bar()) bar->toggle_from_hot_zone();
  sync();
}

void TopBarHotZone::show_for_scene_start() {
  TopBar* bar = scene_.top_bar();
  if (bar == nullptr || scene_.has_any_modal_popup_open()) return;
  bar->show_temporarily("scene_start");
  sync();
}

void TopBarHotZone::refresh_top_bar_balance() {
  GameState* state = scene_.game_state();
  if (state == nullptr) return;
  TopBar* bar = scene_.top_bar();
  if (bar != nullptr) bar->refresh();
  // Observed even without a bar, so that the watcher keeps following the balance.
  const CoinFeedback feedback = coins_.observe(state->fish_coins);
  if (bar != nullptr && feedback == CoinFeedback::Gained) bar->play_coin_reward_feedback("coins_gained");
  if (bar != nullptr && feedback == CoinFeedback::Spent) bar->show_temporarily("coins_spent");
  sync();
}

}  // namespace aq
