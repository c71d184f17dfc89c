#pragma once
// The side panel of the open aquarium's running timers: under up to four section headers, one
// card per timer with its title and subject, a live countdown and, for a timer a speed-up can
// still shorten, the "Ускорить" button. It opens in the status panel's place while that panel
// is folded; it holds no game data and reports presses through its signals.
//
// Cards are rebuilt only when the set of timers (or the language, the developer flag or the
// completed list) changes; otherwise a new list only refreshes the records and every 0.25 s
// the countdowns are relabelled in place, so the scroll offset and a press in progress survive.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/screen/side_panel_ports.hpp"
#include "aquarium/timers/events_panel_debug_card.hpp"
#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/panel.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class Button;
class Label;
class Scroll;
class Tween;
class VBox;

class AquariumEventTimersPanel : public Panel, public EventsPanelPort {
public:
  static constexpr double INNER_PADDING_X = 12;
  static constexpr double INNER_PADDING_BOTTOM = 12;
  static constexpr double CONTENT_TOP_GAP = 10;
  static constexpr double CARD_GAP = 8;
  static constexpr double TIMER_REFRESH_INTERVAL = 0.25;
  static constexpr double OPEN_TWEEN_TIME = 0.34;
  static constexpr double CLOSE_TWEEN_TIME = 0.24;
  static constexpr size_t MAX_COMPLETED_EVENTS = 5;
  static constexpr int64_t SPEEDUP_HIDE_BEFORE_SECONDS = 10;

  explicit AquariumEventTimersPanel(std::string name = "AquariumEventTimersPanel");

  Signal<> panel_closed;
  // A copy of the card's TimerEventRecord as the last set_events gave it.
  Signal<const Record&> speedup_requested;
  // Developer tools only: a card's "DEBUG finish" with its record, and the developer card's requests.
  Signal<const Record&> debug_finish_event_requested;
  EventsPanelDebugSignals debug_signals;

  void sync_layout(double panel_left, double panel_top, double panel_width, double panel_expanded_height,
                   double hidden_header_height) override;
  void set_debug_enabled(bool enabled);
  void set_events(const std::vector<Record>& events);
  void refresh_language();
  void show_debug_message(const std::string& text);
  void open_panel() override;
  void close_panel() override;
  bool is_open() const override { return open_; }
  bool is_animating() const override { return animating_; }
  // The screen hides the panel under its windows; hiding does not close it.
  void set_panel_visible(bool visible) override { set_visible(visible); }
  std::string debug_state() const override;

  void process(double dt) override;
  // Rewrites every countdown and speed-up button from the stored records and the clock.
  void relabel();
  Scroll& list() const { return *list_; }

private:
  struct TimerRow {
    std::string event_uid;
    Label* countdown = nullptr;
    Button* speedup = nullptr;
  };

  void build();
  void set_height(double height);
  void rebuild_cards();
  void add_section_header(const char* title_key, const char* title, const char* hint_key, const char* hint);
  void add_event_card(const Record& event);
  void add_completed_card(const Record& entry);
  void add_text_card(const std::string& name, const std::string& text, Color fill);
  void add_completed(const std::string& uid, const std::string& title, const std::string& subject);
  void remove_completed(const std::string& uid);
  void press_speedup(const std::string& event_uid);
  void press_debug_finish(const std::string& event_uid);
  const Record* find_event(const std::string& event_uid) const;
  int64_t now() const;

  bool open_ = false;
  bool animating_ = false;
  bool debug_enabled_ = false;
  int debug_color_index_ = 0;
  double accumulator_ = 0.0;
  double left_ = 18, top_ = 92, width_ = 370, expanded_height_ = 390, header_height_ = 72;
  std::vector<Record> events_;
  std::vector<Record> completed_;
  std::vector<TimerRow> rows_;
  Scroll* list_ = nullptr;
  VBox* cards_ = nullptr;
  double column_width_ = 0.0;
  std::vector<std::unique_ptr<Node>> retired_;
  std::shared_ptr<Tween> tween_;
  ScopedListener language_link_;
};

}  // namespace aq
