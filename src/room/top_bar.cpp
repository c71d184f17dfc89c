/*
 * Builds the coin bar, keeps its texts current and moves it between an expanded and a collapsed
 * position. Showing, hiding and toggling all go through slide(), which owns the expanded flag and
 * the single slide tween, while the callers start or stop the auto-hide timer around it. The coin
 * hop runs on a separate tween and moves only the icon, so it can play during a slide. Both
 * motions record their rest position once, before the first movement, and return to it.
 */
#include "room/top_bar.hpp"

#include "base/number_format.hpp"
#include "engine/core/timer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_button.hpp"
#include "engine/ui/texture_rect.hpp"
#include "platform/aquarium_localization.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

const Color DARK_TEXT = Color::from_rgba8(43, 43, 43);
const Color MUTED_TEXT = Color::from_rgba8(94, 81, 69);
// 8 + 130 - 10 = 128: the bar's bottom edge, at 138 within the control, ends up at 10 when the
// control rests at y 0.
constexpr double COLLAPSE_SHIFT = TopBar::BAR_TOP + TopBar::BAR_HEIGHT - 10.0;

// A short number: whole "%d" with the letter, or one decimal of the rounded tenths.
std::string short_form(int64_t coins, int64_t unit, const char* letter) {
  // From 100 units up the decimals are cut, not rounded: 123999 gives 123K. Below that, adding
  // unit / 20, half a tenth, rounds to the nearest tenth: 12345 becomes (12345 + 50) / 100 = 123
  // tenths, written 12.3K. unit must be a multiple of 20 for this to be exact.
  const int64_t whole = coins / unit;
  if (whole >= 100 || coins % unit == 0) return format_int(whole) + letter;
  const int64_t tenths = (coins + unit / 20) / (unit / 10);
  return format_int(tenths / 10) + "." + format_int(tenths % 10) + letter;
}

}  // namespace

TopBar::TopBar(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  set_z_index(Z_INDEX);
}

std::string TopBar::format_fish_coins(int64_t coins) {
  if (coins < 10000) return format_int(coins);
  if (coins < 1000000) return short_form(coins, 1000, "K");
  return short_form(coins, 1000000, "M");
}

// Old children are removed before building, so the paths used by the other methods lead to one set
// of nodes. The labels must exist before refresh() fills them.
void TopBar::ready() {
  const double width = tree() != nullptr ? tree()->viewport_size().x : SceneTree::VIEWPORT_WIDTH;
  set_size({width, BAR_TOP + BAR_HEIGHT + 10.0});
  while (child_count() > 0) remove_child(*child(0));
  build_contents();
  if (auto* l10n = room::l10n()) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { refresh(); });
  }
  refresh();
  ensure_slide_state();
}

void TopBar::build_contents() {
  // Centres the bar in the control and then shifts it right by 46: with a width of 720, left is
  // 360 + 46 - 187 = 219.
  const double left = size().x * 0.5 + BAR_SHIFT_X - BAR_WIDTH * 0.5;
  auto& background = add<TextureRect>("BarBg");
  background.set_rect({{left, BAR_TOP}, {BAR_WIDTH, BAR_HEIGHT}});
  background.set_texture(room::texture(*this, TOPBAR_TEXTURE_PATH));

  auto& coin = background.add<TextureRect>("CoinIcon");
  coin.set_rect({{30, 40}, {22, 28}});
  coin.set_texture(room::texture(*this, COIN_TEXTURE_PATH));

  auto& coins = background.add<Label>("CoinsLabel", "0");
  coins.set_rect({{94, 30}, {90, 50}});
  coins.set_font(FontFace::SemiBold, 23);
  coins.set_color(DARK_TEXT);
  coins.set_align(HAlign::Right, VAlign::Center);
  coins.set_clip_text(true);
  coins.set_mouse_filter(MouseFilter::Ignore);

  auto& hint = background.add<Label>("HintLabel");
  hint.set_rect({{190, 36}, {102, 42}});
  hint.set_font(FontFace::Regular, 13);
  hint.set_color(MUTED_TEXT);
  hint.set_align(HAlign::Left, VAlign::Center);
  hint.set_clip_text(true);
  hint.set_mouse_filter(MouseFilter::Ignore);

  auto& settings = background.add<TextureButton>("SettingsButton");
  settings.set_rect({{BAR_WIDTH - 54, 36}, {40, 34}});
  settings.set_pivot({17, 17});
  settings.set_texture(ButtonState::Normal, room::texture(*this, SETTINGS_TEXTURE_PATH));
  settings.pressed.connect(*this, [this] { on_settings_button(); });

  add<Timer>("AutoHideTimer", AUTO_HIDE_SECONDS, true).timeout.connect(*this, [this] { hide_temporarily(); });
}

// Also runs on each language change. The coin text is read from the game state only here, so call
// this after the amount changes. Without a game state the label keeps its last text.
void TopBar::refresh() {
  auto* coins = get_node_as<Label>("BarBg/CoinsLabel");
  auto* hint = get_node_as<Label>("BarBg/HintLabel");
  const GameState* state = room::game_state();
  if (coins != nullptr && state != nullptr) coins->set_text(format_fish_coins(state->fish_coins));
  if (hint != nullptr) hint->set_text(room::t("top_bar.fishcoins", "рыбкоины"));
}

// Takes the current position as the expanded one, once only. Taking it again during a slide would
// make a halfway point the new rest position and let the bar drift. Move the bar to its place
// before the first call.
void TopBar::ensure_slide_state() {
  if (slide_ready_) return;
  slide_ready_ = true;
  expanded_position_ = position();
  collapsed_position_ = {expanded_position_.x, expanded_position_.y - COLLAPSE_SHIFT};
  is_expanded_ = true;
}

