/*
 * Runs the room screen. ready loads the progress, adds the decor layer and the notices to the
 * nodes from the layout, connects the signals and queues the start-up calls. From then on signals
 * drive it: a press on a place leads to the aquarium, the choice window or a hint, and the
 * platform's pause and resume halt and restart the places and the sound. Progress and coins live
 * in services that are looked up at each use and may be absent, so the views are refilled from
 * them after a change.
 */
#include "room/room_scene.hpp"

#include "base/log.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/label.hpp"
#include "platform/ad_service.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/aquarium_select_popup.hpp"
#include "room/aquarium_slot_view.hpp"
#include "room/room_decor_layer.hpp"
#include "room/room_decor_placement.hpp"
#include "room/room_decor_popup.hpp"
#include "room/room_progress.hpp"
#include "room/room_services.hpp"
#include "room/room_startup_notices.hpp"
#include "room/room_windows.hpp"
#include "room/top_bar.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

const Color HINT_INK = Color::from_rgba8(60, 40, 28);

// Calls fn for every place view under Slots.
template <typename Fn>
void for_each_slot_view(const Node& room, Fn fn) {
  const Node* slots = room.find_child("Slots");
  if (slots == nullptr) return;
  for (const auto& child : slots->children()) {
    if (auto* view = dynamic_cast<AquariumSlotView*>(child.get())) fn(*view);
  }
}

// A node that waits for deletion no longer counts as open, and neither does one whose parent is
// hidden.
bool shown(const Node* node) { return node != nullptr && !node->is_queued_for_deletion() && node->is_visible_in_tree(); }

}  // namespace

// The condition given to marker_debt_ reads the live state at each call: it is true during a
// platform pause or while a room window is open.
RoomScene::RoomScene()
    : Node("Room"),
      marker_debt_({*this, room::ads, [this] { return platform_visual_paused_ || is_any_room_window_open(); }}) {}

Node* RoomScene::ui_layer() const { return find_child("UI"); }
TopBar* RoomScene::top_bar() const { return get_node_as<TopBar>("UI/TopBar"); }
AquariumSelectPopup* RoomScene::select_popup() const { return get_node_as<AquariumSelectPopup>("UI/AquariumSelectPopup"); }
RoomDecorLayer* RoomScene::decor_layer() const { return get_node_as<RoomDecorLayer>("RoomDecorLayer"); }
RoomStartupNotices* RoomScene::startup_notices() const { return get_node_as<RoomStartupNotices>("StartupNotices"); }

// Windows that were not made yet are null here, and shown skips them. A new window of the room has
// to join this array, or the condition of marker_debt_ will not notice it.
bool RoomScene::is_any_room_window_open() const {
  const RoomStartupNotices* notices = startup_notices();
  const RoomDecorLayer* decor = decor_layer();
  const Node* windows[] = {select_popup(),
                           settings_window_.get(),
                           notices != nullptr ? notices->offline_report_node() : nullptr,
                           notices != nullptr ? notices->fish_unlock_node() : nullptr,
                           notices != nullptr ? notices->first_cycle_node() : nullptr,
                           decor != nullptr ? static_cast<const Node*>(decor->popup()) : nullptr};
  for (const Node* window : windows) {
    if (shown(window)) return true;
  }
  return false;
}

// The order matters: the state is loaded before the views read it, and the decor layer and the
// notices are added before refresh_slot_views and queue_startup_calls look them up by path.
void RoomScene::ready() {
  room::load_marked_textures(*this);
  if (GameState* state = room::game_state()) state->load_or_create();
  connect_ads();
  auto& decor = add<RoomDecorLayer>();
  // Taking the index of Slots puts the decor before the places among the children.
  if (Node* slots = find_child("Slots")) move_child(decor, static_cast<size_t>(slots->index_in_parent()));
  auto& notices = add<RoomStartupNotices>(*this);
  notices.create_fish_unlock_notice();
  place_feed_shelf();
  decor.refresh_room_decor();
  connect_signals();
  refresh_slot_views();
  if (TopBar* bar = top_bar()) bar->refresh();
  if (auto* l10n = room::l10n()) {
    // The listener captures this, so its link is held in a member and ends with the scene.
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { on_language_changed(); });
  }
  queue_startup_calls();
}

