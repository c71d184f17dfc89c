/*
 * Handles the two top buttons and the reports of the residents list. Both buttons play a press
 * animation; the back button leaves for the room only when it ends, while the list opens straight
 * away. Reports from the list save the game and then defer one shared pass that looks for new
 * species unlocks and tells the stories about the change. Deferring lets the handler finish first,
 * so the pass has to check again that this scene is still the current one.
 */
#include "aquarium/screen/residents_flow.hpp"

#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/speedup_flow.hpp"
#include "aquarium/screen/top_bar_hot_zone.hpp"
#include "aquarium/stories/aquarium_stories.hpp"
#include "aquarium/stories/first_tutorials.hpp"
#include "aquarium/stories/fish_news_notices.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/button.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_scene.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/fish/fish_factory.hpp"
#include "shops/fish_select_popup.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

// The press animation of a top button; `done` runs when it ends.
void play_press(AquariumScene& scene, Button& button, std::function<void()> done) {
  auto press = scene.tree()->create_tween(button);
  press->tween_property(button, TweenProperty::Scale, Vector2{ResidentsFlow::PRESS_SCALE, ResidentsFlow::PRESS_SCALE},
                        ResidentsFlow::PRESS_DOWN_SECONDS);
  press->tween_property(button, TweenProperty::Scale, Vector2{1, 1}, ResidentsFlow::PRESS_UP_SECONDS);
  press->tween_callback(std::move(done));
}

}  // namespace

void ResidentsFlow::connect() {
  // Buttons and the list are each optional, and a missing one simply stays unconnected.
  if (Button* back = scene_.back_button()) {
    back->pressed.connect_unique(scene_, "back_button", [this] { on_back_button_pressed(); });
    connect_button_click_sound(*back);
  }
  if (Button* residents = scene_.residents_button()) {
    residents->pressed.connect_unique(scene_, "residents_button", [this] { on_residents_button_pressed(); });
    connect_button_click_sound(*residents);
  }
  if (ResidentsPopup* list = scene_.residents_popup()) {
    list->data_changed.connect_unique(scene_, "residents_data_changed", [this] { on_residents_popup_data_changed(); });
    list->sale_completed.connect_unique(scene_, "residents_sale_completed",
                                        [this](int64_t amount) { on_residents_popup_sale_completed(amount); });
    list->speedup_requested.connect_unique(scene_, "residents_speedup_requested",
                                           [this](const Record& request) { scene_.speedups().on_speedup_requested(request); });
  }
}

void ResidentsFlow::on_back_button_pressed() {
  Button* back = scene_.back_button();
  // Together with the disabling below, this stops a second press during the animation from
  // starting another transition. The button is not enabled again here, because the scene is about
  // to change.
  if (back == nullptr || back->is_disabled()) return;
  scene_.prepare_modal_ui_open("back_button");
  back->set_disabled(true);
  play_press(scene_, *back, [this] { go_back(); });
}

void ResidentsFlow::go_back() {
  scene_.prepare_modal_ui_open("room_transition");
  // Saved before the scene change is requested, while this scene is still in place.
  scene_.save_now();
  scene_.tree()->change_scene(ROOM_LAYOUT);
}

void ResidentsFlow::on_residents_button_pressed() {
  // Opening the list by hand counts as completing its tutorial, so this is recorded first. The
  // tutorial state is refreshed at the end, after the list was told to open.
  scene_.stories().tutorials().mark_residents_tutorial_done_from_manual_open();
  Button* button = scene_.residents_button();
  scene_.prepare_modal_ui_open("residents_popup");
  scene_.side_panels().close_event_panel(true);
  if (button != nullptr) {
    button->set_disabled(true);
    // The animation can outlive the button, so the callback keeps a handle and checks it instead
    // of holding a raw pointer.
    Handle<Button> held = button->handle<Button>();
    play_press(scene_, *button, [held] {
      if (Button* b = held.get()) b->set_disabled(false);
    });
  }
  if (ResidentsPopup* list = scene_.residents_popup()) list->open_for_slot(static_cast<int>(scene_.current_slot_id()));
  scene_.stories().tutorials().refresh_first_tutorial_state();
}

void ResidentsFlow::on_residents_popup_data_changed() {
  scene_.save_now();
  scene_.forget_rules_signature();
  scene_.refresh_all_ui();
  if (FishSelectPopup* shop = scene_.fish_shop()) {
    // The shop is handed the number of fish explicitly, recounted from the slot after the change,
    // so that it does not go on with the old one.
    shop->set_current_fish_count(scene_.scene_rules().get_current_fish_count(scene_.current_slot_data()));
  }
  scene_.tree()->call_deferred(scene_, [this] { process_post_state_change_events(); });
}

void ResidentsFlow::on_residents_popup_sale_completed(int64_t amount) {
  // A sale that brought in nothing does not count as the first sale and suppresses no coin
  // feedback.
  if (amount <= 0) return;
  scene_.hot_zone().suppress_next_coin_feedback();
  if (GameState* state = scene_.game_state()) {
    // The flag is written by key, which needs an object. Any other kind of value is replaced by an
    // empty object first.
    if (!state->claimed_achievements.is_object()) state->claimed_achievements = Record::object();
    state->claimed_achievements["first_sale_progress"] = true;
  }
  // Comes after the flag is set, so the first-sale progress is part of this save.
  scene_.save_now();
  scene_.tree()->call_deferred(scene_, [this] { process_post_state_change_events(); });
}

void ResidentsFlow::process_post_state_change_events() {
  GameState* state = scene_.game_state();
  // By the time the deferred call runs, the player may have left for the room. Without these
  // checks, unlocks would be evaluated and popups queued for a scene no longer shown.
  if (state == nullptr || scene_.is_exiting_tree() || scene_.tree() == nullptr ||
      scene_.tree()->current_scene() != &scene_) {
    return;
  }
  scene_.stories().fish_news().queue_new_fish_unlock_popups(state->evaluate_fish_species_unlocks(true));
  // The three timers are tested independently, so one pass can queue several popups, in this order
  // and after the species found above.
  if (state->update_fish_03_mosquito_tail_unlock_timer(true)) {
    scene_.queue_fish_unlock_popup(FishFactory::MOSQUITO_TAIL_SPECIES_ID);
  }
  if (state->update_fish_04_puddle_pancake_unlock_timer(true)) {
    scene_.queue_fish_unlock_popup(FishFactory::PUDDLE_PANCAKE_SPECIES_ID);
  }
  if (state->update_fish_05_bubble_loach_unlock_timer(true)) {
    scene_.queue_fish_unlock_popup(FishFactory::BUBBLE_LOACH_SPECIES_ID);
  }
  // Runs whether or not anything was unlocked, so the stories hear of each change that gets this
  // far.
  scene_.stories().on_residents_changed();
}

}  // namespace aq
