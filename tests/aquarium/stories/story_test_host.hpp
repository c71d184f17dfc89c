#pragma once
// The story pieces' test host: a new game in a temporary folder on a fixed clock, a headless
// screen whose UI layer takes the windows, the real story queue, and a StoryHost that records
// what the pieces asked of the screen. Stand-in windows stand for the other parts' notices:
// they open visibly, remember how, and close (with their signals) when a test says so.

#include <memory>
#include <string>
#include <vector>

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "engine/ui/control.hpp"
#include "room/room_windows.hpp"
#include "state/game_state.hpp"
#include "support/game_screen_host.hpp"

namespace aq::stories_test {

// A stand-in window: shown by its open call, hidden by `finish_close`, which sends `closed`.
class StandInWindow : public Control, public ClosingWindow {
public:
  explicit StandInWindow(std::string name) : Control(std::move(name)) { set_visible(false); }
  Signal<>& closed_signal() override { return closed; }
  void finish_close() {
    set_visible(false);
    closed.emit();
  }
  void opened(std::string how) {
    set_visible(true);
    opens.push_back(std::move(how));
  }
  Signal<> closed;
  std::vector<std::string> opens;
};

class StandInUnlock : public StandInWindow, public FishUnlockNotice, public ShopButtonWindow {
public:
  StandInUnlock() : StandInWindow("FishUnlockPopup") { StandInWindow::closed.connect([this] { FishUnlockNotice::closed.emit(); }); }
  void open_for_species(const std::string& species_id, bool show_shop) override {
    opened(species_id + (show_shop ? "+shop" : ""));
  }
  Signal<>& shop_requested_signal() override { return shop_requested; }
  void press_shop() {
    shop_requested.emit();
    finish_close();
  }
  Signal<> shop_requested;
};

class StandInBirth : public StandInWindow, public FishBirthWindow {
public:
  StandInBirth() : StandInWindow("FishBirthPopup") {}
  Signal<>& closed_signal() override { return closed; }
  void open_for_fish(const Record& fish) override { opened(rec::get_string(fish, "fish_uid")); }
};

class StandInReady : public StandInWindow, public AchievementReadyWindow {
public:
  StandInReady() : StandInWindow("AchievementReadyPopup") {}
  Signal<>& closed_signal() override { return closed; }
  void open_notice(int count) override { opened(std::to_string(count)); }
  Signal<>& go_requested_signal() override { return go; }
  Signal<>& later_requested_signal() override { return later; }
  void press(bool go_button) {
    (go_button ? go : later).emit();
    finish_close();
  }
  Signal<> go, later;
};

class StandInFirstDay : public StandInWindow, public FirstDayGoalWindow {
public:
  StandInFirstDay() : StandInWindow("FirstDayGoalPopup") {}
  Signal<>& closed_signal() override { return closed; }
  void open_goal(const Record& goal) override { opened(rec::get_string(goal, "id")); }
  Signal<const std::string&>& dismissed_signal() override { return dismissed; }
  Signal<const std::string&>& open_goals_requested_signal() override { return open_goals; }
  // Every way out dismisses; the goals button also asks for the goals; the card then removes itself.
  void press(bool open_goals_button) {
    const std::string id = opens.empty() ? "" : opens.back();
    dismissed.emit(id);
    if (open_goals_button) open_goals.emit(id);
    finish_close();
    queue_free();
  }
  Signal<const std::string&> dismissed, open_goals;
};

class StandInRare : public StandInWindow, public RareGuestWindow {
public:
  StandInRare() : StandInWindow("RareFishOfferPopup") {}
  void open_offer(const std::string& rare_id, bool can_accept) override {
    opened("offer:" + rare_id + (can_accept ? "+accept" : ""));
  }
  void open_left_notice(const std::string& rare_id) override { opened("left:" + rare_id); }
};

class StandInAccountant : public StandInWindow, public AccountantWindow {
public:
  StandInAccountant() : StandInWindow("FishAccountantPopup") {}
  void open_advice(const Record& advice) override {
    this->advice = advice;
    opened(rec::get_string(advice, "action_id"));
  }
  Signal<const std::string&>& primary_action_requested_signal() override { return jump; }
  void press_jump() {
    finish_close();
    jump.emit(rec::get_string(advice, "action_id"));
  }
  Record advice;
  Signal<const std::string&> jump;
};

class StandInAdvisor : public StandInWindow, public GoalAdvisorWindow {
public:
  StandInAdvisor() : StandInWindow("AquariumGoalAdvisorPopup") {}
  Signal<>& closed_signal() override { return closed; }
  void open_goal(const Record& goal) override {
    this->goal = goal;
    opened(rec::get_string(goal, "title"));
  }
  Record goal;
};

class StandInPage : public StandInWindow, public FirstCyclePage {
public:
  StandInPage() : StandInWindow("FirstCycleCompletePopup") { StandInWindow::closed.connect([this] { FirstCyclePage::closed.emit(); }); }
  void open_popup() override { opened("page"); }
};

class StandInGoals : public StandInWindow, public GoalsWindow {
public:
  StandInGoals() : StandInWindow("AchievementsPopup") {}
  bool is_open() const override { return is_visible(); }
  void open_with_data(const Record& data) override {
    this->data = data;
    opened("goals");
  }
  void update_data(const Record& data) override { this->data = data; }
  void show_tab(const std::string& tab_name) override { tab = tab_name; }
  void set_attention_enabled(bool enabled) override { attention = enabled; }
  void show_reward_received_toast() override { toasts.push_back("goals.reward_received.toast"); }
  void show_status_toast(const std::string& message) override { toasts.push_back(message); }
  Record data;
  std::string tab = "claimed";
  bool attention = false;
  std::vector<std::string> toasts;
};

struct StoryTestHost : StoryHost, test::GameScreenHost {
  std::unique_ptr<ModalEventQueue> queue;

