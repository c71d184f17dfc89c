#pragma once
// The small window about a decor item standing beside the aquarium: its name, a hint that it
// can be put beside another aquarium, and the buttons to take it away or to close. A shade
// under it takes every press and closes the window.

#include <string>

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class Panel;
class VBox;

class AquariumDecorPopupLayer : public Control {
public:
  static constexpr double PANEL_WIDTH = 380.0;
  static constexpr double PANEL_HEIGHT = 230.0;
  static constexpr int DRAW_ORDER = 90;

  AquariumDecorPopupLayer();

  // Builds the content anew for the item and centres the panel.
  void rebuild(const std::string& decor_id);
  static std::string title_for(const std::string& decor_id);
  static std::string hint_for(const std::string& decor_id);

  Signal<> remove_pressed;
  // The close button or a press on the shade.
  Signal<> close_requested;

  Panel* panel() const { return panel_; }
  VBox* content() const { return content_; }

private:
  Panel* panel_ = nullptr;
  VBox* content_ = nullptr;
};

}  // namespace aq
