/*
 * Brings the page for the first completed cycle to the screen through the story queue. A check
 * puts an entry in the queue, the registered show step opens the page, and the page's closed
 * signal marks it seen and lets the queue go on. A preview opens the same page directly, and one
 * flag, set at each opening, tells the close handler which of the two it is ending.
 */
#include "aquarium/stories/first_cycle_page_story.hpp"

#include "aquarium/screen/modal_event_queue.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "room/room_windows.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

constexpr const char* TYPE = "first_cycle_complete";

}  // namespace

FirstCyclePageStory::FirstCyclePageStory(StoryHost& host) : Node("FirstCyclePageStory"), host_(host) {}

void FirstCyclePageStory::install() {
  host_.story_queue().set_show_step(TYPE, [this](const Record&) { return show_first_cycle_complete_event(); });
}

void FirstCyclePageStory::schedule_first_cycle_complete_check() {
  GameState* state = host_.game_state();
  if (state == nullptr || !state->is_first_cycle_complete_ready()) return;
  ModalEventQueue& queue = host_.story_queue();
  // Repeated checks add one entry at most: a page already waiting or being shown is not queued
  // again.
  if (queue.is_queued(TYPE) || queue.active_id() == TYPE) return;
  queue.enqueue(Record{{"type", TYPE}});
}

bool FirstCyclePageStory::show_first_cycle_complete_event() {
  GameState* state = host_.game_state();
  // Readiness is asked again, since the state may have changed between queueing and showing.
  if (state == nullptr || !state->is_first_cycle_complete_ready()) return false;
  host_.prepare_modal_ui_open("first_cycle_complete");
  return show_first_cycle_complete_popup(true);
}

Node* FirstCyclePageStory::page() const {
  Node* ui = host_.ui_layer();
  // The page's layer hangs on the screen, the parent of the UI layer, so the search goes one level
  // up before it goes down.
  Node* screen = ui != nullptr ? ui->parent() : nullptr;
  Node* layer = screen != nullptr ? screen->find_child(LAYER_NAME) : nullptr;
  return layer != nullptr ? layer->find_child(PAGE_NAME) : nullptr;
}

void FirstCyclePageStory::ensure_first_cycle_complete_popup() {
  Node* ui = host_.ui_layer();
  Node* screen = ui != nullptr ? ui->parent() : nullptr;
  if (screen == nullptr) return;
  Node* layer = screen->find_child(LAYER_NAME);
  if (layer == nullptr) layer = &screen->add<CanvasLayer>(LAYER_NAME, LAYER_ORDER);
  auto* made = ensure_story_window<FirstCyclePage>(layer, FIRST_CYCLE_COMPLETE_POPUP_LAYOUT, PAGE_NAME);
  if (made == nullptr) return;
  // This runs before every showing; the key keeps the page from gathering a second handler.
  made->closed.connect_unique(*this, "first_cycle_page", [this] { on_first_cycle_complete_popup_closed(); });
}

bool FirstCyclePageStory::show_first_cycle_complete_popup(bool mark_seen_on_close) {
  ensure_first_cycle_complete_popup();
  Node* node = page();
  auto* page_face = dynamic_cast<FirstCyclePage*>(node);
  // An open page is refused before the flag is stored, so a preview request cannot change how the
  // page on screen will be closed.
  if (page_face == nullptr || is_story_node_open(node)) return false;
  mark_seen_on_close_ = mark_seen_on_close;
  page_face->open_popup();
  return true;
}

void FirstCyclePageStory::debug_show_first_cycle_complete_popup() {
  const GameState* state = host_.game_state();
  if (state == nullptr || !state->developer_gate.debug_build) return;
  host_.prepare_modal_ui_open("first_cycle_complete_preview");
  show_first_cycle_complete_popup(false);
}

void FirstCyclePageStory::on_first_cycle_complete_popup_closed() {
  if (mark_seen_on_close_) {
    if (GameState* state = host_.game_state()) state->mark_first_cycle_complete_seen(true);
    host_.story_queue().on_story_closed();
  } else if (tree() != nullptr) {
    tree()->call_deferred(*this, [this] { host_.story_queue().try_show_next(); });
  }
  // Back to the default, so that a preview's false does not outlast its own closing.
  mark_seen_on_close_ = true;
}

}  // namespace aq
