/*
 * Builds the balance chip, its coin and the reward pop-up, keeps them at the window's top-right
 * corner and runs their animations. The widgets belong to the parent node; this object holds
 * handles, so the methods look a widget up again and stop when it is gone. build() comes first,
 * then place() gives the window that arrange() reuses whenever new text changes a width. An
 * animation kills its earlier tween, settles the node at its captured rest, and then queues its
 * phases on a new tween, so repeated starts do not drift.
 */
#include "aquarium/residents/coin_balance_feedback.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "aquarium/residents/coin_impact_arc.hpp"
#include "aquarium/residents/fishcoin_amount.hpp"
#include "aquarium/residents/floating_slot.hpp"
#include "aquarium/residents/residents_style.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/spacer.hpp"
#include "engine/ui/texture_rect.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

namespace style = residents_style;

constexpr double COIN_INSET = 2.0;
constexpr Vector2 ARC_SIZE{22, 16};
constexpr double ARC_START_SCALE = 0.82;
constexpr double ARC_END_SCALE = 1.18;
constexpr double ARC_START_ALPHA = 0.95;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
Vector2 times(Vector2 scale, Vector2 factor) { return {scale.x * factor.x, scale.y * factor.y}; }

// Gives null for a handle whose node is gone or was never set; the accessors below pass that null
// on, so their callers test before use.
template <typename T>
T* live(const Handle<T>& handle) {
  return handle.alive() ? handle.get() : nullptr;
}

// One phase of the balance coin's bounce: offset from rest, scale factors, absolute rotation.
struct BouncePhase {
  double seconds;
  Ease ease;
  // Pixels above the resting position; y grows downwards, so the rise is subtracted. It is
  // measured from rest, not from the phase before.
  double rise;
  Vector2 scale;
  double rotation_degrees;
  // Marks a landing: a pair of impact arcs is spawned once this phase has ended.
  bool arcs_after;
};
// The phases run one after another: 0.16 + 0.14 + 0.12 + 0.10 + 0.08 + 0.10 = 0.70 s, which
// BOUNCE_SECONDS repeats by hand. The arcs come at 0.30 s and 0.52 s; the last low hop of 4 px
// lands without them. The final phase must have rise 0 and scale 1 to end at rest.
constexpr BouncePhase BOUNCE[] = {
    {0.16, Ease::SineOut, 22, {1.16, 1.16}, -8, false}, {0.14, Ease::SineIn, 0, {1.08, 0.94}, 7, true},
    {0.12, Ease::SineOut, 10, {1.08, 1.08}, -3, false}, {0.10, Ease::SineIn, 0, {1.04, 0.97}, 2, true},
    {0.08, Ease::SineOut, 4, {1.03, 1.03}, -1, false},  {0.10, Ease::SineIn, 0, {1, 1}, 0, false},
};

// One phase of a coin or number that hops: rise from rest and scale factor, together.
struct HopPhase {
  double seconds;
  Ease position_ease;
  Ease scale_ease;
  double rise;
  double scale;
};
constexpr HopPhase REWARD_COIN_HOP[] = {{0.14, Ease::SineOut, Ease::SineOut, 14, 1.18},
                                        {0.16, Ease::SineIn, Ease::BackIn, 0, 1.0},
                                        {0.08, Ease::SineOut, Ease::SineOut, 5, 1.06},
                                        {0.10, Ease::SineIn, Ease::SineIn, 0, 1.0}};
// Adds up to 0.16 + 0.14 + 0.12 + 0.12 = 0.54 s, the figure in PULSE_SECONDS; change both
// together.
constexpr HopPhase LABEL_PULSE[] = {{0.16, Ease::SineOut, Ease::SineOut, 2, 1.16},
                                    {0.14, Ease::SineIn, Ease::SineIn, 0, 0.96},
                                    {0.12, Ease::SineOut, Ease::SineOut, 0, 1.06},
                                    {0.12, Ease::SineIn, Ease::SineIn, 0, 1.0}};
