/*
 * Runs the residents window: it builds the frame once ready, fills it for a slot on opening, and
 * refreshes the timer rows while visible. A language change rebuilds the whole tree, so nodes are
 * looked up by path when needed. The timer rows are optional and must be cleared whenever the
 * cards they belong to go. The balance display lives in feedback_, which has to be built before it
 * is placed or given a balance.
 */
#include "aquarium/residents/residents_popup.hpp"

#include <algorithm>

#include "aquarium/residents/fishcoin_amount.hpp"
#include "aquarium/residents/resident_timer_rows.hpp"
#include "aquarium/residents/residents_style.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmed_window.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

namespace style = residents_style;

constexpr const char* WINDOW = "Window";
constexpr const char* BOX = "Window/Margin/Box";
constexpr const char* LIST = "Window/Margin/Box/List";
constexpr Vector2 CLOSE_BUTTON_SIZE{180, 50};

}  // namespace

void ResidentsPopup::discard_children(Node& parent) {
  for (const auto& child : parent.children()) {
    // A child already queued was renamed by an earlier call; without this check it would gain a
    // second ".freed".
    if (child->is_queued_self()) continue;
    // Hidden and renamed at once, so neither the layout nor a look-up by name finds it before it goes.
    child->set_visible(false);
    child->set_name(child->name() + ".freed");
    child->queue_free();
  }
}

ResidentsPopup::ResidentsPopup(std::string name) : Control(std::move(name)) {
  set_z_index(POPUP_Z_INDEX);
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
}

ResidentsPopup::~ResidentsPopup() = default;

// The minimum size beats the safe margin, and WINDOW_SIZE caps both. On a screen smaller than the
// minimum the window keeps its size and overhangs the edges evenly, as the centring offset turns
// negative.
Vector2 ResidentsPopup::window_size_for(Vector2 screen) {
  return {std::min(WINDOW_SIZE.x, std::max(WINDOW_MIN_SIZE.x, screen.x - 2 * WINDOW_SAFE_MARGIN)),
          std::min(WINDOW_SIZE.y, std::max(WINDOW_MIN_SIZE.y, screen.y - 2 * WINDOW_SAFE_MARGIN))};
}

// Replaces and destroys the rows set before. Null is allowed, which is why each use checks
// timer_rows_ first.
void ResidentsPopup::set_timer_rows(std::unique_ptr<ResidentTimerRows> rows) { timer_rows_ = std::move(rows); }

VBox* ResidentsPopup::content_stack() const { return get_node_as<VBox>(CONTENT_PATH); }
Scroll* ResidentsPopup::list() const { return get_node_as<Scroll>(LIST); }

void ResidentsPopup::ready() {
  _build_ui();
  // The connected() check keeps a second ready() from adding another language listener.
  if (auto* l10n = room::l10n(); l10n != nullptr && !language_link_.connected()) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { refresh_language(); });
  }
  resized.connect(*this, [this] { _fit_window_to_viewport(); });
  set_process(true);
}

void ResidentsPopup::_build_ui() {
  // Running animations end before the nodes of the old tree are discarded, and the rows are told
  // to forget labels that are about to be freed.
  feedback_.stop_animations();
  discard_children(*this);
  if (timer_rows_) timer_rows_->clear();

  VBox& box =
      add_dimmed_window(*this, {style::DIMMER_COLOR, style::outlined(style::PANEL_BG, 20, 4), 22, 18, 18, 18, 12}, WINDOW).column;
  style::add_label(box, "Title", FontFace::SemiBold, 30, style::TEXT_COLOR).set_align(HAlign::Center);
  style::add_label(box, "Subtitle", FontFace::Regular, 18, style::MUTED_TEXT_COLOR).set_align(HAlign::Center);

  Scroll& list = add_growing_list(box, StyleBox::flat({0, 0, 0, 0}, 6), style::outlined(style::GRABBER_TAN, 6, 2));
  auto& content_margin = list.add<Margin>("ContentMargin");
  content_margin.set_margins(0, 0, 10, 0);
  content_margin.add<VBox>("Content").set_separation(14);
  // attach_to_scroll may return null, in which case there is no debug flag to set.
  if (auto* drag = TouchScrollNormalizer::attach_to_scroll(&list)) drag->set_debug_enabled(DEBUG_TOUCH_SCROLL_EVENTS);

  Button& close = add_close_row(box, CLOSE_BUTTON_SIZE);
  style::style_button(close, style::PRIMARY, 21);
  close.pressed.connect(*this, [this] { _on_close_pressed(); });

  feedback_.build(*this);
  // From here on the new nodes are needed: the texts are set by path, the balance goes to the
  // feedback just built, and the sound pass must find the close button.
  _refresh_static_text();
  _refresh_coin_balance_label();
  connect_click_sounds();
  _fit_window_to_viewport();
}

