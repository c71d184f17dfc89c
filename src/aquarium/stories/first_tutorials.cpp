/*
 * Decides when the two first tutorials are due, shows their card through the story queue and
 * blinks the top button each one is about. A refresh works out both conditions, sets the blinking
 * and queues at most one tutorial; the queue later calls the show step, which tests the condition
 * again. Pressing the card's button hides it, stores the done mark, jumps to the place and
 * refreshes once more. The events tutorial waits for the done mark of the residents one, so the
 * two are not due together.
 */
#include "aquarium/stories/first_tutorials.hpp"

#include <algorithm>
#include <array>

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/first_residents_events_tutorial_overlay.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_look.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "aquarium/timers/aquarium_event_timers_service.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/button.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

constexpr const char* CONNECTION_KEY = "first_tutorials";
constexpr const char* RESIDENTS_TYPE = "first_residents_tutorial";
constexpr const char* EVENTS_TYPE = "first_events_tutorial";

// Timers that count for either tutorial; the cooldowns below count for the events tutorial alone.
constexpr std::array<std::string_view, 4> GROWING_KINDS{"growth", "pregnancy", "plant_growth", "plant_spread"};
constexpr std::array<std::string_view, 2> COOLDOWN_KINDS{"female_cooldown", "male_cooldown"};

