#pragma once
// The card of the first tutorials on a transparent full-screen layer that takes every press:
// a title, a line on what the place shows and one button that leads there. No close button,
// no dimmer, no cancel key; the player leaves it only through its button.

#include <string>

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Button;
class Label;
class Panel;

class FirstResidentsEventsTutorialOverlay : public Control {
public:
  static constexpr double CARD_WIDTH = 430.0;
  static constexpr double CARD_HEIGHT = 210.0;

  FirstResidentsEventsTutorialOverlay();

  // "residents" or "events": puts in that kind's texts.
  void set_kind(const std::string& kind);
  const std::string& kind() const { return kind_; }
  void refresh_language();
  void show_overlay();
  // Hides it and reports the change at once.
  void hide_overlay();
  // Centres the card in the viewport at its size.
  void fit_card();

  // The card's button.
  Signal<> primary_pressed;
  // The overlay was shown or hidden, however that came about.
  Signal<bool> visibility_changed;

  Panel* card() const { return card_; }
  Button* action_button() const { return action_; }

  void process(double dt) override;

private:
  std::string kind_ = "residents";
  bool was_visible_ = false;
  Panel* card_ = nullptr;
  Label* title_ = nullptr;
  Label* desc_ = nullptr;
  Button* action_ = nullptr;
};

}  // namespace aq