constexpr double REWARD_FADE_IN = 0.12;
constexpr double REWARD_GROW = 0.16;
constexpr double REWARD_HOLD = 1.30;
constexpr double REWARD_FADE_OUT = 0.22;

// Queues one phase: the move opens a new step of the tween, or joins the step before when
// `join_first` is set, and the scaling runs beside the move. Targets are worked out from the rest
// values, so errors do not add up from phase to phase.
void add_hop(Tween& tween, Node2D& node, const HopPhase& phase, Vector2 rest_position, Vector2 rest_scale,
             bool join_first) {
  if (join_first) tween.parallel();
  tween.tween_property(node, TweenProperty::Position, rest_position - Vector2{0, phase.rise}, phase.seconds,
                       phase.position_ease);
  tween.parallel().tween_property(node, TweenProperty::Scale, rest_scale * phase.scale, phase.seconds,
                                  phase.scale_ease);
}

Label& add_fitted_label(Node& parent, const char* name, FontFace face, int size, Vector2 minimum, HAlign align) {
  Label& label = style::add_label(parent, name, face, size, style::TEXT_COLOR);
  label.set_custom_minimum_size(minimum);
  label.set_align(align, VAlign::Center);
  return label;
}

Panel& add_gold_panel(Control& parent, const char* name, Color fill, Vector2 size) {
  auto& panel = parent.add<Panel>(name, style::outlined(fill, 14, 3));
  panel.set_mouse_filter(MouseFilter::Ignore);
  panel.set_size(size);
  return panel;
}

// One row inside a panel, kept off its edges by the margins (left, top, right, bottom).
HBox& add_padded_row(Panel& panel, const double (&margins)[4], double separation) {
  // fit_width() finds this node by the name "Margin"; under another name the panel would stay at
  // its design width however long its text.
  auto& margin = panel.add<Margin>("Margin");
  margin.set_margins(margins[0], margins[1], margins[2], margins[3]);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  margin.set_mouse_filter(MouseFilter::Ignore);
  auto& row = margin.add<HBox>("Row");
  row.set_separation(separation);
  row.set_mouse_filter(MouseFilter::Ignore);
  return row;
}

}  // namespace

Control* CoinBalanceFeedback::chip() const { return live(chip_); }
Control* CoinBalanceFeedback::coin_box() const { return live(coin_box_); }
TextureRect* CoinBalanceFeedback::balance_coin() const { return live(balance_coin_); }
Label* CoinBalanceFeedback::balance_label() const { return live(balance_label_); }
Label* CoinBalanceFeedback::currency_label() const { return live(currency_label_); }
Panel* CoinBalanceFeedback::reward_panel() const { return live(reward_); }
TextureRect* CoinBalanceFeedback::reward_coin() const { return live(reward_coin_); }
Label* CoinBalanceFeedback::reward_label() const { return live(reward_label_); }
Label* CoinBalanceFeedback::reward_currency_label() const { return live(reward_currency_); }

void CoinBalanceFeedback::stop_animations() {
  // Walks over pointers to the four members so that reset() empties the members themselves.
  // Killing a tween leaves its node in mid-motion; the next start puts it back. Callbacks in these
  // tweens use this object, so stop them before it goes away while the widgets live on.
  for (auto* tween : {&reward_tween_, &coin_tween_, &label_tween_, &currency_tween_}) {
    if (*tween) (*tween)->kill();
    tween->reset();
  }
}

void CoinBalanceFeedback::build(Control& parent) {
  stop_animations();
  // The rests and growths describe the earlier widgets. Kept, they would make settle() move the
  // new nodes to old positions instead of capturing their own.
  coin_rest_ = {};
  label_rest_ = {};
  reward_coin_rest_ = {};
  chip_growth_ = reward_growth_ = 0.0;
  build_chip(parent);
  build_coin_box(parent);
  build_reward(parent);
}

