#pragma once
// Where each shown equipment item stands in each aquarium type, and the shape that stands in
// for a picture that does not load.

#include <string>
#include <vector>

#include "base/color.hpp"
#include "base/vector2.hpp"

namespace aq::views {

struct EquipmentVisualRecord {
  bool visible = true;
  Vector2 position{0.76, 0.68};  // normalized to the swim area's box
  double scale = 0.58;           // on screen, as a factor of the picture
  bool flip_h = false;
  int z_index = 0;
  bool allow_outside = false;
};

struct PlaceholderShape {
  std::vector<Vector2> points;
  Color color;
};

enum class EquipmentKind { Filter, Lamp, Aerator };

// The row of the kind's table for the aquarium type (a type it does not hold takes the last row).
EquipmentVisualRecord equipment_visual(EquipmentKind kind, const std::string& aquarium_type);
// The placeholder shapes of a kind, drawn in order.
const std::vector<PlaceholderShape>& equipment_placeholder(EquipmentKind kind);

}  // namespace aq::views
