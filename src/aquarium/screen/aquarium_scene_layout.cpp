// The aquarium screen's layout: the table and the room behind, the aquarium pivot with its
// layers and the sponge, and the UI layer with the two top buttons of the layout, the status
// and actions panels, the five shops, the care menu, the residents list, the coin bar and the
// feed bottle.

#include "aquarium/panels/aquarium_actions_panel.hpp"
#include "aquarium/panels/aquarium_status_panel.hpp"
#include "aquarium/panels/care_popup.hpp"
#include "aquarium/residents/residents_popup.hpp"
#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/views/aquarium_cleaning_overlay.hpp"
#include "aquarium/views/aquarium_feeding_overlay.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/draw/line.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/texture_rect.hpp"
#include "room/room_scene.hpp"
#include "room/top_bar.hpp"
#include "shops/decor_select_popup.hpp"
#include "shops/equipment_select_popup.hpp"
#include "shops/fish_select_popup.hpp"
#include "shops/ground_select_popup.hpp"
#include "shops/plants_select_popup.hpp"

namespace aq {
namespace {

constexpr int UI_LAYER_ORDER = 10;
constexpr int FEEDING_OVERLAY_Z_INDEX = 1000;
const Color TABLE_COLOR = Color::from_rgba8(214, 160, 104);
constexpr const char* BACKGROUND_PATH = "assets/aquarium/background.png";

// The still parts are cached layers, drawn once into pictures of their own (again only when they
// change): the room with the aquarium's back and ground, then the plants, under the fish; the
// water and glass (the lamp and side decor join them) over them, and the dirt on the glass. The
// equipment with the aerator's bubbles, the fish, food and the sponge between them stay live.
void add_aquarium_pivot(Node& screen, Node& behind) {
  auto& pivot = screen.add<Node2D>("AquariumPivot");
  pivot.add<Sprite>("Back").share_cached_layer(behind);
  pivot.add<Sprite>("Ground").share_cached_layer(behind);
  pivot.add<Node2D>("PlantsContainer").set_cached_layer(true);
  pivot.add<Node2D>("FishContainer");
  pivot.add<Node2D>("EffectsContainer");
  auto& water = pivot.add<Sprite>("Water");
  water.set_cached_layer(true);
  pivot.add<Sprite>("Front").share_cached_layer(water);
  pivot.add<Line>("SwimDebug");
  pivot.add<AquariumCleaningOverlay>("CleaningOverlay").set_cached_layer(true);
}

template <typename Window>
Window& add_window(Node& ui, const char* name, int z_index) {
  auto& window = ui.add<Window>();
  window.set_name(name);
  window.set_z_index(z_index);
  return window;
}

void add_ui_layer(Node& screen) {
  auto& ui = screen.add<CanvasLayer>("UI", UI_LAYER_ORDER);
  ui.add<Button>("BackButton").set_cached_layer(true);
  ui.add<Button>("ResidentsButton").set_cached_layer(true);
  auto& status = ui.add<AquariumStatusPanel>("StatusPanel");
  status.set_position({AquariumStatusPanel::PANEL_LEFT, AquariumStatusPanel::PANEL_TOP});
  status.set_cached_layer(true);
  // The actions panel places itself at the right edge and sets its own height as it folds;
  // anchoring it here would hold it at full height.
  ui.add<AquariumActionsPanel>("ActionsPanel").set_cached_layer(true);
  add_window<FishSelectPopup>(ui, "FishSelectPopup", FishSelectPopup::Z_INDEX);
  add_window<GroundSelectPopup>(ui, "GroundSelectPopup", GroundSelectPopup::Z_INDEX);
  add_window<PlantsSelectPopup>(ui, "PlantsSelectPopup", PlantsSelectPopup::Z_INDEX);
  add_window<EquipmentSelectPopup>(ui, "EquipmentSelectPopup", EquipmentSelectPopup::Z_INDEX);
  add_window<DecorSelectPopup>(ui, "DecorSelectPopup", DecorSelectPopup::Z_INDEX);
  auto& care = ui.add<CarePopup>("CarePopup");
  care.set_z_index(CarePopup::POPUP_Z_INDEX);
  auto& residents = ui.add<ResidentsPopup>("ResidentsPopup");
  residents.set_z_index(ResidentsPopup::POPUP_Z_INDEX);
  ui.add<TopBar>("TopBar").set_cached_layer(true);
  auto& bottle = ui.add<AquariumFeedingOverlay>("FeedingOverlay");
  bottle.set_z_index(FEEDING_OVERLAY_Z_INDEX);
}

std::unique_ptr<Node> build_aquarium_layout() {
  auto screen = std::make_unique<AquariumScene>();
  auto& table = screen->add<ColorRect>("Table", TABLE_COLOR);
  table.set_anchors_preset(AnchorPreset::FullRect);
  table.set_mouse_filter(MouseFilter::Ignore);
  auto& background = screen->add<TextureRect>("Background");
  background.set_anchors_preset(AnchorPreset::FullRect);
  background.set_stretch_mode(StretchMode::Cover);
  background.set_marker("texture_path", BACKGROUND_PATH);
  background.share_cached_layer(table);
  add_aquarium_pivot(*screen, table);
  add_ui_layer(*screen);
  return screen;
}

}  // namespace

void register_aquarium_scene_layout(LayoutRegistry& layouts) { layouts.add(AQUARIUM_LAYOUT, build_aquarium_layout); }

}  // namespace aq