bool listed(std::string_view kind, const auto& kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

FirstTutorials::FirstTutorials(StoryHost& host) : Node("FirstTutorials"), host_(host) {}

void FirstTutorials::install() {
  ModalEventQueue& queue = host_.story_queue();
  queue.set_show_step(RESIDENTS_TYPE, [this](const Record&) { return show_first_tutorial_event("residents"); });
  queue.set_show_step(EVENTS_TYPE, [this](const Record&) { return show_first_tutorial_event("events"); });
  ensure_first_tutorial_popup();
}

FirstResidentsEventsTutorialOverlay* FirstTutorials::overlay() const {
  return find_story_window<FirstResidentsEventsTutorialOverlay>(host_.ui_layer(), OVERLAY_NAME);
}

// Safe to repeat: a missing card is created, and the keyed connections stay single. The show step
// calls it again in case the card is gone.
void FirstTutorials::ensure_first_tutorial_popup() {
  Node* ui = host_.ui_layer();
  if (ui == nullptr) return;
  auto* card = overlay();
  if (card == nullptr) card = &ui->add<FirstResidentsEventsTutorialOverlay>();
  card->primary_pressed.connect_unique(*this, CONNECTION_KEY, [this] { on_first_tutorial_primary_pressed(); });
  card->visibility_changed.connect_unique(*this, CONNECTION_KEY,
                                          [this](bool visible) { on_first_tutorial_popup_visibility_changed(visible); });
}

// ---- conditions ----

int FirstTutorials::get_current_plant_count(const Record& slot_data) {
  const Record* plants = slot_data.is_object() ? rec::find(slot_data, "plants") : nullptr;
  if (plants == nullptr || !plants->is_array()) return 0;
  // Entries that are not objects are passed over, so an array of two objects and a null counts as
  // 2.
  return static_cast<int>(std::count_if(plants->begin(), plants->end(), [](const Record& p) { return p.is_object(); }));
}

bool FirstTutorials::has_first_tutorial_active_timer(bool include_cooldown) {
  GameState* state = host_.game_state();
  if (state == nullptr || state->current_slot_id < 0) return false;
  const AquariumEventTimersService timers(state->rule_context());
  // Keeps the scale above zero: 0 becomes 0.01, while 1 stays 1.
  const double scale = std::max(host_.plant_time_scale(), 0.01);
  for (const Record& event : timers.collect_actionable_events(state->get_slot_data(state->current_slot_id),
                                                              state->current_aquarium_type, scale)) {
    const std::string kind = rec::get_string(event, "kind");
    if (listed(kind, GROWING_KINDS) || (include_cooldown && listed(kind, COOLDOWN_KINDS))) return true;
  }
  return false;
}

// Due when the current slot holds at least one fish and also a plant or a growing timer, unless it
// is done or the player has already opened the list this session.
bool FirstTutorials::should_offer_residents_tutorial() {
  GameState* state = host_.game_state();
  if (state == nullptr || state->first_residents_tutorial_done || residents_opened_manually_this_session_) return false;
  if (state->current_slot_id < 0) return false;
  const Record slot = state->get_slot_data(static_cast<int64_t>(state->current_slot_id));
  const Record fish = rec::get_array(slot, "fish");
  // none_of is also true for an empty array, so a slot without fish ends here.
  if (std::none_of(fish.begin(), fish.end(), [](const Record& f) { return f.is_object(); })) return false;
  return get_current_plant_count(slot) > 0 || has_first_tutorial_active_timer(false);
}

// The mark this asks for is the one that rules out the residents tutorial, which fixes their
// order.
bool FirstTutorials::should_offer_events_tutorial() {
  GameState* state = host_.game_state();
  if (state == nullptr || state->first_events_tutorial_done || !state->first_residents_tutorial_done) return false;
  if (events_opened_manually_this_session_ || state->current_slot_id < 0) return false;
  return has_first_tutorial_active_timer(true);
}

bool FirstTutorials::should_offer(const std::string& kind) {
  return kind == "events" ? should_offer_events_tutorial() : should_offer_residents_tutorial();
}

// ---- refresh and showing ----

void FirstTutorials::refresh_first_tutorial_state() {
  if (!host_.is_running() || !is_inside_tree()) return;
  const bool residents_due = should_offer_residents_tutorial();
  const bool events_due = should_offer_events_tutorial();
  // The blinking is updated before the queue is looked at, so the buttons stay right even while
  // another story or window holds the card back.
  set_residents_button_attention(residents_due);
  set_events_button_attention(events_due);
  ModalEventQueue& queue = host_.story_queue();
  // Nothing is added unless the queue is idle and empty and no window is open, so repeated
  // refreshes cannot pile up entries.
  if (!queue.active_id().empty() || host_.has_any_modal_popup_open() || !queue.entries().empty()) return;
  if (residents_due) {
    queue.enqueue(Record{{"type", RESIDENTS_TYPE}});
  } else if (events_due) {
    queue.enqueue(Record{{"type", EVENTS_TYPE}});
  }
}

void FirstTutorials::schedule_first_tutorial_check() {
  if (tree() == nullptr) return;
  // Puts the check off until the caller's own changes are finished.
  tree()->call_deferred(*this, [this] { refresh_first_tutorial_state(); });
}

bool FirstTutorials::show_first_tutorial_event(const std::string& kind) {
  // The tutorial may have been done while its entry waited, for instance by opening the place by
  // hand.
  if (!should_offer(kind)) return false;
  ensure_first_tutorial_popup();
  FirstResidentsEventsTutorialOverlay* card = overlay();
  if (card == nullptr || card->is_visible()) return false;
  // Kept for the button handler, which chooses the mark and the jump by it.
  first_tutorial_kind_ = kind;
  card->set_kind(kind);
  host_.prepare_modal_ui_open("first_" + kind + "_tutorial");
  card->fit_card();
  card->show_overlay();
  host_.refresh(StoryRefresh::OverlayPanels);
  return true;
}

void FirstTutorials::refresh_first_tutorial_popup_language() {
  if (FirstResidentsEventsTutorialOverlay* card = overlay()) card->refresh_language();
}

void FirstTutorials::on_first_tutorial_popup_visibility_changed(bool visible) {
  if (visible) return;
  const std::string& active = host_.story_queue().active_id();
  // The queue is released only if a tutorial is its active story, so hiding the card at another
  // time does not end someone else's turn.
  if (active == RESIDENTS_TYPE || active == EVENTS_TYPE) host_.story_queue().on_story_closed();
}

void FirstTutorials::on_first_tutorial_primary_pressed() {
  // Hiding reports the change at once, so the visibility handler above has run before the mark is
  // set.
  if (FirstResidentsEventsTutorialOverlay* card = overlay()) card->hide_overlay();
  if (first_tutorial_kind_ == "events") {
    mark_events_tutorial_done(true);
    host_.jump_to(StoryJump::EventsPanel);
  } else {
    mark_residents_tutorial_done(true);
    host_.prepare_modal_ui_open("first_residents_tutorial");
    host_.jump_to(StoryJump::Residents);
  }
  // With the residents mark just set, this may find the events tutorial due and start its blinking
  // straight away.
  refresh_first_tutorial_state();
}

// ---- done marks ----

void FirstTutorials::mark_residents_tutorial_done_from_manual_open() {
  GameState* state = host_.game_state();
  // A place opened again after the mark is set costs no further save.
  if (state == nullptr || state->first_residents_tutorial_done) return;
  residents_opened_manually_this_session_ = true;
  mark_residents_tutorial_done(true);
}

void FirstTutorials::mark_events_tutorial_done_from_manual_open() {
  GameState* state = host_.game_state();
  if (state == nullptr || state->first_events_tutorial_done) return;
  events_opened_manually_this_session_ = true;
  mark_events_tutorial_done(true);
}

void FirstTutorials::mark_residents_tutorial_done(bool save_after_set) {
  if (GameState* state = host_.game_state()) {
    state->first_residents_tutorial_done = true;
    if (save_after_set) state->save_now();
  }
  // Runs without a game state too, so the blinking ends either way.
  set_residents_button_attention(false);
}

void FirstTutorials::mark_events_tutorial_done(bool save_after_set) {
  if (GameState* state = host_.game_state()) {
    state->first_events_tutorial_done = true;
    if (save_after_set) state->save_now();
  }
  set_events_button_attention(false);
}

// ---- blinking top buttons ----

bool& FirstTutorials::attention_flag(StoryTopButton which) {
  return which == StoryTopButton::Residents ? residents_attention_ : events_attention_;
}

std::shared_ptr<Tween>& FirstTutorials::blink_of(StoryTopButton which) {
  return which == StoryTopButton::Residents ? residents_blink_ : events_blink_;
}

void FirstTutorials::set_residents_button_attention(bool enabled) {
  set_button_attention(StoryTopButton::Residents, enabled);
}

void FirstTutorials::set_events_button_attention(bool enabled) { set_button_attention(StoryTopButton::Events, enabled); }

void FirstTutorials::set_button_attention(StoryTopButton which, bool enabled) {
  bool& flag = attention_flag(which);
  // Refreshes repeat the same value often; acting only on a change keeps a running blink from
  // starting over.
  if (flag == enabled) return;
  flag = enabled;
  if (enabled) {
    start_tutorial_button_attention(which);
  } else {
    stop_tutorial_button_attention(which);
  }
}

void FirstTutorials::start_tutorial_button_attention(StoryTopButton which) {
  std::shared_ptr<Tween>& blink = blink_of(which);
  if (blink && blink->is_running()) return;
  Button* button = host_.top_button(which);
  if (button == nullptr || tree() == nullptr) return;
  // Sets the starting alpha at once. The two halves below go from low to high and back to low, so
  // each round ends where the next begins.
  apply_tutorial_button_attention_alpha(which, BLINK_LOW_ALPHA);
  auto apply = [this, which](double alpha) { apply_tutorial_button_attention_alpha(which, alpha); };
  blink = tree()->create_tween(*button);
  blink->tween_method(apply, BLINK_LOW_ALPHA, BLINK_HIGH_ALPHA, BLINK_HALF_PERIOD, Ease::SineInOut);
  blink->tween_method(apply, BLINK_HIGH_ALPHA, BLINK_LOW_ALPHA, BLINK_HALF_PERIOD, Ease::SineInOut);
  blink->set_loops(0);
}

void FirstTutorials::stop_tutorial_button_attention(StoryTopButton which) {
  std::shared_ptr<Tween>& blink = blink_of(which);
  if (blink) blink->kill();
  blink.reset();
  // A killed tween leaves the button at whatever alpha it had reached, so its usual look is put
  // back.
  if (host_.top_button(which) != nullptr) host_.restyle_top_button(which);
}

void FirstTutorials::apply_tutorial_button_attention_alpha(StoryTopButton which, double alpha) {
  // The button is looked up on every step and not captured, so a step that finds none does
  // nothing.
  if (Button* button = host_.top_button(which)) story_look::style_attention_button(*button, alpha);
}

}  // namespace aq
