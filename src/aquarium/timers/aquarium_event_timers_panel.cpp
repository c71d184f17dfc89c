/*
 * Shows timer records as cards in a scrolled column and keeps their countdowns current. Records
 * arrive through set_events, which either rebuilds the column or only relabels it; while the panel
 * is open, process relabels at a fixed interval. The speed-up and debug buttons hold just an event
 * uid and look the record up when pressed, so their signals carry the latest data. Folding is
 * steered by two flags: open_ changes when an animation starts, animating_ drops when it ends, and
 * an open or close request made in between is ignored.
 */
#include "aquarium/timers/aquarium_event_timers_panel.hpp"

#include <algorithm>
#include <cstdio>

#include "aquarium/timers/timer_kinds.hpp"
#include "aquarium/timers/timers_style.hpp"
#include "base/saturating.hpp"
#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/countdown_text.hpp"
#include "platform/popup_style.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

const Color PANEL_FILL = Color::from_rgba8(255, 244, 224);
const Color HEADER_FILL = Color::from_rgba8(184, 140, 96);
const Color HEADER_HINT{1, 1, 1, 0.85};
const Color EVENT_FILL{1, 1, 1, 0.45};
const Color COMPLETED_FILL = Color::from_rgba8(176, 222, 168);
const Color WHITE{1, 1, 1, 1};

struct Section {
  const char* title_key;
  const char* title;
  const char* hint_key;
  const char* hint;
  // Left empty in the last section, which takes the kinds that the other sections do not list.
  std::vector<std::string> kinds;
};

// The table order is the order of the headers on screen. section_of relies on the last entry being
// the catch-all, so a new section has to go before it.
const std::vector<Section>& sections() {
  static const std::vector<Section> table{
      {"events.section.breeding.title", "Семейные дела", "events.section.breeding.hint",
       "Беременность, восстановление и рыбьи свидания по расписанию.",
       {TimerKinds::PREGNANCY, TimerKinds::FEMALE_COOLDOWN, TimerKinds::MALE_COOLDOWN}},
      {"events.section.life.title", "Рыбьи годы", "events.section.life.hint",
       "Взросление, старение и прочая аквариумная биография.",
       {TimerKinds::GROWTH, TimerKinds::AGING, TimerKinds::DEATH, TimerKinds::RARE_FISH_VISIT}},
      {"events.section.plants.title", "Зелёные дела", "events.section.plants.hint", "Рост кустов и новые побеги.",
       {TimerKinds::PLANT_GROWTH, TimerKinds::PLANT_SPREAD}},
      {"events.section.other.title", "Прочие события", "events.section.other.hint",
       "Будущие таймеры ухода, оборудования и странных случаев.",
       {}},
  };
  return table;
}

// The section a kind belongs to; a kind no section names goes to the last.
size_t section_of(const std::string& kind) {
  const auto& table = sections();
  // The loop stops before the last entry, so PLANT_SPREAD is found at index 2, while
  // FISH_SPECIES_UNLOCK is in no list and falls through to index 3.
  for (size_t i = 0; i + 1 < table.size(); ++i) {
    if (std::find(table[i].kinds.begin(), table[i].kinds.end(), kind) != table[i].kinds.end()) return i;
  }
  return table.size() - 1;
}

// These are the six kinds that the timers service derives from a fish; plant timers, rare visits
// and species unlocks get no debug button.
bool has_debug_finish(const std::string& kind) {
  return kind == TimerKinds::GROWTH || kind == TimerKinds::AGING || kind == TimerKinds::DEATH ||
         kind == TimerKinds::PREGNANCY || kind == TimerKinds::FEMALE_COOLDOWN || kind == TimerKinds::MALE_COOLDOWN;
}

// What decides the cards: the order, identity and texts of the records.
std::vector<std::string> card_signature(const std::vector<Record>& events) {
  std::vector<std::string> out;
  for (const Record& e : events) {
    // The separator keeps neighbouring fields apart, so "ab" with "c" does not look like "a" with
    // "bc". finish_unix is not part of the text: a timer whose finish moves without changing the
    // order keeps its card.
    out.push_back(rec::get_string(e, "event_uid") + "\x1f" + rec::get_string(e, "kind") + "\x1f" +
                  rec::get_string(e, "title") + "\x1f" + rec::get_string(e, "subject"));
  }
  return out;
}

