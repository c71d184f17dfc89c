#pragma once
// The room's decor: the posters and the plant shelf that hang at the wall places, built from
// the game's placement map, and the layout's feed shelf. A press on a piece makes it pulse and
// opens the decor window for it.

#include <memory>
#include <string>

#include "engine/core/node2d.hpp"
#include "engine/core/node_handle.hpp"

namespace aq {

class RoomDecorPopup;
class Sprite;
class Tween;

class RoomDecorLayer : public Node2D {
public:
  static constexpr double PULSE_SCALE = 1.06;
  static constexpr double PULSE_HALF_SECONDS = 0.42;
  static constexpr Vector2 FEED_SHELF_FALLBACK_SIZE{450, 450};

  RoomDecorLayer();

  // Builds every piece of decor again from the placement map; the selection is cleared.
  void refresh_room_decor();
  void select(const std::string& placement_id, const std::string& decor_id, Node2D& object);
  void clear_selection();
  // The decor window, made on first need beside this layer.
  RoomDecorPopup* popup() const;
  RoomDecorPopup& ensure_popup();
  const std::string& selected_placement() const { return selected_placement_; }

private:
  void build_piece(const struct RoomDecorPlacement& placement, const std::string& decor_id);
  void update_feed_shelf();
  Sprite* feed_shelf() const;

  std::string selected_placement_;
  Handle<Node2D> selected_object_;
  std::shared_ptr<Tween> pulse_;
  Handle<RoomDecorPopup> popup_;
};

}  // namespace aq