bool TopBar::is_auto_hide_running() const {
  const auto* timer = get_node_as<Timer>("AutoHideTimer");
  return timer != nullptr && !timer->is_stopped();
}

void TopBar::slide(bool expanded) {
  ensure_slide_state();
  // Listeners hear only real changes of the target state, and hear them before the movement
  // begins. The tween below is restarted even without a change.
  if (expanded != is_expanded_) {
    is_expanded_ = expanded;
    expanded_changed.emit(expanded);
  }
  // The old tween must go first, or two would write the position at once. The new one starts from
  // wherever the bar is, so reversing halfway does not jump.
  if (slide_tween_) slide_tween_->kill();
  // Tweens come from the tree, so outside it the bar goes straight to its final position.
  if (tree() == nullptr) {
    set_position(expanded ? expanded_position_ : collapsed_position_);
    return;
  }
  slide_tween_ = tree()->create_tween(*this);
  slide_tween_->tween_property(*this, TweenProperty::Position, expanded ? expanded_position_ : collapsed_position_,
                               SLIDE_SECONDS, Ease::CubicOut);
}

void TopBar::show_temporarily(const std::string&) {
  slide(true);
  // Starting with the full time again means repeated showings extend the stay instead of adding
  // up.
  if (auto* timer = get_node_as<Timer>("AutoHideTimer")) timer->start(AUTO_HIDE_SECONDS);
}

void TopBar::hide_temporarily() {
  if (auto* timer = get_node_as<Timer>("AutoHideTimer")) timer->stop();
  slide(false);
}

void TopBar::expand_and_stay() {
  // Stops a countdown left by an earlier temporary showing, which would otherwise hide the bar.
  if (auto* timer = get_node_as<Timer>("AutoHideTimer")) timer->stop();
  slide(true);
}

void TopBar::toggle_from_hot_zone() {
  ensure_slide_state();
  // The flag holds where the bar is heading, not where it is, so a call during the slide down
  // turns it back up.
  if (is_expanded_) {
    hide_temporarily();
  } else {
    show_temporarily("hot_zone");
  }
}

void TopBar::play_coin_reward_feedback(const std::string& reason) {
  show_temporarily(reason);
  pulse_coins();
}

void TopBar::pulse_coins() {
  auto* icon = get_node_as<TextureRect>("BarBg/CoinIcon");
  if (icon == nullptr || tree() == nullptr) return;
  // The rest position and scale are taken once, since a second hop may begin while the icon is
  // still raised or enlarged.
  if (!hop_base_taken_) {
    hop_base_taken_ = true;
    hop_base_position_ = icon->position();
    hop_base_scale_ = icon->scale();
  }
  if (hop_tween_) hop_tween_->kill();
  // Puts the icon back at rest after a cut-off hop, so each hop starts from the same pose.
  icon->set_position(hop_base_position_);
  icon->set_scale(hop_base_scale_);
  icon->set_pivot(icon->size() * 0.5);
  const Vector2 base = hop_base_position_;
  const Vector2 scale = hop_base_scale_;
  struct Step {
    double up, grow, seconds;
    Ease move, size;
  };
  // Two bounces, 10 px and then 4 px, lasting 0.12 + 0.16 + 0.09 + 0.11 = 0.48 s in all. up is
  // subtracted from y because y grows downwards, and grow multiplies the rest scale.
  const Step steps[] = {{10, 1.14, 0.12, Ease::SineOut, Ease::SineOut},
                        {0, 0.98, 0.16, Ease::SineIn, Ease::BackIn},
                        {4, 1.05, 0.09, Ease::SineOut, Ease::SineOut},
                        {0, 1.0, 0.11, Ease::SineIn, Ease::SineIn}};
  hop_tween_ = tree()->create_tween(*icon);
  for (const Step& s : steps) {
    hop_tween_->tween_property(*icon, TweenProperty::Position, Vector2{base.x, base.y - s.up}, s.seconds, s.move);
    // parallel() runs the scaling together with the move just added; the next pass of the loop
    // follows after both.
    hop_tween_->parallel().tween_property(*icon, TweenProperty::Scale, scale * s.grow, s.seconds, s.size);
  }
  // The callback holds a handle, not a pointer, and checks it, as the icon may be gone by then.
  Handle<TextureRect> held = icon->handle<TextureRect>();
  hop_tween_->tween_callback([held, base, scale] {
    if (TextureRect* i = held.get()) {
      i->set_position(base);
      i->set_scale(scale);
    }
  });
}

void TopBar::on_settings_button() {
  auto* button = get_node_as<TextureButton>("BarBg/SettingsButton");
  if (button == nullptr || button->is_disabled()) return;
  room::play_button_click();
  if (auto* timer = get_node_as<Timer>("AutoHideTimer")) timer->stop();
  // Disabled until the squash ends, 0.08 + 0.16 = 0.24 s later, so quick repeated presses give one
  // settings_pressed. The auto-hide is stopped above, so the bar does not slide away on its own
  // meanwhile.
  button->set_disabled(true);
  auto squash = tree()->create_tween(*button);
  squash->tween_property(*button, TweenProperty::Scale, Vector2{0.9, 0.9}, 0.08);
  squash->tween_property(*button, TweenProperty::Scale, Vector2{1.0, 1.0}, 0.16);
  squash->finished.connect([this] {
    // The button is enabled before the signal goes out, so listeners find it usable again.
    if (auto* b = get_node_as<TextureButton>("BarBg/SettingsButton")) b->set_disabled(false);
    settings_pressed.emit();
  });
}

}  // namespace aq