// Outside a tree the text is "0", so entries made there, or within one millisecond, can share a
// uid; remove_completed therefore takes out a single entry per press.
std::string milliseconds_since_start(const Node& node) {
  return std::to_string(node.tree() != nullptr ? node.tree()->ticks_msec() : 0);
}

}  // namespace

// The order of the calls matters: build creates the list that set_height resizes, and set_height
// works out the column width that rebuild_cards gives to the first column.
AquariumEventTimersPanel::AquariumEventTimersPanel(std::string name)
    : Panel(std::move(name), StyleBox::flat(PANEL_FILL, 16).set_border(timers_style::BORDER, 3)) {
  set_clip_contents(true);
  set_mouse_filter(MouseFilter::Ignore);
  set_visible(false);
  build();
  set_position({left_, top_});
  set_height(header_height_);
  if (auto* l10n = find_service<AquariumLocalization>("Aqua_L10n")) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { refresh_language(); });
  }
  rebuild_cards();
}

void AquariumEventTimersPanel::build() {
  auto& root = add<Control>("Root");
  root.set_mouse_filter(MouseFilter::Ignore);
  root.set_anchors_preset(AnchorPreset::FullRect);
  list_ = &root.add<Scroll>("List");
  list_->set_grabber_width(14);
  list_->set_track_style(StyleBox::flat({0, 0, 0, 0.08}, 7));
  list_->set_grabber_style(StyleBox::flat(timers_style::BORDER, 7));
  list_->set_mouse_filter(MouseFilter::Ignore);
  TouchScrollNormalizer::attach_to_scroll(list_);
}

// Countdowns follow the game's clock when the game state is registered and fall back to the system
// clock otherwise.
int64_t AquariumEventTimersPanel::now() const {
  if (const auto* state = find_service<GameState>(GameState::SERVICE_NAME)) return state->now_unix();
  return SystemClock().unix_now();
}

void AquariumEventTimersPanel::set_height(double height) {
  // The panel is never lower than its header. With the default width 370, header 72 and height 390
  // the list gets 370 - 24 = 346 by 390 - 72 - 10 - 12 = 296; at header height the same sum gives
  // -22 and is held at 0.
  const double h = std::max(height, header_height_);
  set_size({width_, h});
  const double list_width = std::max(width_ - 2 * INNER_PADDING_X, 0.0);
  const double list_height = std::max(h - header_height_ - CONTENT_TOP_GAP - INNER_PADDING_BOTTOM, 0.0);
  list_->set_rect({{INNER_PADDING_X, header_height_ + CONTENT_TOP_GAP}, {list_width, list_height}});
  // The column is 18 narrower than the list, 4 more than the grabber's width of 14. A list of 346
  // gives cards 328 wide.
  column_width_ = std::max(list_width - 18, 0.0);
  // The first call comes from the constructor, before there is a column.
  if (cards_ != nullptr) cards_->set_custom_minimum_size({column_width_, 0});
}

void AquariumEventTimersPanel::sync_layout(double panel_left, double panel_top, double panel_width,
                                           double panel_expanded_height, double hidden_header_height) {
  left_ = panel_left;
  top_ = panel_top;
  width_ = panel_width;
  expanded_height_ = panel_expanded_height;
  header_height_ = hidden_header_height;
  set_position({left_, top_});
  // During an animation the tween owns the height, so only the fields change here; the end of the
  // animation reads them again and settles on the new height.
  if (!animating_) set_height(open_ ? expanded_height_ : header_height_);
}

void AquariumEventTimersPanel::set_debug_enabled(bool enabled) {
  if (enabled == debug_enabled_) return;
  debug_enabled_ = enabled;
  rebuild_cards();
}

void AquariumEventTimersPanel::set_events(const std::vector<Record>& events) {
  // The comparison has to come before events_ is overwritten, since it needs the old records.
  const bool same_cards = card_signature(events) == card_signature(events_);
  events_ = events;
  if (same_cards) {
    relabel();
  } else {
    rebuild_cards();
  }
}

