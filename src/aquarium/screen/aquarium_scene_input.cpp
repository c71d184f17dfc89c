// The aquarium screen's own handling of presses: a press on an aquarium side decor is taken
// before any panel sees it, and a press that nothing took cancels the sponge when it lands
// outside the swim area.

#include "aquarium/screen/aquarium_scene.hpp"
#include "aquarium/screen/care_tools.hpp"
#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "engine/core/geometry.hpp"
#include "engine/input/input_event.hpp"
#include "engine/tree/scene_tree.hpp"

namespace aq {

void AquariumScene::connect_screen_input() {
  tree()->add_input_watcher(*this, [this](InputEvent& event) {
    if (!event.is_pointer_press() || visuals_ == nullptr || !can_handle_aquarium_side_decor_input()) return;
    if (visuals_->try_handle_aquarium_side_decor_screen_press(event.position)) event.set_handled();
  });
  tree()->add_unhandled_input(*this, [this](InputEvent& event) {
    if (!event.is_pointer_press() || !care_tools_->is_cleaning()) return;
    Node2D* root = pivot();
    const std::vector<Vector2>& swim = visuals_->get_current_swim_polygon();
    const bool inside = root != nullptr && swim.size() >= 3 && geometry::point_in_polygon(root->to_local(event.position), swim);
    if (inside) return;
    care_tools_->cancel_manual_cleaning(true);
    event.set_handled();
  });
}

}  // namespace aq
