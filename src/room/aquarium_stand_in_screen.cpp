#include "room/aquarium_stand_in_screen.hpp"

#include <algorithm>

#include "engine/core/canvas_layer.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "room/aquarium_slot_preview.hpp"
#include "room/room_popup_style.hpp"
#include "room/room_scene.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

std::unique_ptr<Node> build_layout() {
  auto screen = std::make_unique<AquariumStandInScreen>();
  auto& background = screen->add<TextureRect>("Background");
  background.set_anchors_preset(AnchorPreset::FullRect);
  background.set_stretch_mode(StretchMode::Cover);
  background.set_marker("texture_path", "assets/room/room_background.png");
  auto& shade = screen->add<ColorRect>("Shade", Color{0.98, 0.95, 0.9, 0.55});
  shade.set_anchors_preset(AnchorPreset::FullRect);
  shade.set_mouse_filter(MouseFilter::Ignore);
  auto& holder = screen->add<Node2D>("PreviewHolder");
  holder.set_position({(SceneTree::VIEWPORT_WIDTH - AquariumStandInScreen::PREVIEW_BOX.x) * 0.5, 120});
  holder.add<AquariumSlotPreview>("Preview");
  auto& ui = screen->add<CanvasLayer>("UI", 10);
  auto& title = ui.add<Label>("Title");
  title.set_rect({{0, 28}, {SceneTree::VIEWPORT_WIDTH, 60}});
  title.set_font(FontFace::Bold, 36);
  title.set_color(room_style::INK);
  title.set_outline(4, {1, 0.98, 0.94, 1});
  title.set_align(HAlign::Center, VAlign::Center);
  auto& back = ui.add<Button>("BackButton");
  back.set_rect({{32, 28}, {180, 56}});
  room_style::style_warm_button(back, 22);
  return screen;
}

}  // namespace

AquariumStandInScreen::AquariumStandInScreen() : Node("AquariumStandIn") {}

void AquariumStandInScreen::ready() {
  room::load_marked_textures(*this);
  const GameState* state = room::game_state();
  const std::string aquarium_id = state != nullptr ? state->current_aquarium_type : "";
  const Record type = AquariumCatalog::get_data(aquarium_id);
  if (auto* title = get_node_as<Label>("UI/Title")) {
    title->set_text(room::t(rec::get_string(type, "title_key"), rec::get_string(type, "title")));
  }
  if (auto* back = get_node_as<Button>("UI/BackButton")) {
    back->set_text(room::t("common.back", "Назад"));
    back->pressed.connect(*this, [this] {
      room::play_button_click();
      go_back();
    });
  }
  auto* preview = get_node_as<AquariumSlotPreview>("PreviewHolder/Preview");
  if (preview != nullptr && state != nullptr && state->current_slot_id >= 0) {
    auto* game = room::game_state();
    // Every type fills the same box: the room's size multiplier is undone here.
    const double fit = 1.0 / std::max(rec::get_real(type, "slot_scale_mult", 1.0), 0.01);
    preview->render_slot(aquarium_id, game->get_slot_data(state->current_slot_id), PREVIEW_BOX, fit, 0.0, 20.0);
  }
}

void AquariumStandInScreen::go_back() {
  if (GameState* state = room::game_state()) state->save_now();
  tree()->change_scene(ROOM_LAYOUT);
}

void register_aquarium_stand_in_layout(LayoutRegistry& layouts) { layouts.add(AQUARIUM_LAYOUT, build_layout); }

}  // namespace aq