// Only the panel's own texts are looked up again. Titles and subjects are shown as the stored
// records hold them, so they change when set_events brings new records.
void AquariumEventTimersPanel::refresh_language() { rebuild_cards(); }

void AquariumEventTimersPanel::rebuild_cards() {
  // The old column leaves the list at once and is freed at the next frame, since a press of
  // one of its buttons may be what asked for the rebuild.
  if (cards_ != nullptr) retired_.push_back(list_->remove_child(*cards_));
  // Outside a tree there is no next frame to wait for, so the old column is freed here.
  if (tree() == nullptr) retired_.clear();
  cards_ = &list_->add<VBox>("Cards");
  cards_->set_separation(CARD_GAP);
  cards_->set_custom_minimum_size({column_width_, 0});
  // The rows point at labels and buttons of the old column, so they must go before relabel can run
  // over them.
  rows_.clear();
  if (debug_enabled_) {
    EventsPanelDebugCard::add(*cards_, debug_signals, [this] { return debug_enabled_; }, debug_color_index_);
  }
  for (const Record& entry : completed_) add_completed_card(entry);
  if (events_.empty()) {
    add_text_card("EmptyCard",
                  AquaL10nBridge::t("events.empty", "Событий пока нет.\nКогда появятся беременность, кулдауны и "
                                                    "другие процессы, они будут выпадать здесь."),
                  EVENT_FILL);
  }
  // One pass over the events per section groups the cards while keeping the order of events_
  // inside each group. The header is added at the first match, so a section without timers shows
  // nothing.
  for (size_t s = 0; s < sections().size(); ++s) {
    bool header_added = false;
    for (const Record& event : events_) {
      if (section_of(rec::get_string(event, "kind")) != s) continue;
      if (!header_added) {
        const Section& section = sections()[s];
        add_section_header(section.title_key, section.title, section.hint_key, section.hint);
        header_added = true;
      }
      add_event_card(event);
    }
  }
  // The new countdown labels have had no text set yet and the speed-up buttons have not been
  // checked against the time left; this call settles both.
  relabel();
}

void AquariumEventTimersPanel::add_section_header(const char* title_key, const char* title, const char* hint_key,
                                                  const char* hint) {
  // The child count only grows while a column is being filled, so it gives each header its own
  // name.
  auto& card = timers_style::add_card(*cards_, "Section_" + std::to_string(cards_->child_count()), HEADER_FILL);
  auto& box = card.add<VBox>("Box");
  box.set_separation(2);
  popup_style::add_label(box, "Title", FontFace::SemiBold, 17, WHITE).set_text(AquaL10nBridge::t(title_key, title));
  popup_style::add_label(box, "Hint", FontFace::Regular, 13, HEADER_HINT).set_text(AquaL10nBridge::t(hint_key, hint));
}

void AquariumEventTimersPanel::add_event_card(const Record& event) {
  const std::string uid = rec::get_string(event, "event_uid");
  auto& card = timers_style::add_card(*cards_, "Event_" + uid, EVENT_FILL);
  auto& box = card.add<VBox>("Box");
  box.set_separation(4);
  std::string title = rec::get_string(event, "title");
  if (title.empty()) title = AquaL10nBridge::t("events.generic", "Событие");
  popup_style::add_label(box, "Title", FontFace::SemiBold, 15, timers_style::INK)
      .set_text(title + " — " + rec::get_string(event, "subject"));
  auto& row = box.add<HBox>("Row");
  row.set_separation(6);
  row.set_alignment(BoxAlign::Center);
  TimerRow timer_row{uid};
  timer_row.countdown = &popup_style::add_label(row, "Countdown", FontFace::Regular, 14, timers_style::MUTED_INK);
  timer_row.countdown->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  timer_row.speedup = &row.add<Button>("SpeedupButton");
  timers_style::style_speedup_button(*timer_row.speedup, FontFace::SemiBold, 14);
  timer_row.speedup->set_custom_minimum_size({96, 30});
  timer_row.speedup->set_text(AquaL10nBridge::t("events.speedup", "Ускорить"));
  // The lambda keeps the uid and not the record, because set_events may replace the records
  // without rebuilding this button.
  timer_row.speedup->pressed.connect(*this, [this, uid] { press_speedup(uid); });
  connect_button_click_sound(*timer_row.speedup);
  if (debug_enabled_ && has_debug_finish(rec::get_string(event, "kind"))) {
    auto& finish = row.add<Button>("DebugFinishButton", "DEBUG finish");
    timers_style::style_speedup_button(finish, FontFace::Regular, 12);
    finish.pressed.connect(*this, [this, uid] { press_debug_finish(uid); });
    connect_button_click_sound(finish);
  }
  rows_.push_back(timer_row);
}