void RoomScene::connect_ads() {
  AdService* ads = room::ads();
  if (ads == nullptr) return;
  ads->init_ads();
  if (GameState* state = room::game_state()) state->set_app_settings(state->get_app_settings(), false);
  pause_link_ = ScopedListener(ads->platform_pause_requested, [this](const std::string& r) { on_platform_pause(r); });
  resume_link_ =
      ScopedListener(ads->platform_resume_requested, [this](const std::string& r) { on_platform_resume(r); });
  // A pause that began before the listeners were connected will not be signalled to them, so it is
  // applied here. Deferring the call lets ready finish setting up the room first.
  if (ads->is_platform_paused()) tree()->call_deferred(*this, [this] { on_platform_pause("initial_platform_state"); });
}

void RoomScene::place_feed_shelf() {
  if (auto* shelf = get_node_as<Node2D>("FeedShelfDecor")) {
    shelf->set_position(FEED_SHELF_BASE_POSITION + FEED_SHELF_OFFSET);
  }
}

void RoomScene::connect_signals() {
  for_each_slot_view(*this, [this](AquariumSlotView& view) {
    view.slot_pressed.connect_unique(*this, "room_slot", [this](int slot_id) { on_slot_pressed(slot_id); });
  });
  if (AquariumSelectPopup* popup = select_popup()) {
    popup->aquarium_selected.connect_unique(*this, "room_choice", [this](int slot_id, std::string type) {
      on_aquarium_selected(slot_id, type);
    });
    // Closing the window without a choice brings the coin bar back, so the settings stay reachable.
    popup->closed_without_choice.connect_unique(*this, "room_choice_closed", [this] {
      if (TopBar* bar = top_bar()) bar->expand_and_stay();
    });
  }
  if (TopBar* bar = top_bar()) {
    bar->settings_pressed.connect_unique(*this, "room_settings", [this] { open_settings_window(); });
  }
}

// ready must have added the notices, as the pointer is used unchecked. Unlocks, the offline report
// and the first-cycle page are queued in that order, and the ad service hears that the game is
// ready one frame after them.
void RoomScene::queue_startup_calls() {
  RoomStartupNotices* notices = startup_notices();
  Handle<RoomStartupNotices> held = notices->handle<RoomStartupNotices>();
  tree()->call_deferred(*this, [held] { held->check_fish_unlocks(); });
  tree()->call_deferred(*this, [held] { held->show_offline_report_when_free(); });
  tree()->call_deferred(*this, [held] { held->show_first_cycle_page_when_free(); });
  tree()->call_deferred(*this, [this] {
    tree()->after_frames(1, *this, [this] {
      // The scene may have changed during the wait, and then the room must not announce the start
      // of gameplay.
      if (tree()->current_scene() != this) return;
      if (AdService* ads = room::ads()) {
        ads->game_ready();
        ads->gameplay_start();
        ads->focus_canvas_soon();
      }
    });
  });
}

// Builds the decor again as well, even when there is no game state. A place with an aquarium shows
// it; one without is empty if open and locked if not, and a missing progress service counts as not
// open.
void RoomScene::refresh_slot_views() {
  if (RoomDecorLayer* decor = decor_layer()) decor->refresh_room_decor();
  GameState* state = room::game_state();
  RoomProgress* progress = room::progress();
  if (state == nullptr) return;
  for_each_slot_view(*this, [state, progress](AquariumSlotView& view) {
    const std::string aquarium_id = state->get_slot_aquarium_id(view.slot_id);
    const bool open = progress != nullptr && progress->is_room_slot_unlocked(view.slot_id);
    if (aquarium_id.empty() && !open) {
      view.set_locked(true);
    } else if (aquarium_id.empty()) {
      view.set_empty();
    } else {
      view.set_aquarium_preview(aquarium_id, state->get_slot_data(view.slot_id));
    }
  });
}

