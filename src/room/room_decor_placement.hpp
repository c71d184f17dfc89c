#pragma once
// The wall places of the room where decor hangs, in the order the decor is built.

#include <string>
#include <vector>

#include "base/vector2.hpp"

namespace aq {

struct RoomDecorPlacement {
  std::string placement_id;
  std::string placement_group;
  std::string title;
  Vector2 position;
  double scale = 1.0;
  int z_index = 1;
};

const std::vector<RoomDecorPlacement>& ROOM_DECOR_PLACEMENTS();

inline constexpr const char* FEED_SHELF_DECOR_ID = "shelf_feed_note_01";
inline constexpr const char* FEED_SHELF_PLACEMENT_ID = "room_shelf_feed_note";
inline constexpr Vector2 FEED_SHELF_BASE_POSITION{640, 170};
inline constexpr Vector2 FEED_SHELF_OFFSET{50, -20};

}  // namespace aq
