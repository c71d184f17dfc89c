#pragma once
// The inspection window: the title, four text blocks (the figures now, the next move, when to
// come back, the money goal), a close button and an action button that leads to the advised
// action. It keeps no game state, only the last report it was given.

#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"

namespace aq {

class AquariumInspectPopup : public Control {
public:
  static constexpr int POPUP_Z_INDEX = 86;
  static constexpr Vector2 MAX_WINDOW_SIZE{1160, 660};
  static constexpr Vector2 MIN_WINDOW_SIZE{320, 260};
  static constexpr double SAFE_MARGIN = 28;
  static constexpr double SIDE_MARGIN = 26;
  static constexpr double TOP_MARGIN = 18;
  static constexpr double TITLE_HEIGHT = 48;
  static constexpr double FOOTER_HEIGHT = 56;
  static constexpr double BAND_GAP = 10;
  static constexpr double MIN_SCROLL_HEIGHT = 80;
  static constexpr double OPEN_SECONDS = 0.16;
  static constexpr const char* BLOCKS_PATH = "Window/Scroll/Blocks";

  explicit AquariumInspectPopup(std::string name = "AquariumInspectPopup");

  // The player pressed the action button; the window has already closed.
  Signal<std::string> action_requested;

  void ready() override;

  // Shows the report (InspectInfo) from the top, with the opening animation.
  void open_info(const Record& info_data);
  // Replaces the texts and refits, without opening, closing or animating.
  void update_info(const Record& info_data);
  void close_popup();
  void refresh_language();

  const std::string& primary_action_id() const { return primary_action_id_; }
  const Record& last_info() const { return last_info_; }
  // The window's size on a screen of the given size.
  static Vector2 window_size_for(Vector2 screen);

private:
  void build_widgets();
  void apply_info(const Record& info);
  void fit_to_screen();
  void press_action();

  Record last_info_ = Record::object();
  std::string primary_action_id_;
};

}  // namespace aq