void CoinBalanceFeedback::build_chip(Control& parent) {
  auto& chip = add_gold_panel(parent, "CoinBalancePanel", style::CHIP_GOLD, CHIP_SIZE);
  // The left margin of 62 keeps the text clear of the coin: the chip starts 252 px from the
  // window's right edge and the coin box 236, so the box covers 16 to 58 px of the chip.
  HBox& row = add_padded_row(chip, {62, 7, 12, 7}, 5);
  row.add<Spacer>("Gap").set_custom_minimum_size({14, 0});
  // The number is moved as well as scaled by its pulse, so it sits in a floating slot like the
  // reward coin; the currency word, which is just scaled, goes straight into the row.
  auto& slot = row.add<FloatingSlot>("CoinBalanceLabelSlot");
  slot.set_v_size_flags(SIZE_SHRINK_CENTER);
  Label& amount = add_fitted_label(slot, "CoinBalanceLabel", FontFace::Bold, 23, {76, 36}, HAlign::Right);
  Label& currency =
      add_fitted_label(row, "CoinBalanceCurrencyLabel", FontFace::SemiBold, 17, {48, 32}, HAlign::Left);
  currency.set_v_size_flags(SIZE_SHRINK_CENTER);
  chip_ = chip.handle<Control>();
  balance_label_ = amount.handle<Label>();
  currency_label_ = currency.handle<Label>();
}

void CoinBalanceFeedback::build_coin_box(Control& parent) {
  auto& box = parent.add<Control>("CoinBalanceIconAnchor");
  box.set_mouse_filter(MouseFilter::Ignore);
  box.set_size(COIN_BOX_SIZE);
  auto& coin = box.add<TextureRect>("CoinBalanceIcon");
  // An inset of 2 on each side leaves 42 - 4 = 38 px, so the pivot lies at 19, 19. Being set here,
  // it is left alone by centre_pivot().
  const Vector2 size = COIN_BOX_SIZE - Vector2{2 * COIN_INSET, 2 * COIN_INSET};
  coin.set_rect({{COIN_INSET, COIN_INSET}, size});
  coin.set_pivot(size * 0.5);
  coin.set_texture(room::texture(parent, COIN_ICON_PATH));
  coin_box_ = box.handle<Control>();
  balance_coin_ = coin.handle<TextureRect>();
}

void CoinBalanceFeedback::build_reward(Control& parent) {
  auto& reward = add_gold_panel(parent, "CoinRewardPanel", style::REWARD_GOLD, REWARD_SIZE);
  reward.set_pivot(REWARD_PIVOT);
  // Starts in the hidden state from which show_reward() fades and grows it.
  reward.set_visible(false);
  reward.set_alpha(0.0);
  reward.set_scale({REWARD_HIDDEN_SCALE, REWARD_HIDDEN_SCALE});
  HBox& row = add_padded_row(reward, {12, 8, 12, 8}, 9);
  row.set_alignment(BoxAlign::Center);
  auto& slot = row.add<FloatingSlot>("CoinRewardIconSlot");
  slot.set_custom_minimum_size({30, 30});
  slot.set_v_size_flags(SIZE_SHRINK_CENTER);
  auto& coin = slot.add<TextureRect>("CoinRewardIcon");
  // The hidden pop-up learns its coin's size only at its first layout; the hop turns about the centre.
  coin.resized.connect(coin, [&coin] { coin.set_pivot(coin.size() * 0.5); });
  coin.set_texture(room::texture(parent, COIN_ICON_PATH));
  Label& amount = add_fitted_label(row, "CoinRewardLabel", FontFace::Bold, 20, {88, 36}, HAlign::Right);
  amount.set_v_size_flags(SIZE_SHRINK_CENTER);
  Label& currency =
      add_fitted_label(row, "CoinRewardCurrencyLabel", FontFace::SemiBold, 17, {58, 34}, HAlign::Left);
  currency.set_v_size_flags(SIZE_SHRINK_CENTER);
  reward_ = reward.handle<Panel>();
  reward_coin_ = coin.handle<TextureRect>();
  reward_label_ = amount.handle<Label>();
  reward_currency_ = currency.handle<Label>();
}

