#include <gtest/gtest.h>

#include "engine/input/touch_mouse_filter.hpp"

namespace aq {
namespace {

TEST(TouchMouseFilter, a_mouse_press_near_a_recent_touch_is_its_emulation) {
  TouchMouseFilter filter;
  EXPECT_FALSE(filter.is_synthetic({100, 100}, 1300));  // no touch seen yet
  filter.note_touch({100, 100}, 1000);
  EXPECT_TRUE(filter.is_synthetic({110, 100}, 1300));
  EXPECT_FALSE(filter.is_synthetic({110, 100}, 1800));
  EXPECT_FALSE(filter.is_synthetic({130, 100}, 1300));
}

TEST(TouchMouseFilter, the_rule_holds_up_to_700_ms_and_24_px_and_not_beyond) {
  struct Case {
    double dx;
    double dy;
    uint32_t after_ms;
    bool synthetic;
  };
  const Case cases[] = {
      {0, 0, 0, true},     {0, 0, 700, true},   {0, 0, 701, false},  {24, 0, 100, true},
      {0, -24, 100, true}, {25, 0, 100, false}, {16, 17, 100, true}, {17, 17, 100, false},
      {24, 0, 700, true},  {24, 0, 701, false},
  };
  for (const auto& c : cases) {
    TouchMouseFilter filter;
    filter.note_touch({500, 300}, 5000);
    EXPECT_EQ(filter.is_synthetic({500 + c.dx, 300 + c.dy}, 5000 + c.after_ms), c.synthetic)
        << c.dx << "," << c.dy << " px after " << c.after_ms << " ms";
  }
}

}  // namespace
}  // namespace aq
