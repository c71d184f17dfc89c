#pragma once
// The aquarium screen's window "Жители и инфо" of the open place: a scrolling list of its fish,
// plants and environment, with sales, removal of dead fish and the fish's timer rows, under a
// coin balance chip that celebrates every sale. Created once with the screen and kept hidden
// until the screen opens it; it reports what the player did through its three signals.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "aquarium/residents/coin_balance_feedback.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class GameState;
class ResidentTimerRows;
class Scroll;
class VBox;

class ResidentsPopup : public Control {
public:
  static constexpr double TIMER_REFRESH_INTERVAL = 0.25;
  static constexpr Vector2 WINDOW_SIZE{1320, 660};
  static constexpr double WINDOW_SAFE_MARGIN = 24;
  static constexpr Vector2 WINDOW_MIN_SIZE{320, 360};
  static constexpr int POPUP_Z_INDEX = 60;
  static constexpr const char* COIN_ICON_PATH = CoinBalanceFeedback::COIN_ICON_PATH;
  static constexpr bool DEBUG_TOUCH_SCROLL_EVENTS = false;
  static constexpr const char* CONTENT_PATH = "Window/Margin/Box/List/ContentMargin/Content";

  explicit ResidentsPopup(std::string name = "ResidentsPopup");
  ~ResidentsPopup() override;

  // After a fish sale, a plant sale or the removal of a dead fish, once the place is saved.
  Signal<> data_changed;
  // On each sale, with its price, before the coins reach the balance.
  Signal<int64_t> sale_completed;
  // A speed-up request of a fish timer row, for the screen's offer window.
  Signal<const Record&> speedup_requested;

  void ready() override;
  void process(double dt) override;

  // Shows the window for the place (the screen passes its current place).
  void open_for_slot(int slot_id);
  // Hides the window; no signal.
  void close_popup();
  // Builds the widgets anew in the current language while shown; nothing while hidden.
  void refresh_language();
  bool is_open() const { return is_visible(); }
  int current_slot_id() const { return current_slot_id_; }

  // The rows at the foot of every fish card (growth, breeding, age); none until they are given.
  // They pass their speed-up requests on as speedup_requested and, after a coin speed-up of one
  // of them, call _refresh_coin_balance_label.
  void set_timer_rows(std::unique_ptr<ResidentTimerRows> rows);
  ResidentTimerRows* timer_rows() const { return timer_rows_.get(); }

  // The window's size on a screen of the given size.
  static Vector2 window_size_for(Vector2 screen);

  // ---- the list and its actions ----
  // Frees the list and fills it anew for the current place; empty without one.
  void _rebuild_content();
  // Relabels the fish cards' timer rows from the place's live fish.
  void _refresh_live_timer_labels();
  void _on_sell_fish_pressed(int fish_index);
  void _on_sell_plant_pressed(const std::string& plant_uid);
  void _on_remove_dead_fish_pressed(int fish_index);
  void _on_close_pressed() { close_popup(); }

  // ---- the balance chip and the sale feedback ----
  static std::string _format_fishcoin_amount(int64_t value);
  static std::string _get_fishcoins_currency_label();
  void _refresh_coin_balance_label();
  void _show_coin_reward_feedback(int64_t amount, bool is_successful_sale = true);
  void _play_balance_coin_bounce();
  const CoinBalanceFeedback& feedback() const { return feedback_; }

  VBox* content_stack() const;
  Scroll* list() const;
  bool is_sell_locked() const { return sell_locked_; }

private:
  void _build_ui();
  void _refresh_static_text();
  void _fit_window_to_viewport();
  void connect_click_sounds();
  void add_fish_section(VBox& list, const Record& slot, GameState& state);
  void add_plant_section(VBox& list, const Record& slot, GameState& state);
  void add_environment_section(VBox& list, const Record& slot);
  // Takes the fish at the index out of the place's live list when it is dead now (or, for a sale,
  // alive), dropping its speed-up counts; its normalized copy, or nothing when it is not there.
  std::optional<Record> take_fish(int fish_index, bool dead);
  // Reports the sale, credits its price and hands the place back with saving.
  void credit_sale(GameState& state, int slot_id, int64_t price);
  // The feedback of a sale whose coins are credited and whose place is saved; then data_changed.
  void finish_sale(int64_t price);
  // Hides, renames and frees at the end of the frame every child of the node.
  static void discard_children(Node& parent);
  // Drops the speed-up counts of one fish's or plant's timers.
  static void forget_speedups(GameState& state, const char* kind, const std::string& uid);

  int current_slot_id_ = -1;
  double timer_refresh_accum_ = 0.0;
  bool sell_locked_ = false;
  CoinBalanceFeedback feedback_;
  std::unique_ptr<ResidentTimerRows> timer_rows_;
  ScopedListener language_link_;
};

}  // namespace aq