void CoinBalanceFeedback::place(const Rect2& window) {
  // Remembered because later text changes call arrange() without a window of their own.
  window_ = window;
  arrange();
}

void CoinBalanceFeedback::arrange() {
  const double right = window_.position.x + window_.size.x;
  const double top = window_.position.y;
  // Subtracting the growth holds the right edge still. With the window's right edge at 1000 and a
  // growth of 30, the chip starts at 1000 - 252 - 30 = 718 and, 260 wide, ends at 978, just as the
  // ungrown chip does from 748. Widgets that are gone are passed over.
  auto at = [&](Control* control, Vector2 from_corner, double growth) {
    if (control != nullptr) control->set_position({right - from_corner.x - growth, top + from_corner.y});
  };
  at(chip(), CHIP_FROM_CORNER, chip_growth_);
  at(coin_box(), COIN_BOX_FROM_CORNER, chip_growth_);
  at(reward_panel(), REWARD_FROM_CORNER, reward_growth_);
}

// Measures the row through its margin node and rounds up to whole pixels: for the chip, a need of
// 241.3 gives a width of 242 and a growth of 12, while a need of 200 keeps 230 and gives 0. Each
// call starts from the design width, so a shorter text lets the panel shrink again.
double CoinBalanceFeedback::fit_width(Control& panel, Vector2 design_size) {
  const auto* margin = panel.get_node_as<Control>("Margin");
  const double needed = margin != nullptr ? margin->minimum_size().x : 0.0;
  const double width = std::max(design_size.x, std::ceil(needed));
  panel.set_size({width, design_size.y});
  return width - design_size.x;
}

void CoinBalanceFeedback::set_balance(int64_t coins, const std::string& currency) {
  Label* amount = balance_label();
  if (amount == nullptr) return;
  // Both texts must be set before fit_width() measures them, and arrange() must follow to use the
  // new growth.
  amount->set_text(format_fishcoin_amount(coins));
  if (Label* word = currency_label()) word->set_text(currency);
  if (Control* panel = chip()) chip_growth_ = fit_width(*panel, CHIP_SIZE);
  arrange();
}

// The first call for a node has to come before any tween moves it, since whatever transform it has
// then becomes its rest until the next build().
void CoinBalanceFeedback::settle(Node2D& node, Rest& rest) {
  if (rest.captured) {
    node.set_position(rest.position);
    node.set_scale(rest.scale);
    node.set_rotation(rest.rotation);
    return;
  }
  rest = {true, node.position(), node.scale(), node.rotation()};
}

void CoinBalanceFeedback::centre_pivot(Control& control) {
  // A zero pivot is taken as not yet set; any other is kept.
  if (control.pivot() == Vector2{}) control.set_pivot(control.size() * 0.5);
}

// Leaves the slot empty and returns null when the owner is outside a tree, so callers check the
// result before queuing phases.
std::shared_ptr<Tween> CoinBalanceFeedback::restart(std::shared_ptr<Tween>& slot, Node& owner) {
  if (slot) slot->kill();
  slot.reset();
  if (owner.tree() != nullptr) slot = owner.tree()->create_tween(owner);
  return slot;
}