void ResidentsPopup::_refresh_static_text() {
  if (auto* title = get_node_as<Label>(std::string(BOX) + "/Title")) {
    title->set_text(room::t("residents.title", "Жители и инфо"));
  }
  if (auto* subtitle = get_node_as<Label>(std::string(BOX) + "/Subtitle")) {
    subtitle->set_text(room::t("residents.subtitle", "Рыбы, растения и состояние аквариума"));
  }
  if (auto* close = get_node_as<Button>(std::string(BOX) + "/Bottom/CloseButton")) {
    close->set_text(room::t("common.close", "Закрыть"));
  }
}

void ResidentsPopup::connect_click_sounds() {
  // Reaches only the buttons present at the time of the call, so buttons added later need another
  // pass.
  for_each_descendant_of_kind<BaseButton>([](BaseButton& button) { connect_button_click_sound(button); });
}

void ResidentsPopup::_fit_window_to_viewport() {
  auto* window = get_node_as<Control>(WINDOW);
  if (window == nullptr) return;
  Vector2 screen = size();
  // Before the first layout the popup may have no size; the viewport stands in for it, or 1280 by
  // 720 outside a tree.
  if (screen.x <= 0 || screen.y <= 0) screen = tree() != nullptr ? tree()->viewport_size() : Vector2{1280, 720};
  const Vector2 window_size = window_size_for(screen);
  // Centres the window: 1000 wide on a 1280 screen starts at x 140. The feedback is placed from
  // the resulting rectangle, so it must come after.
  window->set_rect({{(screen.x - window_size.x) * 0.5, (screen.y - window_size.y) * 0.5}, window_size});
  feedback_.place(window->rect());
}

void ResidentsPopup::open_for_slot(int slot_id) {
  current_slot_id_ = slot_id;
  timer_refresh_accum_ = 0.0;
  _fit_window_to_viewport();
  // Language changes are ignored while the popup is hidden, so opening has to bring the fixed
  // texts up to date.
  _refresh_static_text();
  _refresh_coin_balance_label();
  _rebuild_content();
  set_visible(true);
  // Relabels at once, so the rows do not wait a full TIMER_REFRESH_INTERVAL for their first live
  // values.
  _refresh_live_timer_labels();
}

void ResidentsPopup::close_popup() {
  set_visible(false);
  // The cards stay in the hidden tree, but their rows are forgotten; the next opening rebuilds the
  // content.
  if (timer_rows_) timer_rows_->clear();
}

void ResidentsPopup::refresh_language() {
  if (!is_visible()) return;
  _build_ui();
  _fit_window_to_viewport();
  // _build_ui discarded the cards together with the frame, so they are built again for the same
  // slot, followed by the live timer values.
  _rebuild_content();
  _refresh_live_timer_labels();
}

void ResidentsPopup::process(double dt) {
  if (!is_visible()) return;
  timer_refresh_accum_ += dt;
  if (timer_refresh_accum_ < TIMER_REFRESH_INTERVAL) return;
  // Starts again from zero instead of subtracting the interval, so one long frame causes a single
  // refresh and the surplus is dropped.
  timer_refresh_accum_ = 0.0;
  _refresh_live_timer_labels();
}

void ResidentsPopup::_refresh_live_timer_labels() {
  GameState* state = room::game_state();
  // A negative slot id means no place is shown.
  if (current_slot_id_ < 0 || state == nullptr || !timer_rows_) return;
  const Record* fish = rec::find(state->get_slot_data(current_slot_id_), "fish");
  // A place without a fish list relabels from an empty array, so the rows are still updated.
  timer_rows_->relabel(fish != nullptr ? *fish : Record::array());
}

std::string ResidentsPopup::_format_fishcoin_amount(int64_t value) { return format_fishcoin_amount(value); }

std::string ResidentsPopup::_get_fishcoins_currency_label() {
  return room::t("residents.fishcoins_short", "рыбк.");
}

void ResidentsPopup::_refresh_coin_balance_label() {
  const GameState* state = room::game_state();
  // Without a game state the balance shows 0.
  feedback_.set_balance(state != nullptr ? state->fish_coins : 0, _get_fishcoins_currency_label());
}

void ResidentsPopup::_show_coin_reward_feedback(int64_t amount, bool is_successful_sale) {
  // An unsuccessful sale shows no reward.
  if (is_successful_sale) feedback_.show_reward(amount, _get_fishcoins_currency_label());
}

void ResidentsPopup::_play_balance_coin_bounce() { feedback_.play_coin_bounce(); }

}  // namespace aq
