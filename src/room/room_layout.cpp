// The room's layout: the background, the feed shelf sprite, the four places on the chest of
// drawers and the UI layer with the coin bar and the aquarium choice window.

#include "engine/core/canvas_layer.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/texture_rect.hpp"
#include "room/aquarium_select_popup.hpp"
#include "room/aquarium_slot_view.hpp"
#include "room/room_scene.hpp"
#include "room/top_bar.hpp"

namespace aq {

namespace {

constexpr int UI_LAYER_ORDER = 10;
constexpr Vector2 SLOT_SIZE{220, 220};
constexpr double SLOT_CENTRES_X[] = {250, 510, 770, 1030};
constexpr double SLOT_CENTRE_Y = 490;
constexpr double FEED_SHELF_SCALE = 0.32;
// Lifts the miniatures so that the aquariums stand on their mats.
constexpr double PREVIEW_OFFSET_Y = 0.0;

std::unique_ptr<Node> build_room_layout() {
  auto room = std::make_unique<RoomScene>();
  auto& background = room->add<TextureRect>("Background");
  background.set_anchors_preset(AnchorPreset::FullRect);
  background.set_stretch_mode(StretchMode::Cover);
  background.set_marker("texture_path", "assets/room/room_background.png");

  auto& shelf = room->add<Sprite>("FeedShelfDecor");
  shelf.set_scale({FEED_SHELF_SCALE, FEED_SHELF_SCALE});
  shelf.set_marker("texture_path", "assets/decor/room/shelf_feed_note_01.png");

  auto& slots = room->add<Node>("Slots");
  for (int i = 0; i < 4; ++i) {
    auto& view = slots.add<AquariumSlotView>("Slot" + std::to_string(i), i);
    view.set_rect({{SLOT_CENTRES_X[i] - SLOT_SIZE.x * 0.5, SLOT_CENTRE_Y - SLOT_SIZE.y * 0.5}, SLOT_SIZE});
    view.set_pivot(SLOT_SIZE * 0.5);
    view.empty_slot_texture = "assets/room/slot_empty.png";
    view.filled_slot_texture = "assets/room/slot_filled.png";
    view.preview_offset_y = PREVIEW_OFFSET_Y;
    auto& plus = *view.get_node_as<TextureRect>("PlusIcon");
    plus.set_rect({{SLOT_SIZE.x * 0.5 - 36, SLOT_SIZE.y * 0.5 - 36}, {72, 72}});
  }

  auto& ui = room->add<CanvasLayer>("UI", UI_LAYER_ORDER);
  ui.add<TopBar>("TopBar");
  ui.add<AquariumSelectPopup>("AquariumSelectPopup");
  return room;
}

}  // namespace

void register_room_layout(LayoutRegistry& layouts) { layouts.add(ROOM_LAYOUT, build_room_layout); }

}  // namespace aq