void AquariumEventTimersPanel::add_completed_card(const Record& entry) {
  const std::string uid = rec::get_string(entry, "completed_uid");
  // Named by position and not by uid, since two completed entries may carry the same uid.
  auto& card = timers_style::add_card(*cards_, "Completed_" + std::to_string(cards_->child_count()), COMPLETED_FILL);
  auto& row = card.add<HBox>("Row");
  row.set_separation(6);
  std::string title = rec::get_string(entry, "title");
  if (title.empty()) title = AquaL10nBridge::t("events.generic", "Событие");
  popup_style::add_label(row, "Text", FontFace::Regular, 14, timers_style::INK)
      .set_text(AquaL10nBridge::tf("events.completed", Record{{"title", title}, {"subject", rec::get_string(entry, "subject")}},
                                   "☑ Завершено: {title} — {subject}"));
  row.get_node_as<Label>("Text")->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& close = row.add<Button>("CloseButton", popup_style::CLOSE_GLYPH);
  timers_style::style_speedup_button(close, FontFace::SemiBold, 14);
  close.set_custom_minimum_size({30, 30});
  close.pressed.connect(*this, [this, uid] { remove_completed(uid); });
  connect_button_click_sound(close);
}

void AquariumEventTimersPanel::add_text_card(const std::string& name, const std::string& text, Color fill) {
  auto& card = timers_style::add_card(*cards_, name, fill);
  popup_style::add_label(card, "Text", FontFace::Regular, 14, timers_style::MUTED_INK).set_text(text);
}

// The pointer leads into events_ and holds only until the next set_events. With duplicate uids the
// first record wins.
const Record* AquariumEventTimersPanel::find_event(const std::string& event_uid) const {
  for (const Record& e : events_) {
    if (rec::get_string(e, "event_uid") == event_uid) return &e;
  }
  return nullptr;
}

void AquariumEventTimersPanel::relabel() {
  // The clock is read once, so the rows are all measured against the same moment.
  const int64_t at = now();
  for (const TimerRow& row : rows_) {
    const Record* event = find_event(row.event_uid);
    if (event == nullptr) continue;
    // A record without a finish falls back to `at` and shows zero, and so does one whose finish
    // has passed. The saturating subtraction keeps extreme values from wrapping round.
    const int64_t left = std::max<int64_t>(sat_sub(rec::get_int(*event, "finish_unix", at), at), 0);
    row.countdown->set_text(AquaL10nBridge::tf("events.remaining", Record{{"time", CountdownText::format_seconds(left)}},
                                               "Осталось: {time}"));
    // The button goes away once the time left is down to the limit: with 11 seconds left it is
    // shown, with 10 it is hidden.
    row.speedup->set_visible(TimerKinds::is_actionable(rec::get_string(*event, "kind")) &&
                             left > SPEEDUP_HIDE_BEFORE_SECONDS);
  }
}

void AquariumEventTimersPanel::process(double dt) {
  // This stands before the open check so that columns replaced while the panel is closed are freed
  // as well.
  retired_.clear();
  if (!open_) return;
  accumulator_ += dt;
  if (accumulator_ < TIMER_REFRESH_INTERVAL) return;
  // The overshoot is dropped and not carried over: with frames of 0.1 s the relabel comes on every
  // third frame, at 0.3 s.
  accumulator_ = 0.0;
  relabel();
}

void AquariumEventTimersPanel::press_speedup(const std::string& event_uid) {
  // A copy is sent because a listener may call set_events, which would replace the record that
  // `event` points to.
  if (const Record* event = find_event(event_uid)) speedup_requested.emit(Record(*event));
}

