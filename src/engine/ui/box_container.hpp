#pragma once
// Lines children up along one axis with a separation; expanding children share the spare room.

#include "engine/ui/control.hpp"

namespace aq {

enum class BoxAlign { Begin, Center, End };

class BoxContainer : public Control {
public:
  BoxContainer(std::string name, bool vertical) : Control(std::move(name)), vertical_(vertical) {
    set_mouse_filter(MouseFilter::Pass);
  }

  void set_separation(double separation) { assign_drawn(separation_, separation); }
  double separation() const { return separation_; }
  // Where the children sit when none of them expands.
  void set_alignment(BoxAlign align) { assign_drawn(align_, align); }

  Vector2 content_minimum_size() const override;
  void layout_children() override;

private:
  bool vertical_;
  double separation_ = 4.0;
  BoxAlign align_ = BoxAlign::Begin;
};

// A vertical box.
class VBox : public BoxContainer {
public:
  explicit VBox(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

// A horizontal box.
class HBox : public BoxContainer {
public:
  explicit HBox(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

}  // namespace aq
