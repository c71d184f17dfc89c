/*
 * Checks, with plain numbers and no window or tree, when a pointer movement becomes a drag and
 * where the dragged list then stands.
 */
#include <gtest/gtest.h>

#include "engine/ui/drag_scroll_rules.hpp"

namespace aq {
namespace {

struct DragCase {
  Vector2 offset;
  bool slider;
  bool vertical;
  bool horizontal;
  bool drag;
};

TEST(DragScrollRules, threshold_test_by_the_directions_of_the_list) {
  // The threshold is 12 in every row. For {11, 13} the slider needs more than 1.25 x 11 = 13.75,
  // so 13 is no drag.
  const std::vector<DragCase> cases{
      {{0, 12}, false, true, false, true},     // inclusive threshold
      {{0, 11.9}, false, true, false, false},
      {{20, 15}, false, true, false, false},   // 15 is not more than 1.1 x 20
      {{10, 15}, false, true, false, true},
      {{5, 13}, true, true, false, true},      // 13 > 1.25 x 5 on a slider
      {{11, 13}, true, true, false, false},
      {{40, 0}, true, true, false, false},     // sideways stays with the slider
      {{15, 10}, false, false, true, true},
      {{9, 9}, false, true, true, true},       // length 12.7
      {{8, 8}, false, false, false, false},    // length 11.3
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const DragCase& c = cases[i];
    EXPECT_EQ(DragScrollRules::is_drag(c.offset, 12.0, c.slider, c.vertical, c.horizontal), c.drag) << "case " << i;
  }
}

TEST(DragScrollRules, the_list_follows_the_pointer_to_the_nearest_pixel) {
  EXPECT_EQ(DragScrollRules::dragged_scroll(100, 12.0), 88);
  // Halves go with the pointer's movement: 2.5 counts as 3 and gives 97, -2.5 counts as -3 and
  // gives 103.
  EXPECT_EQ(DragScrollRules::dragged_scroll(100, 2.5), 97);
  EXPECT_EQ(DragScrollRules::dragged_scroll(100, -2.5), 103);
}

}  // namespace
}  // namespace aq
