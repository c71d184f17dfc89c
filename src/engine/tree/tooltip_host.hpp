#pragma once
// Shows the tooltip text of the control under the mouse after a short hover, near the pointer,
// in a layer above the screens; a press or leaving the control hides it.

#include "engine/core/node.hpp"
#include "engine/draw/style_box.hpp"

namespace aq {

class SceneTree;
class Control;

class TooltipHost : public Node {
public:
  static constexpr double DELAY_SECONDS = 0.6;
  static constexpr int LAYER = 1150;

  TooltipHost() : Node("TooltipHost") {}

  // Adds the one host of the tree (in its own persistent layer) and returns it.
  static TooltipHost& install(SceneTree& tree);

  bool is_showing() const;
  void set_style(const StyleBox& style) { style_ = style; }

  void ready() override;
  void process(double dt) override;

private:
  void show(const std::string& text);
  void hide();

  Handle<Control> watched_;
  double hovered_for_ = 0.0;
  bool suppressed_ = false;
  StyleBox style_ = StyleBox::flat({1.0, 0.97, 0.9, 0.97}, 6).set_border({0.45, 0.3, 0.2, 1}, 1).set_margins(8, 4);
};

}  // namespace aq
