#include "room/room_decor_layer.hpp"

#include <filesystem>

#include "base/log.hpp"
#include "base/paths.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "room/decor_click_area.hpp"
#include "room/room_decor_placement.hpp"
#include "room/room_decor_popup.hpp"
#include "room/room_progress.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

double base_scale_of(const Node& node) {
  const Record* mark = node.marker("base_scale");
  return mark != nullptr ? rec::as_real(*mark).value_or(1.0) : 1.0;
}

DecorClickArea& add_click_area(Node& owner, Vector2 size) {
  auto& area = owner.add<DecorClickArea>("ClickArea");
  area.set_rect({{-size.x * 0.5, -size.y * 0.5}, size});
  return area;
}

const char* yes_no(bool value) { return value ? "true" : "false"; }

// Debug lines telling whether a piece's image file is there and whether it loaded.
void log_piece(const std::string& placement_id, const std::string& decor_id, const std::string& path, bool loaded) {
  std::error_code ec;
  const bool exists = !path.empty() && std::filesystem::is_regular_file(resource_path(path), ec);
  log::debug("RoomDecor", "placement=" + placement_id + " decor_id=" + decor_id + " path=" + path +
                              " exists=" + yes_no(exists) + " texture=" + yes_no(loaded));
  if (!loaded) {
    log::warn("RoomDecor", "Failed to load decor_id=" + decor_id + " placement=" + placement_id + " path=" + path +
                               " exists=" + yes_no(exists) + " texture_loaded=false");
  }
}

}  // namespace

RoomDecorLayer::RoomDecorLayer() : Node2D("RoomDecorLayer") { set_z_index(0); }

RoomDecorPopup* RoomDecorLayer::popup() const { return popup_.get(); }

RoomDecorPopup& RoomDecorLayer::ensure_popup() {
  if (RoomDecorPopup* existing = popup_.get()) return *existing;
  Node& host = parent() != nullptr ? *parent() : static_cast<Node&>(*this);
  auto& window = host.add<RoomDecorPopup>();
  window.closed.connect(*this, [this] { clear_selection(); });
  window.decor_changed.connect(*this, [this] { refresh_room_decor(); });
  popup_ = window.handle<RoomDecorPopup>();
  return window;
}

Sprite* RoomDecorLayer::feed_shelf() const {
  return parent() != nullptr ? dynamic_cast<Sprite*>(parent()->find_child("FeedShelfDecor")) : nullptr;
}

void RoomDecorLayer::update_feed_shelf() {
  Sprite* shelf = feed_shelf();
  if (shelf == nullptr) return;
  RoomProgress* progress = room::progress();
  const bool shown = progress != nullptr && progress->has_decor(FEED_SHELF_DECOR_ID) &&
                     progress->is_room_decor_applied(FEED_SHELF_DECOR_ID);
  shelf->set_visible(shown);
  if (!shelf->has_marker("base_scale")) shelf->set_marker("base_scale", shelf->scale().x);
  if (shelf->find_child("ClickArea") != nullptr) return;
  const Vector2 size = shelf->texture() ? Vector2{static_cast<double>(shelf->texture()->width()),
                                                  static_cast<double>(shelf->texture()->height())}
                                        : FEED_SHELF_FALLBACK_SIZE;
  Handle<Sprite> held = shelf->handle<Sprite>();
  add_click_area(*shelf, size).pressed.connect(*this, [this, held] {
    Sprite* s = held.get();
    if (s == nullptr || !s->is_visible()) return;
    select(FEED_SHELF_PLACEMENT_ID, FEED_SHELF_DECOR_ID, *s);
  });
}

void RoomDecorLayer::refresh_room_decor() {
  clear_selection();
  update_feed_shelf();
  for (const auto& child : children()) child->queue_free();
  RoomProgress* progress = room::progress();
  if (progress == nullptr) return;
  const Record map = progress->get_applied_room_decor_map();
  if (log::is_debug_build()) {
    log::debug("DecorState", "unlocked_poster=" +
                                 std::string(progress->is_decor_unlocked("poster_puddle_pancake_01") ? "true" : "false") +
                                 " applied_map=" + map.dump());
  }
  for (const RoomDecorPlacement& placement : ROOM_DECOR_PLACEMENTS()) {
    const std::string decor_id = rec::get_string(map, placement.placement_id);
    if (!decor_id.empty()) build_piece(placement, decor_id);
  }
}

void RoomDecorLayer::build_piece(const RoomDecorPlacement& placement, const std::string& decor_id) {
  const Record item = room::progress()->get_decor_item(decor_id);
  if (item.empty()) return;
  const std::string path = rec::get_string(item, "full_path");
  auto picture = room::texture(*this, path);
  if (log::is_debug_build()) log_piece(placement.placement_id, decor_id, path, picture != nullptr);
  if (!picture) return;
  const double scale = placement.scale * rec::get_real(item, "room_scale_mult", 1.0);
  auto& piece = add<Node2D>("RoomDecor_" + decor_id);
  piece.set_position(placement.position);
  piece.set_scale({scale, scale});
  piece.set_z_index(placement.z_index);
  piece.set_marker("placement_id", placement.placement_id);
  piece.set_marker("decor_id", decor_id);
  piece.set_marker("base_scale", scale);
  piece.add<Sprite>("Image").set_texture(picture);
  Handle<Node2D> held = piece.handle<Node2D>();
  const std::string placement_id = placement.placement_id;
  add_click_area(piece, {static_cast<double>(picture->width()), static_cast<double>(picture->height())})
      .pressed.connect(*this, [this, held, placement_id, decor_id] {
        if (Node2D* object = held.get()) select(placement_id, decor_id, *object);
      });
}

void RoomDecorLayer::select(const std::string& placement_id, const std::string& decor_id, Node2D& object) {
  clear_selection();
  selected_placement_ = placement_id;
  selected_object_ = object.handle<Node2D>();
  const double base = base_scale_of(object);
  if (tree() != nullptr) {
    pulse_ = tree()->create_tween(object);
    pulse_->tween_property(object, TweenProperty::Scale, Vector2{base * PULSE_SCALE, base * PULSE_SCALE},
                           PULSE_HALF_SECONDS, Ease::SineInOut);
    pulse_->tween_property(object, TweenProperty::Scale, Vector2{base, base}, PULSE_HALF_SECONDS, Ease::SineInOut);
    pulse_->set_loops(0);
  }
  ensure_popup().open_manage(placement_id, decor_id);
}

void RoomDecorLayer::clear_selection() {
  if (pulse_) pulse_->kill();
  pulse_.reset();
  if (Node2D* object = selected_object_.get()) {
    const double base = base_scale_of(*object);
    object->set_scale({base, base});
  }
  selected_object_ = {};
  selected_placement_.clear();
}

}  // namespace aq
