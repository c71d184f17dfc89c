/*
 * Builds and runs the window that a concrete shop fills with cards. The constructor makes the
 * hidden frame; open_window refreshes its texts, has the cards built and shows it. A press takes
 * the selection lock in begin_press, waits for the squash, runs the shop's action, and is ended by
 * finish_press, which the action has to call or else free the lock itself. Widgets are reached
 * through raw pointers that build_ui sets anew each time it replaces the tree below the window.
 */
#include "shops/shop_window.hpp"

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/center.hpp"
#include "engine/ui/dimmed_window.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/fitted_panel.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"
#include "shops/shop_style.hpp"
#include "shops/shop_widgets.hpp"
#include "state/game_state.hpp"

namespace aq {

ShopWindow::ShopWindow(std::string name, ShopFrameConfig config) : Control(std::move(name)), config_(config) {
  set_z_index(config_.z_index);
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
  // Only the frame is built here. The cards need build_cards, which is pure virtual and cannot be
  // reached from this constructor.
  build_ui();
}

GameState* ShopWindow::game_state() { return room::game_state(); }

int64_t ShopWindow::coins() {
  const GameState* state = game_state();
  return state != nullptr ? state->fish_coins : 0;
}

std::shared_ptr<Texture> ShopWindow::load_texture(const std::string& path) const { return room::texture(*this, path); }

void ShopWindow::discard_children_of(Node& node) {
  // Taken out of the tree at once, freed at the end of the frame, so that a rebuild from
  // within a callback never frees the caller.
  while (node.child_count() > 0) {
    // remove_child hands over the node, and the shared pointer takes ownership of it.
    std::shared_ptr<Node> old(node.remove_child(*node.child(0)));
    // The empty callback exists only to hold a reference until it has run. Without a tree the node
    // is freed at the end of this pass.
    if (SceneTree* t = tree()) t->call_deferred([old] {});
  }
}

void ShopWindow::build_ui() {
  discard_children_of(*this);
  const DimmedWindow frame = add_dimmed_window(*this, {shop_style::DIMMER, shop_style::window_panel(), 26, 16, 26, 18, 8});
  frame.window.set_mouse_filter(MouseFilter::Stop);
  // Has to follow add_dimmed_window, because place_window looks the window up by name.
  place_window();
  VBox& box = frame.column;
  title_label_ = &shop_ui::add_label(box, "Title", room::t(config_.title_key, config_.title_fallback),
                                     FontFace::SemiBold, 30, shop_style::TEXT);
  title_label_->set_align(HAlign::Center);
  // Left empty here; callers fill it through update_coins_label, since coins_text is virtual and
  // this may run inside the constructor.
  coins_label_ = &shop_ui::add_label(box, "Coins", "", FontFace::Regular, 20, shop_style::MUTED);
  coins_label_->set_align(HAlign::Center);

  list_ = &add_growing_list(box, StyleBox::flat({0, 0, 0, 0}, 6), StyleBox::flat(shop_style::GRABBER, 6));
  // The bar lies beside the cards, so the list itself is under the pointer there.
  Scroll* list = list_;
  // The handlers hold the local pointer rather than the member, which a later build_ui points at
  // another list.
  list_->mouse_entered.connect(*list_, [list] { list->set_grabber_style(StyleBox::flat(shop_style::GRABBER_HOVER, 6)); });
  list_->mouse_exited.connect(*list_, [list] { list->set_grabber_style(StyleBox::flat(shop_style::GRABBER, 6)); });
  // The list's content is one borderless card, so that every text in it has its box.
  auto& content = list_->add<FittedPanel>("Content", StyleBox::flat({0, 0, 0, 0}));
  auto& column = content.add<Margin>("Column");
  column.set_margins(0, 4, config_.scroll_bar_gap, 4);
  // A fixed width puts the cards in a centred column; with 0 they take the whole width of the
  // list.
  if (config_.column_width > 0) {
    auto& center = column.add<Center>("Center");
    center.set_mouse_filter(MouseFilter::Pass);
    cards_ = &center.add<VBox>("Cards");
    cards_->set_custom_minimum_size({config_.column_width, 0});
  } else {
    cards_ = &column.add<VBox>("Cards");
  }
  cards_->set_separation(config_.card_separation);
  TouchScrollNormalizer::attach_to_scroll(list_);

  Button& close = add_close_row(box, {170, 48});
  close.set_text(room::t("common.close", "Закрыть"));
  shop_style::style_button(close, shop_style::ButtonLook::Brown, 22);
  close.pressed.connect(*this, [this] { close_popup(); });
  connect_button_click_sound(close);
  // Runs last, so that the shop's part lies over the finished frame. It is still unset when the
  // constructor builds the window.
  if (frame_part_) frame_part_();
}

void ShopWindow::attach_frame_part(std::function<void()> build_part) {
  frame_part_ = std::move(build_part);
  // Called at once because the constructor's build_ui ran before the part was known.
  frame_part_();
}

void ShopWindow::place_window() {
  // Outside a tree a 1280 by 720 screen is assumed. Its centre (640, 360) less the half size (560,
  // 315) puts the corner at (80, 45), with a size of 1120 by 630.
  const Vector2 screen = tree() != nullptr ? tree()->viewport_size() : Vector2{1280, 720};
  if (auto* window = get_node_as<Control>("Window")) {
    const Vector2 centre = screen * 0.5;
    window->set_rect({centre - WINDOW_HALF_SIZE, WINDOW_HALF_SIZE * 2.0});
  }
}

std::string ShopWindow::coins_text() const {
  return room::tf("common.coins", Record{{"coins", coins()}}, "Монеты: {coins}");
}

void ShopWindow::update_coins_label() {
  if (coins_label_ != nullptr) coins_label_->set_text(coins_text());
}

void ShopWindow::set_title_text(const std::string& text) {
  if (title_label_ != nullptr) title_label_->set_text(text);
}

void ShopWindow::reset_title() { set_title_text(room::t(config_.title_key, config_.title_fallback)); }

void ShopWindow::rebuild_cards() {
  if (cards_ == nullptr) return;
  discard_children_of(*cards_);
  build_cards(*cards_);
}

void ShopWindow::open_window() {
  selection_locked_ = false;
  place_window();
  // The language may have changed while the window was hidden.
  if (auto* close = get_node_as<Button>("Window/Margin/Box/Bottom/CloseButton")) close->set_text(room::t("common.close", "Закрыть"));
  after_open_texts();
  // Comes after the hook, so a title set in after_open_texts does not last.
  reset_title();
  update_coins_label();
  rebuild_cards();
  set_visible(true);
  if (Node* up = parent()) up->raise_to_front(*this);
}

void ShopWindow::close_popup() { set_visible(false); }

void ShopWindow::refresh_language() {
  // A hidden window can wait, as open_window sets the close text, title, coins line and cards
  // again.
  if (!is_visible()) return;
  // The lock is left as it is, so a press under way still blocks a second one on the new cards.
  build_ui();
  update_coins_label();
  rebuild_cards();
}

void ShopWindow::finish_press(bool update_coins) {
  if (update_coins) update_coins_label();
  // The cards are rebuilt even after a refused purchase, because the pressed one no longer takes
  // the pointer.
  selection_locked_ = false;
  rebuild_cards();
}

bool ShopWindow::begin_press(Control& control, const PressAnimation& animation, std::function<void()> action) {
  if (selection_locked_) return false;
  selection_locked_ = true;
  // Not undone here; the control becomes usable again by being replaced in the rebuild.
  control.set_mouse_filter(MouseFilter::Ignore);
  // Without a tree there are no tweens or timers, so the action runs before this call returns.
  SceneTree* t = tree();
  if (t == nullptr) {
    action();
    return true;
  }
  // The scale works around the pivot; the centre makes the card shrink towards its middle.
  control.set_pivot(control.size() * 0.5);
  auto squash = t->create_tween(control);
  // For CARD_PRESS this is 0.08 s down to 0.98 and 0.14 s back, so the action runs after 0.22 s.
  squash->tween_property(control, TweenProperty::Scale, Vector2{animation.scale, animation.scale}, animation.down_seconds);
  squash->tween_property(control, TweenProperty::Scale, Vector2{1.0, 1.0}, animation.up_seconds);
  // The purchase waits for the squash but belongs to the window: a rebuild that frees the
  // pressed card, or a close, does not cancel it.
  t->after(animation.total(), *this, std::move(action));
  return true;
}

}  // namespace aq