void CoinBalanceFeedback::show_reward(int64_t amount, const std::string& currency) {
  Panel* reward = reward_panel();
  TextureRect* coin = reward_coin();
  Label* label = reward_label();
  if (reward == nullptr || coin == nullptr || label == nullptr) return;
  // Killed before settle(), so the old run is over by the time the coin is put back at rest.
  if (reward_tween_) reward_tween_->kill();
  settle(*coin, reward_coin_rest_);
  centre_pivot(*coin);
  label->set_text("+" + format_fishcoin_amount(amount));
  if (Label* word = reward_currency_label()) word->set_text(currency);
  reward_growth_ = fit_width(*reward, REWARD_SIZE);
  // The panel grows to the left, so the pivot moves right by the same amount and scaling turns
  // about the same point on screen: with a growth of 20 the panel starts 20 px further left and
  // the pivot goes from 120 to 140.
  reward->set_pivot({REWARD_PIVOT.x + reward_growth_, REWARD_PIVOT.y});
  arrange();
  reward->set_visible(true);
  // A pop-up still on show from an earlier sale also begins again from transparent and slightly
  // small.
  reward->set_alpha(0.0);
  reward->set_scale({REWARD_HIDDEN_SCALE, REWARD_HIDDEN_SCALE});
  auto tween = restart(reward_tween_, *reward);
  if (!tween) return;
  const Vector2 rest_position = reward_coin_rest_.position;
  const Vector2 rest_scale = reward_coin_rest_.scale;
  // Fade-in, growth and the coin's first hop share one step, as long as its longest part, 0.16 s.
  // The other hops take 0.16 + 0.08 + 0.10 = 0.34 s, then come the hold of 1.30 s and the fade-out
  // of 0.22 s: 2.02 s in all, as REWARD_SECONDS states.
  tween->tween_property(*reward, TweenProperty::Alpha, 1.0, REWARD_FADE_IN, Ease::SineOut);
  tween->parallel().tween_property(*reward, TweenProperty::Scale, Vector2{1, 1}, REWARD_GROW, Ease::BackOut);
  bool first = true;
  for (const HopPhase& phase : REWARD_COIN_HOP) {
    // Just the first hop joins the step already queued; the later ones must wait for the hop
    // before them.
    add_hop(*tween, *coin, phase, rest_position, rest_scale, first);
    first = false;
  }
  tween->tween_interval(REWARD_HOLD);
  tween->tween_property(*reward, TweenProperty::Alpha, 0.0, REWARD_FADE_OUT, Ease::SineIn);
  tween->tween_callback([this] { hide_reward(); });
}

void CoinBalanceFeedback::hide_reward() {
  if (Panel* reward = reward_panel()) reward->set_visible(false);
  // Without a captured rest the defaults would send the coin to 0, 0. Rotation is left out because
  // the reward hops do not turn it.
  if (TextureRect* coin = reward_coin(); coin != nullptr && reward_coin_rest_.captured) {
    coin->set_position(reward_coin_rest_.position);
    coin->set_scale(reward_coin_rest_.scale);
  }
}

void CoinBalanceFeedback::play_coin_bounce() {
  TextureRect* coin = balance_coin();
  if (coin == nullptr) return;
  if (coin_tween_) coin_tween_->kill();
  // Settles after the kill and before the phases are queued, so that coin_rest_ holds valid values
  // for their targets, at the first run too.
  settle(*coin, coin_rest_);
  centre_pivot(*coin);
  play_label_pulse();
  auto tween = restart(coin_tween_, *coin);
  if (!tween) return;
  const Rest rest = coin_rest_;
  for (const BouncePhase& phase : BOUNCE) {
    // The last phase, at 0°, returns to the resting rotation.
    const double rotation = phase.rotation_degrees == 0 ? rest.rotation : radians(phase.rotation_degrees);
    // Position, scale and rotation of a phase share its duration and easing; the move opens the
    // step and the other two run beside it. The scale is multiplied per axis, which lets a landing
    // squash the coin: 1.08 wide by 0.94 high.
    tween->tween_property(*coin, TweenProperty::Position, rest.position - Vector2{0, phase.rise}, phase.seconds,
                          phase.ease);
    tween->parallel().tween_property(*coin, TweenProperty::Scale, times(rest.scale, phase.scale), phase.seconds,
                                     phase.ease);
    tween->parallel().tween_property(*coin, TweenProperty::Rotation, rotation, phase.seconds, phase.ease);
    // Queued between two phases, so the arcs appear at the landing, before the coin rises again.
    if (phase.arcs_after) tween->tween_callback([this] { spawn_impact_arcs(); });
  }
  tween->tween_callback([this] {
    // The rest is captured by now, so this settle() puts the exact resting transform back. The
    // coin is looked up again rather than captured.
    if (TextureRect* c = balance_coin()) settle(*c, coin_rest_);
  });
}

