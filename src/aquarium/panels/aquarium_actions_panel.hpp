#pragma once
// The right-hand panel of the aquarium screen: six large buttons (fish, plants, ground,
// equipment, care, decor) that only report their id. It folds to its header on a header press
// and remembers every enabled state and hint line it is given, applying them again whenever it
// rebuilds its buttons.

#include <map>
#include <memory>
#include <string>

#include "aquarium/panels/folding_side_panel.hpp"
#include "engine/core/signal.hpp"
#include "room/scoped_listener.hpp"

namespace aq {

class PanelActionButton;
class Texture;

class AquariumActionsPanel : public FoldingSidePanel {
public:
  static constexpr double PANEL_WIDTH = 320;
  static constexpr double PANEL_HEIGHT = 530;
  static constexpr double PANEL_RIGHT = 18;
  static constexpr double PANEL_TOP = 92;
  static constexpr double HEADER_HEIGHT = FoldingSidePanel::HEADER_HEIGHT;
  static constexpr double INNER_PADDING_X = FoldingSidePanel::INNER_PADDING_X;
  static constexpr double INNER_PADDING_TOP = FoldingSidePanel::INNER_PADDING_TOP;
  static constexpr double INNER_PADDING_BOTTOM = FoldingSidePanel::INNER_PADDING_BOTTOM;
  static constexpr double HEADER_GAP = 12;
  static constexpr double ACTIONS_GAP = 5;
  static constexpr double ACTION_BUTTON_HEIGHT = 64;
  static constexpr double ACTION_ICON_BOX_SIZE = 50;
  static constexpr double ACTION_ICON_SIZE = 40;
  static constexpr const char* ACTION_IDS[] = {"fish", "plants", "ground", "equipment", "care", "decor"};

  // What the panel remembers of one action.
  struct ActionState {
    bool enabled = true;
    std::string hint;
  };

  explicit AquariumActionsPanel(std::string name = "AquariumActionsPanel");

  // One of the six buttons was pressed, with its id; sent before the click sound.
  Signal<std::string> action_pressed;
  // The header was pressed; sent before the panel folds or unfolds (also when an animation ignores it).
  Signal<> header_toggle_requested;

  void ready() override;

  // Remembered for any id; applied to the button of that id when there is one.
  void set_action_enabled(const std::string& action_id, bool is_enabled, const std::string& hint_text = "");
  void set_collapsed(bool collapsed);
  void refresh_language();
  // Layout setting: the picture of an action (the placeholder text without one).
  void set_action_icon(const std::string& action_id, std::shared_ptr<Texture> icon);

  const std::map<std::string, ActionState>& remembered_states() const { return states_; }
  PanelActionButton* action_button(const std::string& action_id) const;

private:
  void rebuild_buttons();
  void apply_state(const std::string& action_id, const ActionState& state);
  void set_buttons_pressable(bool pressable);
  void fold_started(bool collapsed) override;
  void fold_finished(bool collapsed) override;
  void place_on_screen();

  std::map<std::string, ActionState> states_;
  std::map<std::string, std::shared_ptr<Texture>> icons_;
  ScopedListener language_link_;
};

}  // namespace aq
