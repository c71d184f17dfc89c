/*
 * Holds the fixed table of wall places and hands it out by reference.
 */
#include "room/room_decor_placement.hpp"

namespace aq {

const std::vector<RoomDecorPlacement>& ROOM_DECOR_PLACEMENTS() {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const std::vector<RoomDecorPlacement> table = {
      {"room_poster_shop_upper_left", "room_posters", "Плакат слева вверху", {180, 120}, 0.36, 1},
      {"room_poster_left", "room_posters", "Плакат слева", {300, 300}, 0.42, 1},
      {"room_poster_right", "room_posters", "Плакат справа", {1060, 205}, 0.42, 1},
      {"room_shelf_plant_left", "room_plants", "Полочка с горшком", {300, 190}, 0.45, 1},
  };
  return table;
}

}  // namespace aq