  // What the pieces asked of the screen.
  std::vector<std::string> prepares;
  int events_panel_closes = 0;
  bool no_goals_window = false;
  std::vector<StoryJump> jumps;
  std::vector<bool> attention;
  std::vector<StoryRefresh> refreshes;
  std::vector<StoryTopButton> restyles;
  bool no_top_buttons = false;
  bool tool_active = false;
  bool events_panel_busy = false;
  int selection_clears = 0;
  bool running = true;
  bool no_ui_layer = false;
  // A window of the screen that is not under test (a shop) is open.
  bool other_window_open = false;

  // `with_stand_ins`: registers the stand-in windows' layouts.
  explicit StoryTestHost(bool with_stand_ins = true);
  ~StoryTestHost() override;

  GameState* game_state() const override { return state.get(); }
  Node* ui_layer() const override;
  ModalEventQueue& story_queue() override { return *queue; }
  bool has_any_modal_popup_open() const override;
  bool is_running() override { return running; }
  void prepare_modal_ui_open(const std::string& reason) override { prepares.push_back(reason); }
  void close_events_panel() override { ++events_panel_closes; }
  bool is_events_panel_busy() override { return events_panel_busy; }
  GoalsWindow* goals_window() override;
  // Every jump but the events panel opens a window.
  void jump_to(StoryJump target) override {
    jumps.push_back(target);
    if (target != StoryJump::EventsPanel) other_window_open = true;
  }
  void set_goals_button_attention(bool enabled) override {
    attention.push_back(enabled);
    state->achievement_notice_state["goals_button_blink"] = enabled;
  }
  bool blinking() const { return !attention.empty() && attention.back(); }
  void refresh(StoryRefresh kind) override { refreshes.push_back(kind); }
  Button* top_button(StoryTopButton which) override;
  void restyle_top_button(StoryTopButton which) override { restyles.push_back(which); }
  double plant_time_scale() const override { return 1.0; }
  bool can_handle_aquarium_side_decor_input() const override { return !tool_active && !has_any_modal_popup_open(); }
  void clear_aquarium_side_decor_selection() override { ++selection_clears; }

  template <typename T>
  T* window(const std::string& name) {
    return screen->ui_layer()->get_node_as<T>(name);
  }
  // The live record of place 0, holding a cup, made current.
  SlotRecord& place();
  // The saved game as the file holds it.
  Record saved();
};

}  // namespace aq::stories_test