void RoomScene::on_slot_pressed(int slot_id) {
  GameState* state = room::game_state();
  RoomProgress* progress = room::progress();
  if (state == nullptr) return;
  if (progress == nullptr || !progress->is_room_slot_unlocked(slot_id)) {
    room::play_tap();
    show_locked_slot_hint();
    return;
  }
  if (state->has_aquarium(slot_id)) {
    state->current_slot_id = slot_id;
    state->current_aquarium_type = state->get_slot_aquarium_id(slot_id);
    state->save_now();
    room::play_tap();
    tree()->change_scene(AQUARIUM_LAYOUT);
    return;
  }
  room::play_tap();
  if (TopBar* bar = top_bar()) bar->hide_temporarily();
  if (AquariumSelectPopup* popup = select_popup()) {
    popup->open_for_slot(slot_id);
    // The hint label and the settings window join the same layer later than the choice window, so
    // it is raised above them.
    if (Node* ui = ui_layer()) ui->raise_to_front(*popup);
  }
}

void RoomScene::on_aquarium_selected(int slot_id, const std::string& aquarium_type) {
  GameState* state = room::game_state();
  RoomProgress* progress = room::progress();
  if (state == nullptr || progress == nullptr) return;
  const int64_t price = AquariumCatalog::get_price(aquarium_type);
  // A balance equal to the price is enough: 100 coins pay for a price of 100 and leave 0.
  if (state->fish_coins < price) {
    log::warn("Room", "the coins do not cover " + aquarium_type + "; nothing is bought");
    return;
  }
  // The coins are taken before set_slot_aquarium, which saves but takes none itself; in the other
  // order that save would hold the new aquarium with the old balance.
  state->fish_coins -= price;
  progress->set_slot_aquarium(slot_id, aquarium_type);
  room::play_coin_spend();
  refresh_slot_views();
  if (TopBar* bar = top_bar()) bar->refresh();
  tree()->change_scene(AQUARIUM_LAYOUT);
}

void RoomScene::show_locked_slot_hint() {
  Node* ui = ui_layer();
  if (ui == nullptr) return;
  // The label is made on the first call and found by name on later ones.
  auto* hint = dynamic_cast<Label*>(ui->find_child("LockedSlotToast"));
  if (hint == nullptr) {
    hint = &ui->add<Label>("LockedSlotToast");
    hint->set_font(FontFace::SemiBold, 20);
    hint->set_color(HINT_INK);
    hint->set_align(HAlign::Center, VAlign::Center);
    hint->set_mouse_filter(MouseFilter::Ignore);
  }
  const Vector2 viewport = tree()->viewport_size();
  hint->set_text(room::t("room.slot.locked_hint", "Открой это место в целях."));
  hint->set_rect({{0, viewport.y - 96}, {viewport.x, 36}});
  hint->set_visible(true);
  hint->set_alpha(0.0);
  // Without this, a second press during the animation would leave two tweens on one label, and the
  // older one would hide it too early.
  if (hint_tween_) hint_tween_->kill();
  hint_tween_ = tree()->create_tween(*hint);
  hint_tween_->tween_property(*hint, TweenProperty::Alpha, 1.0, HINT_FADE_IN);
  hint_tween_->tween_interval(HINT_HOLD);
  hint_tween_->tween_property(*hint, TweenProperty::Alpha, 0.0, HINT_FADE_OUT);
  // The callback holds a handle and not the raw pointer, so it can tell when the label is gone.
  Handle<Label> held = hint->handle<Label>();
  hint_tween_->tween_callback([held] {
    if (Label* label = held.get()) label->set_visible(false);
  });
}

void RoomScene::set_places_paused(bool paused) {
  if (platform_visual_paused_ == paused) return;
  platform_visual_paused_ = paused;
  for_each_slot_view(*this, [paused](AquariumSlotView& view) { view.set_platform_visual_paused(paused); });
}