// Runs the number and the currency word on separate tweens, 0.54 s and 0.40 s long. It can be
// called by itself, and play_coin_bounce() calls it for each bounce.
void CoinBalanceFeedback::play_label_pulse() {
  Label* amount = balance_label();
  if (amount == nullptr) return;
  if (label_tween_) label_tween_->kill();
  settle(*amount, label_rest_);
  centre_pivot(*amount);
  if (auto tween = restart(label_tween_, *amount)) {
    for (const HopPhase& phase : LABEL_PULSE) add_hop(*tween, *amount, phase, label_rest_.position, label_rest_.scale, false);
    tween->tween_callback([this] {
      if (Label* a = balance_label()) settle(*a, label_rest_);
    });
  }
  Label* word = currency_label();
  if (word == nullptr) return;
  // The word is scaled but never moved here, so resetting the scale to 1 does instead of a
  // captured rest. Its pivot is worked out anew each time, as its size may have changed with the
  // text.
  word->set_scale({1, 1});
  word->set_pivot(word->size() * 0.5);
  if (auto tween = restart(currency_tween_, *word)) {
    tween->tween_property(*word, TweenProperty::Scale, Vector2{1.06, 1.06}, 0.16, Ease::SineOut);
    tween->tween_property(*word, TweenProperty::Scale, Vector2{1, 1}, 0.24, Ease::SineIn);
  }
}

void CoinBalanceFeedback::spawn_impact_arcs() {
  if (coin_box() == nullptr) return;
  add_arc(-1);
  add_arc(1);
}

void CoinBalanceFeedback::add_arc(int side) {
  Control* box = coin_box();
  if (box == nullptr || box->tree() == nullptr) return;
  auto& arc = box->add<CoinImpactArc>(side < 0 ? "CoinImpactArcLeft" : "CoinImpactArcRight", side);
  // The box is 42 px wide and an arc 22, so the starts at -8 and 28 lie mirrored about its middle:
  // the arcs span -8 to 14 and 28 to 50. Each then drifts 8 px outwards and 4 px up while it grows
  // and fades. As children of the box they move with the coin when arrange() shifts it.
  const Vector2 start = side < 0 ? Vector2{-8, 28} : Vector2{28, 28};
  arc.set_rect({start, ARC_SIZE});
  arc.set_scale({ARC_START_SCALE, ARC_START_SCALE});
  arc.set_alpha(ARC_START_ALPHA);
  // This tween is bound to the arc and kept in no member, so stop_animations() does not end it,
  // and a new pair does not cut off an older one.
  auto tween = box->tree()->create_tween(arc);
  tween->tween_property(arc, TweenProperty::Position, start + Vector2{8.0 * side, -4}, ARC_SECONDS, Ease::SineOut);
  tween->parallel().tween_property(arc, TweenProperty::Scale, Vector2{ARC_END_SCALE, ARC_END_SCALE}, ARC_SECONDS,
                                   Ease::SineOut);
  tween->parallel().tween_property(arc, TweenProperty::Alpha, 0.0, ARC_SECONDS, Ease::SineIn);
  // Holds a handle, not a reference, and checks it before use, since the arc may already be gone.
  // queue_free() puts the removal off, so the arc is not destroyed inside its own tween's
  // callback.
  tween->tween_callback([handle = arc.handle()] {
    if (handle.alive()) handle->queue_free();
  });
}

}  // namespace aq
