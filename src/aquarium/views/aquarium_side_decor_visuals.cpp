// The renderer's decor beside the aquarium: placed per aquarium type, pressable, pulsing while
// selected.

#include <algorithm>
#include <cmath>
#include <set>

#include "aquarium/views/aquarium_scene_visuals.hpp"
#include "aquarium/views/view_assets.hpp"
#include "base/log.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "room/decor_click_area.hpp"
#include "state/decor_catalog.hpp"

namespace aq {

namespace {

// This one decor gets its own, larger press margins in update_side_decor_press_area().
constexpr const char* MOSS_POT_ID = "honest_moss_pot_01";
// Smallest side of the click area measured on screen; it is divided by the view's global scale
// before use.
constexpr double MIN_PRESS_PIXELS = 160.0;

// The offset is in the pivot's units and so shrinks with the scene, while screen_scale is the
// wanted final scale, from which the scene scale is divided out.
struct DecorPlace {
  const char* type;
  const char* placement;
  Vector2 offset;
  double screen_scale;
};
constexpr DecorPlace AQUARIUM_SIDE_DECOR_PLACES[] = {
    {"cup", "aquarium_side_pot", {285, 105}, 0.76},
    {"jar3l", "aquarium_side_pot", {252, 85}, 0.7},
};
constexpr DecorPlace OTHER_PLACE{"", "", {300, 190}, 0.56};

// Both type and placement must match, otherwise the common fallback applies. The reference points
// into constant tables and stays valid.
const DecorPlace& place_of(const std::string& type, const std::string& placement) {
  for (const DecorPlace& place : AQUARIUM_SIDE_DECOR_PLACES) {
    if (type == place.type && placement == place.placement) return place;
  }
  return OTHER_PLACE;
}

// The first key that is present decides, even if its text is empty; a picture that later fails to
// load does not lead to the next key.
std::string picture_path(const Record& item) {
  for (const char* key : {"full_path", "preview_path", "icon_path"}) {
    if (rec::has(item, key)) return rec::get_string(item, key);
  }
  return {};
}

}  // namespace

// Works in two passes: the first creates or updates a view for each drawable entry and notes its
// id, the second removes the views whose id was not noted. An entry skipped for an unknown id,
// another scene or a missing picture therefore also loses the view it had. Entries with the same
// id share one view, and the last one sets its place.
void AquariumSceneVisuals::refresh_aquarium_side_decor_view(const Record& slot_data, const std::string& aquarium_type) {
  provide_extra_layers();
  Node2D* layer_node = nodes_.side_decor.get();
  if (layer_node == nullptr) return;
  std::set<std::string> shown;
  const Record* list = rec::find(slot_data, "decor");
  for (const Record& entry : list != nullptr && list->is_array() ? *list : Record::array()) {
    if (!entry.is_object()) continue;
    const std::string decor_id = rec::get_string(entry, "decor_id");
    const Record item = DecorCatalog::get_decor_item(decor_id);
    if (item.empty() || DecorCatalog::target_scene(item) != "aquarium") {
      if (!decor_id.empty() && item.empty()) log::warn_once("AquariumVisuals", "Unknown decor id kept, not drawn: " + decor_id);
      continue;
    }
    std::string placement = rec::get_string(entry, "placement_id");
    if (placement.empty()) placement = rec::get_string(item, "default_placement_id");
    const std::string path = picture_path(item);
    auto picture = views::load_texture(*layer_node, path);
    if (!picture) {
      if (log::is_debug_build()) log::warn_once("AquariumVisuals", "Missing aquarium decor texture: " + path);
      continue;
    }
    shown.insert(decor_id);
    Node2D& view = *get_or_create_side_decor_view(decor_id, *layer_node);
    auto* sprite = view.get_node_as<Sprite>("Sprite");
    sprite->set_texture(picture);
    sprite->set_centered(true);
    const DecorPlace& place = place_of(aquarium_type, placement);
    // Cancels the pivot's scale: a cup at 0.76 in a scene scaled by 0.5 gets 1.52 here, which
    // comes out as 0.76 again.
    const double scale = place.screen_scale / scene_scale_of(aquarium_type);
    view.set_position(place.offset);
    view.set_scale({scale, scale});
    view.set_marker("decor_id", decor_id);
    // Selecting and deselecting read this resting scale back, because the live scale may be
    // anywhere within a pulse.
    view.set_marker("base_scale", scale);
    view.set_visible(true);
    // Must follow the position and scale, since the press areas are worked out from the view's
    // global transform.
    update_side_decor_press_area(view, decor_id);
  }
  for (auto it = side_decor_views_.begin(); it != side_decor_views_.end();) {
    if (shown.count(it->first) != 0) {
      ++it;
      continue;
    }
    // Done before the view is queued for deletion, so that the pulse no longer runs on it.
    if (selected_decor_.get() == it->second.get()) clear_aquarium_side_decor_selection();
    if (it->second.alive()) it->second->queue_free();
    // The lambda reads the map key, so the rectangle has to go before the map entry is erased.
    side_decor_rects_.erase(std::remove_if(side_decor_rects_.begin(), side_decor_rects_.end(),
                                           [&](const auto& r) { return r.first == it->first; }),
                            side_decor_rects_.end());
    it = side_decor_views_.erase(it);
  }
}

Node2D* AquariumSceneVisuals::get_or_create_side_decor_view(const std::string& decor_id, Node2D& layer_node) {
  // Creates an empty entry for a new id. The reference stays valid because map entries do not
  // move, and it is filled once the view is built; a view that has died is rebuilt the same way.
  Handle<Node2D>& held = side_decor_views_[decor_id];
  if (held.alive()) return held.get();
  auto& view = layer_node.add<Node2D>("AquariumSideDecor_" + decor_id);
  view.add<Sprite>("Sprite");
  auto& area = view.add<DecorClickArea>("ClickArea");
  Handle<Node2D> handle = view.handle<Node2D>();
  // The handler holds a handle, not a reference, and asks for permission at the moment of the
  // press.
  area.pressed.connect(view, [this, handle] {
    if (side_decor_input_allowed() && handle.alive()) select_side_decor(*handle.get());
  });
  held = handle;
  return &view;
}

// Prepares two separate targets: a click area in the view's own units, and a rectangle in global
// coordinates for try_handle_aquarium_side_decor_screen_press(). The rectangle is a snapshot, so
// moving or scaling the pivot calls for another refresh.
void AquariumSceneVisuals::update_side_decor_press_area(Node2D& view, const std::string& decor_id) {
  auto* sprite = view.get_node_as<Sprite>("Sprite");
  const double w = sprite->texture() ? sprite->texture()->width() : 0.0;
  const double h = sprite->texture() ? sprite->texture()->height() : 0.0;
  const Transform2D global = view.global_transform();
  // Takes the longer of the two transformed axes as the scale; the 0.01 floor keeps the division
  // below from hitting zero.
  const double s = std::max({std::hypot(global.a, global.b), std::hypot(global.c, global.d), 0.01});
  const bool moss = decor_id == MOSS_POT_ID;
  // At a scale of 0.8 this is 200 units. A picture 100 wide then gets a click area 200 wide
  // instead of 92, while one 300 wide keeps its 276.
  const double least = MIN_PRESS_PIXELS / s;
  const Vector2 box = moss ? Vector2{std::max(1.12 * w, least), std::max(1.12 * h, least)}
                           : Vector2{std::max({0.92 * w, 32.0, least}), std::max({0.9 * h, 32.0, least})};
  if (auto* area = view.get_node_as<DecorClickArea>("ClickArea")) area->set_rect({box * -0.5, box});
  Rect2 local{{-w / 2, -h / 2}, {w, h}};
  // Widens the rectangle by 12% on each side, 10% at the top and 18% at the bottom: a 100 by 100
  // picture spans -62 to 62 across and -60 to 68 down.
  if (moss) local = {{-w / 2 - 0.12 * w, -h / 2 - 0.10 * h}, {w * 1.24, h * 1.28}};
  const Vector2 corners[] = {local.position, {local.right(), local.top()}, {local.left(), local.bottom()},
                             {local.right(), local.bottom()}};
  // Transforms all four corners and takes their extremes, so the upright rectangle also encloses a
  // rotated view.
  Vector2 lo = global.xform(corners[0]);
  Vector2 hi = lo;
  for (const Vector2& corner : corners) {
    const Vector2 p = global.xform(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Rect2 screen_rect{lo, hi - lo};
  // An existing entry is updated in place, which keeps the order in which presses are tested.
  for (auto& [id, rect] : side_decor_rects_) {
    if (id == decor_id) {
      rect = screen_rect;
      return;
    }
  }
  side_decor_rects_.emplace_back(decor_id, screen_rect);
}

bool AquariumSceneVisuals::side_decor_input_allowed() const {
  return aquarium_side_decor_input_allowed ? aquarium_side_decor_input_allowed() : true;
}

// Returns true only if a decor was selected, so the caller can tell whether the press was used.
// Where rectangles overlap, the earliest entry with a live view wins.
bool AquariumSceneVisuals::try_handle_aquarium_side_decor_screen_press(Vector2 screen_position) {
  if (!side_decor_input_allowed()) return false;
  for (const auto& [id, rect] : side_decor_rects_) {
    auto it = side_decor_views_.find(id);
    if (!rect.has_point(screen_position) || it == side_decor_views_.end() || !it->second.alive()) continue;
    select_side_decor(*it->second.get());
    return true;
  }
  return false;
}

void AquariumSceneVisuals::select_side_decor(Node2D& view) {
  // Clearing first stops the old pulse and restores its view's scale; pressing the selected decor
  // again therefore restarts its pulse from rest.
  clear_aquarium_side_decor_selection();
  selected_decor_ = view.handle<Node2D>();
  const Record* stored = view.marker("base_scale");
  const double base = stored != nullptr ? rec::as_real(*stored).value_or(view.scale().x) : view.scale().x;
  // A view outside a tree is still selected and reported, just without the pulse. With a base of
  // 1.0 the scale goes to 1.06 and back in 0.84 seconds.
  if (view.tree() != nullptr) {
    decor_pulse_ = view.tree()->create_tween(view);
    decor_pulse_->tween_property(view, TweenProperty::Scale, Vector2{base * 1.06, base * 1.06}, 0.42, Ease::SineInOut);
    decor_pulse_->tween_property(view, TweenProperty::Scale, Vector2{base, base}, 0.42, Ease::SineInOut);
    decor_pulse_->set_loops(0);
  }
  const Record* id = view.marker("decor_id");
  // Runs last, so the selection is already complete when the screen reacts, even if it clears it
  // at once.
  if (aquarium_side_decor_clicked) aquarium_side_decor_clicked(id != nullptr ? rec::to_text(*id) : std::string());
}

void AquariumSceneVisuals::clear_aquarium_side_decor_selection() {
  // The tween has to stop before the scale is restored, or its next step would overwrite the
  // resting value. With nothing selected the whole call changes nothing visible.
  if (decor_pulse_) decor_pulse_->kill();
  decor_pulse_.reset();
  if (Node2D* view = selected_decor_.get()) {
    const Record* stored = view->marker("base_scale");
    const double base = stored != nullptr ? rec::as_real(*stored).value_or(view->scale().x) : view->scale().x;
    view->set_scale({base, base});
  }
  selected_decor_ = {};
}

}  // namespace aq
