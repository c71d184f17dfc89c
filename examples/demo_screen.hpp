#pragma once
// The example screen: a small aquarium drawing with a tween, and a UI layer with a styled panel,
// wrapped Cyrillic text, buttons, a slider, an option list, a drag-scrolled list and a dimmer window.

#include <memory>
#include <string>

#include "engine/core/layout_registry.hpp"
#include "engine/core/screen.hpp"

namespace aq {

class Label;

inline constexpr const char* DEMO_LAYOUT = "scenes/demo/engine_demo";

class DemoScreen : public Screen {
public:
  DemoScreen();

  void ready() override;

  // The dimmer window, built in code under the UI layer; opening twice does nothing.
  void open_window();
  void close_window();
  bool window_open() const;
  int row_presses() const { return row_presses_; }

private:
  void build_aquarium();
  void build_card();
  void build_list();
  void start_animations();
  void hook_keys();

  int row_presses_ = 0;
};

// Registers the example's layout builder under DEMO_LAYOUT.
void register_demo_layout(LayoutRegistry& layouts);

}  // namespace aq
