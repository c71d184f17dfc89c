#pragma once
// The window in which the player chooses the aquarium for an empty room place: one card per
// aquarium type with its picture, price and description; a card the coins do not cover is
// disabled. It reports the choice and changes nothing itself.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class Button;
class Scroll;

class AquariumSelectPopup : public Control {
public:
  static constexpr int POPUP_Z_INDEX = 140;
  static constexpr Vector2 WINDOW_TARGET_SIZE{1040, 620};
  static constexpr Vector2 WINDOW_SAFE_MARGIN{40, 45};
  static constexpr const char* COIN_ICON_PATH = "assets/ui/coin.png";
  static constexpr double DRAG_THRESHOLD = 8.0;

  explicit AquariumSelectPopup(std::string name = "AquariumSelectPopup");

  Signal<int, std::string> aquarium_selected;
  // The window was closed while it was shown and before any card was chosen.
  Signal<> closed_without_choice;

  void ready() override;

  void open_for_slot(int slot_id);
  void close_popup();
  int current_slot_id() const { return current_slot_id_; }

  // The window's size on a screen of the given size.
  static Vector2 window_size_for(Vector2 screen);

private:
  void build_widgets();
  void rebuild_texts_and_cards();
  void add_card(const Record& type);
  void press_card(Button& card, const std::string& aquarium_id);
  void fit_to_screen();
  void watch_drag(InputEvent& event);
  Scroll* card_list() const;

  std::vector<Record> types_;
  int current_slot_id_ = -1;
  bool selection_locked_ = false;
  bool drag_armed_ = false;
  bool drag_passed_ = false;
  double drag_start_y_ = 0.0;
  double drag_start_scroll_ = 0.0;
  ScopedListener language_link_;
};

}  // namespace aq