// Saving and muting happen on each call, even if the places are paused already. The debt noted
// here is settled in on_platform_resume.
void RoomScene::on_platform_pause(const std::string& reason) {
  set_places_paused(true);
  if (GameState* state = room::game_state()) state->save_now();
  if (auto* audio = room::audio()) audio->set_platform_paused(true, reason);
  if (AdService* ads = room::ads()) {
    ads->gameplay_stop();
    marker_debt_.owe();
  }
}

void RoomScene::on_platform_resume(const std::string& reason) {
  AdService* ads = room::ads();
  // A resume that arrives while an ad is showing is ignored, so sound and places stay paused until
  // a later one.
  if (ads != nullptr && ads->is_ad_showing()) return;
  if (auto* audio = room::audio()) audio->set_platform_paused(false, reason);
  // This has to precede pay_if_free, because the condition given to marker_debt_ holds while
  // platform_visual_paused_ is set.
  set_places_paused(false);
  if (ads == nullptr) return;
  ads->focus_canvas_soon();
  marker_debt_.pay_if_free();
}

void RoomScene::open_settings_window() {
  Node* ui = ui_layer();
  GameState* state = room::game_state();
  if (ui == nullptr || state == nullptr) return;
  // The window is made and connected on first use, then found again through the handle; if the
  // handle yields nothing, a new one is made.
  auto* window = dynamic_cast<AquariumSettingsPopup*>(settings_window_.get());
  if (window == nullptr) {
    window = &ui->add<AquariumSettingsPopup>();
    window->set_name("SettingsPopup");
    window->settings_changed.connect_unique(*this, "room_settings", [this](const Record& s) { store_settings(s); });
    settings_window_ = window->handle();
  }
  window->open_settings(state->get_app_settings());
}

void RoomScene::store_settings(const Record& settings) {
  if (GameState* state = room::game_state()) state->set_app_settings(settings, true);
}

void RoomScene::on_language_changed() {
  if (TopBar* bar = top_bar()) bar->refresh();
  if (RoomDecorLayer* decor = decor_layer(); decor != nullptr && decor->popup() != nullptr) {
    decor->popup()->refresh_language();
  }
  if (RoomStartupNotices* notices = startup_notices()) notices->refresh_language();
}

void RoomScene::process(double) { poll_debug_knobs(); }

// Runs each frame and clears a request before acting on it, so one request acts once; a
// switched-off group drops its requests. Setting comes before adding: a target of 100 and an
// amount of 50, both requested in one frame, give 150.
void RoomScene::poll_debug_knobs() {
  GameState* state = room::game_state();
  if (state == nullptr || !state->developer_gate.debug_tools_on()) return;
  if (!debug_save_tools_enabled) debug_reset_save_now = false;
  if (debug_reset_save_now) {
    debug_reset_save_now = false;
    state->reset_progress_for_debug(true);
    if (AquariumSelectPopup* popup = select_popup()) popup->close_popup();
    refresh_slot_views();
    if (TopBar* bar = top_bar()) bar->refresh();
    log::info("DEBUG SAVE", "Сейв сброшен: " + state->save_service().save_path());
  }
  if (!debug_money_tools_enabled) debug_set_coins_now = debug_add_coins_now = false;
  if (debug_set_coins_now) {
    debug_set_coins_now = false;
    state->fish_coins = std::max<int64_t>(0, debug_target_coins);
    state->save_now();
    if (TopBar* bar = top_bar()) bar->refresh();
    log::info("DEBUG MONEY", "Монеты выставлены: " + std::to_string(state->fish_coins));
  }
  if (debug_add_coins_now) {
    debug_add_coins_now = false;
    // The amount may be negative, but the balance stops at 0: 30 coins and an amount of -50 give
    // 0, not -20.
    state->fish_coins = std::max<int64_t>(0, state->fish_coins + debug_add_coins_amount);
    state->save_now();
    if (TopBar* bar = top_bar()) bar->refresh();
    log::info("DEBUG MONEY", "Монеты добавлены. Сейчас: " + std::to_string(state->fish_coins));
  }
}

}  // namespace aq
