#pragma once
// The goals window: four tabs (goals to claim, claimed goals, owned decor, rare guests) over a
// scrolling list of cards, a status toast, the attention highlight of the first ready goal and
// a once-a-second refresh of a visiting guest's countdown. It changes no game state: it keeps
// copies of the lists it is given and reports the player's choices through its signals.

#include <memory>
#include <string>
#include <vector>

#include "notices/story_window_faces.hpp"
#include "base/record.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/core/signal.hpp"
#include "notices/goal_cards.hpp"
#include "notices/goal_icon_box.hpp"
#include "notices/notice_window.hpp"

namespace aq {

class Label;
class Scroll;
class Tween;
class VBox;

class AchievementsPopup final : public NoticeWindow, public GoalsWindow {
public:
  enum class TabId { AVAILABLE, CLAIMED, DECOR, RARE };

  static constexpr double RARE_TIMER_REFRESH_INTERVAL = 1.0;
  static constexpr double WINDOW_WIDTH = 760.0;
  static constexpr double WINDOW_HEIGHT = 520.0;
  static constexpr double WINDOW_MAX_VIEWPORT_WIDTH_MULT = 0.88;
  static constexpr double WINDOW_MAX_VIEWPORT_HEIGHT_MULT = 0.82;
  static constexpr double WINDOW_SAFE_MARGIN = 22.0;

  AchievementsPopup();

  // `data` is a GoalsPopupRecord: lists under "available", "claimed", "decor" and "rare".
  void open_with_data(const Record& data) override;
  void update_data(const Record& data) override;
  void show_tab(const std::string& tab_name) override;
  void set_attention_enabled(bool enabled) override;
  void show_status_toast(const std::string& message) override;
  void show_reward_received_toast() override;
  // The toast of a refused decor or rare-guest action: the game state's own text, else that an
  // aquarium is needed.
  void show_refusal_toast(const std::string& message);
  void refresh_language();
  void close_popup();

  Signal<const std::string&> achievement_claim_requested;
  Signal<const std::string&> decor_apply_requested;
  Signal<const std::string&, const std::string&> rare_fish_action_requested;
  Signal<> popup_closed;

  TabId active_tab() const { return active_tab_; }
  const std::string& attention_card_id() const { return attention_id_; }
  Scroll* card_list() const { return list_; }
  VBox* cards() const { return cards_; }
  Label* toast_label() const { return toast_text_; }
  const MissingLayerWarnings& warnings() const { return warnings_; }
  static Vector2 window_size_for(Vector2 viewport);

  void process(double dt) override;
  void ready() override;

  // What the aquarium screen's story pieces use.
  bool is_open() const override { return is_shown(); }

protected:
  void build() override;
  void on_dimmer_pressed() override { close_popup(); }
  void on_language_changed() override { refresh_language(); }

private:
  struct LiveCountdown {
    Handle<Label> label;
    Record item;
  };

  void build_header(Node& rows);
  void build_tabs(Node& rows);
  void fit_window();
  void select_tab(TabId tab);
  void rebuild_cards();
  void restyle_tabs();
  void recompute_attention();
  void refresh_countdowns();
  bool any_rare_visiting() const;
  GoalCardContext card_context();
  const std::vector<Record>& list_of(TabId tab) const;

  TabId active_tab_ = TabId::AVAILABLE;
  std::vector<Record> available_;
  std::vector<Record> claimed_;
  std::vector<Record> decor_;
  std::vector<Record> rare_;
  bool attention_enabled_ = false;
  std::string attention_id_;
  double refresh_accumulator_ = 0.0;
  std::vector<LiveCountdown> countdowns_;
  std::shared_ptr<Tween> toast_tween_;
  MissingLayerWarnings warnings_;

  Label* title_ = nullptr;
  Button* close_ = nullptr;
  Button* tabs_[4] = {nullptr, nullptr, nullptr, nullptr};
  Scroll* list_ = nullptr;
  VBox* cards_ = nullptr;
  Control* toast_ = nullptr;
  Label* toast_text_ = nullptr;
};

}  // namespace aq
