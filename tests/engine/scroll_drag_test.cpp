#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/drag_to_scroll.hpp"
#include "engine/ui/scroll.hpp"

namespace aq {
namespace {

// A 300x200 scroll at (100,100) holding ten 60 px buttons with drag-to-scroll attached.
struct ScrollList : ::testing::Test {
  Headless h;
  Scroll* scroll = nullptr;
  std::vector<int> presses = std::vector<int>(10, 0);

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    scroll = &screen->add<Scroll>("List");
    scroll->set_rect({{100, 100}, {300, 200}});
    auto& box = scroll->add<VBox>("Rows");
    box.set_separation(0);
    for (int i = 0; i < 10; ++i) {
      auto& row = box.add<Button>("Row" + std::to_string(i), "Ряд " + std::to_string(i));
      row.set_custom_minimum_size({0, 60});
      row.pressed.connect([this, i] { ++presses[static_cast<size_t>(i)]; });
    }
    DragToScroll::attach(*scroll);
    h.tree().set_scene(std::move(screen), "test");
    h.step();
    h.tree().layout();
  }

  int total_presses() const {
    int n = 0;
    for (int p : presses) n += p;
    return n;
  }
};

TEST_F(ScrollList, a_touch_drag_past_the_threshold_scrolls_and_presses_nothing) {
  h.touch_down(0, {200, 250});
  h.touch_move(0, {201, 240});
  EXPECT_EQ(scroll->scroll_offset(), 0.0);  // 10 px: still a tap
  h.touch_move(0, {202, 200});
  h.touch_move(0, {202, 150});
  h.touch_up(0, {202, 150});
  EXPECT_NEAR(scroll->scroll_offset(), 100.0, 0.01);  // touch positions travel as floats
  EXPECT_EQ(total_presses(), 0);
}

TEST_F(ScrollList, a_mouse_drag_scrolls_and_cancels_the_button_press) {
  h.mouse_down({200, 250});
  h.mouse_move({200, 230}, true);
  h.mouse_up({200, 230});
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 20.0);
  EXPECT_EQ(total_presses(), 0);
}

TEST_F(ScrollList, a_mostly_sideways_drag_does_not_scroll) {
  h.touch_down(0, {200, 250});
  h.touch_move(0, {230, 230});  // 20 down, 30 across
  h.touch_up(0, {200, 250});
  EXPECT_EQ(scroll->scroll_offset(), 0.0);
}

TEST_F(ScrollList, a_short_tap_presses_the_button_under_the_finger) {
  h.touch_down(0, {200, 250});
  h.touch_move(0, {203, 255});
  h.touch_up(0, {203, 255});
  EXPECT_EQ(presses[2], 1);  // rows are 60 px from y=100: 250 is the third
  EXPECT_EQ(total_presses(), 1);
}

TEST_F(ScrollList, the_offset_survives_a_rebuild_clamped_to_the_new_content) {
  scroll->set_scroll_offset(300);
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 300.0);
  Node* rows = scroll->find_child("Rows");
  for (size_t i = 4; i < rows->child_count(); ++i) rows->child(i)->queue_free();
  h.step();
  h.tree().layout();
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 40.0);  // four rows of 60 in a 200 px view
}

TEST_F(ScrollList, the_wheel_over_a_button_reaches_the_scroll) {
  h.wheel({200, 150}, -1);
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), Scroll::WHEEL_STEP);
}

}  // namespace
}  // namespace aq