void AquariumEventTimersPanel::press_debug_finish(const std::string& event_uid) {
  const Record* found = find_event(event_uid);
  if (!debug_enabled_ || found == nullptr) return;
  // Copied before anything else runs, since a listener of the signal below may replace events_ and
  // leave `found` dangling.
  const Record event = *found;
  const std::string uid = event_uid.empty() ? "event" : event_uid;
  // The uid joins the event and the tick count: event "growth_f1" at tick 5000 becomes
  // "done_growth_f1_5000". The card appears before the signal goes out, so it does not wait for a
  // listener's answer.
  add_completed("done_" + uid + "_" + milliseconds_since_start(*this), rec::get_string(event, "title"),
                rec::get_string(event, "subject"));
  debug_finish_event_requested.emit(event);
}

void AquariumEventTimersPanel::show_debug_message(const std::string& text) {
  add_completed("debug_msg_" + milliseconds_since_start(*this), "DEBUG", text);
}

void AquariumEventTimersPanel::add_completed(const std::string& uid, const std::string& title,
                                             const std::string& subject) {
  // New entries go to the back and the oldest leave from the front, so a sixth entry pushes out
  // the first. Debug messages share these five places with finished timers.
  completed_.push_back(Record{{"completed_uid", uid}, {"title", title}, {"subject", subject}});
  while (completed_.size() > MAX_COMPLETED_EVENTS) completed_.erase(completed_.begin());
  rebuild_cards();
}

void AquariumEventTimersPanel::remove_completed(const std::string& uid) {
  for (auto it = completed_.rbegin(); it != completed_.rend(); ++it) {
    if (rec::get_string(*it, "completed_uid") != uid) continue;
    // A reverse iterator's base() points one element further on, so it is advanced first: for the
    // last entry base() is end(), and std::next(it).base() is the entry itself.
    completed_.erase(std::next(it).base());
    break;
  }
  rebuild_cards();
}

void AquariumEventTimersPanel::open_panel() {
  if (open_ || animating_) return;
  set_visible(true);
  // Set before the animation starts, so is_open is already true and process relabels while the
  // panel unfolds.
  open_ = true;
  animating_ = true;
  accumulator_ = 0.0;
  // Starts folded whatever height the panel had before, in step with the tween's first value.
  set_height(header_height_);
  list_->set_mouse_filter(MouseFilter::Stop);
  if (tree() == nullptr) {
    animating_ = false;
    set_height(expanded_height_);
    return;
  }
  tween_ = tree()->create_tween(*this);
  tween_->tween_method([this](double h) { set_height(h); }, header_height_, expanded_height_, OPEN_TWEEN_TIME,
                       Ease::SineInOut);
  tween_->finished.connect([this] {
    animating_ = false;
    // The field is read again here because sync_layout may have changed it during the animation,
    // when it leaves the height alone.
    set_height(expanded_height_);
  });
}

void AquariumEventTimersPanel::close_panel() {
  if (!open_ || animating_) return;
  open_ = false;
  animating_ = true;
  list_->set_mouse_filter(MouseFilter::Ignore);
  // Shared by the animated and the immediate path. The signal comes last, when both flags are
  // false and the panel is hidden, so a listener sees the finished state.
  auto finish = [this] {
    animating_ = false;
    set_height(header_height_);
    set_visible(false);
    panel_closed.emit();
  };
  if (tree() == nullptr) {
    finish();
    return;
  }
  tween_ = tree()->create_tween(*this);
  // Starts from the actual height, which can differ from expanded_height_: set_height raises an
  // expanded height of 50 to a header height of 72.
  tween_->tween_method([this](double h) { set_height(h); }, size().y, header_height_, CLOSE_TWEEN_TIME, Ease::SineInOut);
  tween_->finished.connect(finish);
}

std::string AquariumEventTimersPanel::debug_state() const {
  // snprintf cuts a line that would not fit, so unusually long numbers shorten the text and do not
  // overrun the buffer.
  char line[160];
  std::snprintf(line, sizeof line, "open=%s anim=%s visible=%s size_y=%.1f hidden=%.1f expanded=%.1f",
                open_ ? "true" : "false", animating_ ? "true" : "false", is_visible() ? "true" : "false", size().y,
                header_height_, expanded_height_);
  return line;
}

}  // namespace aq
