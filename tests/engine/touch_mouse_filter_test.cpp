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

}  // namespace
}  // namespace aq
