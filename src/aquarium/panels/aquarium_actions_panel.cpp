/*
 * Builds one button per entry of ACTIONS into the panel's content area and passes a press on as an
 * id. The buttons are disposable: a language change destroys them and creates new ones, while
 * states_ and icons_ outlive them and supply what the new ones show. Whether a button can be
 * pressed depends on two things, the remembered state of its action and the fold of the panel, and
 * set_buttons_pressable combines them. Code that applies a state while the panel is folding
 * therefore has to disable the buttons again afterwards.
 */
#include "aquarium/panels/aquarium_actions_panel.hpp"

#include "aquarium/panels/panel_action_button.hpp"
#include "aquarium/panels/panel_ui.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "room/room_services.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"

namespace aq {

namespace {

struct ActionSpec {
  const char* id;
  const char* title_key;
  const char* title;
  const char* hint_key;
  const char* hint;
};

// The ids must match ACTION_IDS in the header: buttons are built from this table but blocked and
// released through that list, so an id present only here would stay pressable during a fold.
const ActionSpec ACTIONS[] = {
    {"fish", "actions.fish.title", "Рыбки", "actions.fish.hint", "Купить и поселить"},
    {"plants", "actions.plants.title", "Растения", "actions.plants.hint", "Зелень и рост"},
    {"ground", "actions.ground.title", "Грунт", "actions.ground.hint", "Дно и декор"},
    {"equipment", "actions.equipment.title", "Оборудование", "actions.equipment.hint", "Свет и фильтр"},
    {"care", "actions.care.title", "Уход", "actions.care.hint", "Кормить и чистить"},
    {"decor", "actions.decor.title", "Декор", "actions.decor.hint", "Плакаты и прочая комната"},
};

ActionButtonLook action_look() {
  ActionButtonLook look;
  look.height = AquariumActionsPanel::ACTION_BUTTON_HEIGHT;
  look.icon_box = AquariumActionsPanel::ACTION_ICON_BOX_SIZE;
  look.icon_size = AquariumActionsPanel::ACTION_ICON_SIZE;
  return look;
}

}  // namespace

AquariumActionsPanel::AquariumActionsPanel(std::string name)
    : FoldingSidePanel(std::move(name),
                       Geometry{PANEL_WIDTH, HEADER_GAP,
                                PANEL_HEIGHT - INNER_PADDING_TOP - HEADER_HEIGHT - HEADER_GAP - INNER_PADDING_BOTTOM,
                                PANEL_HEIGHT, ACTIONS_GAP}) {
  // The signal goes out first and is_collapsed() is read after it, so the toggle works from the
  // state the listeners leave behind.
  header_button().pressed.connect(*this, [this] {
    header_toggle_requested.emit();
    set_collapsed(!is_collapsed());
  });
  connect_button_click_sound(header_button());
  header_button().set_text(AquaL10nBridge::t("actions.header", "Действия"));
  rebuild_buttons();
}

void AquariumActionsPanel::place_on_screen() {
  // Without a tree the default viewport width is used. With a viewport 1280 wide, x is 1280 - 18 -
  // 320 = 942.
  const double screen_width = tree() != nullptr ? tree()->viewport_size().x : SceneTree::VIEWPORT_WIDTH;
  set_position({screen_width - PANEL_RIGHT - PANEL_WIDTH, PANEL_TOP});
}

void AquariumActionsPanel::ready() {
  place_on_screen();
  set_size({PANEL_WIDTH, PANEL_HEIGHT});
  // The connected() check keeps a repeated ready() from subscribing again over a live link.
  if (auto* l10n = room::l10n(); l10n != nullptr && !language_link_.connected()) {
    language_link_ = ScopedListener(l10n->language_changed, [this](const std::string&) { refresh_language(); });
  }
  tree()->after_frames(1, *this, [this] {
    apply_unfolded_now();
    tree()->after_frames(1, *this, [this] {
      // The panel may have been folded during the extra frame, and this second pass must not lay
      // it out as unfolded then.
      if (!is_collapsed()) apply_unfolded_now();
    });
  });
}

void AquariumActionsPanel::rebuild_buttons() {
  // The old buttons have to be gone before new ones take the same ids, because action_button()
  // finds a button by that name.
  panel_ui::clear_children_now(content());
  const std::string placeholder = AquaL10nBridge::t("common.icon_placeholder", "иконка");
  for (const ActionSpec& spec : ACTIONS) {
    auto icon = icons_.find(spec.id);
    auto& button = content().add<PanelActionButton>(spec.id, action_look(), AquaL10nBridge::t(spec.title_key, spec.title),
                                                    AquaL10nBridge::t(spec.hint_key, spec.hint), placeholder,
                                                    icon != icons_.end() ? icon->second : nullptr);
    const std::string id = spec.id;
    // Connected before the click sound, which is what puts action_pressed ahead of it.
    button.pressed.connect(button, [this, id] { action_pressed.emit(id); });
    connect_button_click_sound(button);
  }
  // States remembered for ids without a button are skipped inside apply_state. Applying a state
  // can enable a button in the middle of a fold, so the block below has to come last.
  for (const auto& [id, state] : states_) apply_state(id, state);
  if (is_toggling()) set_buttons_pressable(false);
}

PanelActionButton* AquariumActionsPanel::action_button(const std::string& action_id) const {
  return content().get_node_as<PanelActionButton>(action_id);
}

void AquariumActionsPanel::apply_state(const std::string& action_id, const ActionState& state) {
  if (auto* button = action_button(action_id)) button->set_available(state.enabled, state.hint);
}

void AquariumActionsPanel::set_action_enabled(const std::string& action_id, bool is_enabled, const std::string& hint_text) {
  ActionState& state = states_[action_id];
  state = ActionState{is_enabled, hint_text};
  apply_state(action_id, state);
  if (is_toggling()) set_buttons_pressable(false);
}

void AquariumActionsPanel::set_buttons_pressable(bool pressable) {
  for (const char* id : ACTION_IDS) {
    auto* button = action_button(id);
    if (button == nullptr) continue;
    const auto remembered = states_.find(id);
    // An action that was never set counts as enabled. If "care" was remembered as disabled,
    // releasing the buttons gives !(true && false), so it stays disabled.
    const bool enabled = remembered == states_.end() || remembered->second.enabled;
    button->set_disabled(!(pressable && enabled));
  }
}

void AquariumActionsPanel::set_collapsed(bool collapsed) { start_fold(collapsed); }

void AquariumActionsPanel::fold_started(bool collapsed) {
  // Content disappears at the start of folding and appears at the start of unfolding, but in both
  // directions the buttons stay blocked until fold_finished.
  content().set_visible(!collapsed);
  set_buttons_pressable(false);
}

void AquariumActionsPanel::fold_finished(bool collapsed) {
  content().set_visible(!collapsed);
  set_buttons_pressable(!collapsed);
}

void AquariumActionsPanel::refresh_language() {
  header_button().set_text(AquaL10nBridge::t("actions.header", "Действия"));
  rebuild_buttons();
  // rebuild_buttons blocks the new buttons only during an animation, so a panel resting in its
  // folded state needs this extra step.
  if (is_collapsed()) set_buttons_pressable(false);
}

void AquariumActionsPanel::set_action_icon(const std::string& action_id, std::shared_ptr<Texture> icon) {
  // Stored even when no such button exists yet, so that the next rebuild can pick it up. The map
  // keeps its own reference before the pointer is moved into the button.
  icons_[action_id] = icon;
  if (auto* button = action_button(action_id)) button->set_icon(std::move(icon));
}

}  // namespace aq
