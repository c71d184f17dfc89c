#pragma once
// The residents window's coin balance chip, the coin lying on it and the reward pop-up under it,
// with the feedback of a sale: the pop-up "+amount" with its hopping coin, the bounce of the
// balance coin with its impact arcs, and the pulse of the balance number. Each animation, when
// started again, starts from the resting transform captured at its first run.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node_handle.hpp"
#include "engine/core/rect2.hpp"

namespace aq {

class Control;
class Label;
class Node2D;
class Panel;
class TextureRect;
class Tween;

class CoinBalanceFeedback {
public:
  static constexpr const char* COIN_ICON_PATH = "assets/ui/coin.png";
  static constexpr Vector2 CHIP_SIZE{230, 52};
  static constexpr Vector2 COIN_BOX_SIZE{42, 42};
  static constexpr Vector2 REWARD_SIZE{220, 60};
  static constexpr Vector2 REWARD_PIVOT{120, 30};
  static constexpr double REWARD_HIDDEN_SCALE = 0.96;
  // How far in from the window's right edge the three start, and how far down from its top.
  static constexpr Vector2 CHIP_FROM_CORNER{252, 20};
  static constexpr Vector2 COIN_BOX_FROM_CORNER{236, 27};
  static constexpr Vector2 REWARD_FROM_CORNER{242, 70};
  // Total lengths of the animations, in seconds.
  static constexpr double REWARD_SECONDS = 2.02;
  static constexpr double BOUNCE_SECONDS = 0.70;
  static constexpr double PULSE_SECONDS = 0.54;
  static constexpr double ARC_SECONDS = 0.22;

  // Adds the chip, the coin box and the pop-up to `parent` (after whatever it holds), forgetting
  // captured resting transforms; animations of earlier widgets are stopped.
  void build(Control& parent);
  void stop_animations();
  // Puts the three at the window's top-right corner. A chip or pop-up whose words need more room
  // than its design width grows to the left, the balance coin with the chip, so no text is cut.
  void place(const Rect2& window);

  // The chip's number and currency word; nothing before the chip exists.
  void set_balance(int64_t coins, const std::string& currency);
  // "+amount" with the currency word, shown 2.02 s; nothing when not built.
  void show_reward(int64_t amount, const std::string& currency);
  // The balance coin hops twice with a pair of arcs at each landing; the number pulses with it.
  void play_coin_bounce();
  void play_label_pulse();
  void spawn_impact_arcs();

  Control* chip() const;
  Control* coin_box() const;
  TextureRect* balance_coin() const;
  Label* balance_label() const;
  Label* currency_label() const;
  Panel* reward_panel() const;
  TextureRect* reward_coin() const;
  Label* reward_label() const;
  Label* reward_currency_label() const;

private:
  struct Rest {
    bool captured = false;
    Vector2 position;
    Vector2 scale{1, 1};
    double rotation = 0.0;
  };
  // Puts a node back to its resting transform, or captures it there at the first call.
  static void settle(Node2D& node, Rest& rest);
  static void centre_pivot(Control& control);
  void build_chip(Control& parent);
  void build_coin_box(Control& parent);
  void build_reward(Control& parent);
  void hide_reward();
  // Widens a gold panel to what its row needs, never below the design width; answers the growth.
  static double fit_width(Control& panel, Vector2 design_size);
  void arrange();
  void add_arc(int side);
  std::shared_ptr<Tween> restart(std::shared_ptr<Tween>& slot, Node& owner);

  Handle<Control> chip_;
  Handle<Control> coin_box_;
  Handle<TextureRect> balance_coin_;
  Handle<Label> balance_label_;
  Handle<Label> currency_label_;
  Handle<Panel> reward_;
  Handle<TextureRect> reward_coin_;
  Handle<Label> reward_label_;
  Handle<Label> reward_currency_;
  Rect2 window_;
  double chip_growth_ = 0.0;
  double reward_growth_ = 0.0;
  Rest coin_rest_;
  Rest label_rest_;
  Rest reward_coin_rest_;
  std::shared_ptr<Tween> reward_tween_;
  std::shared_ptr<Tween> coin_tween_;
  std::shared_ptr<Tween> label_tween_;
  std::shared_ptr<Tween> currency_tween_;
};

}  // namespace aq
