/*
 * Drives the scroll attachment through real widgets, with simulated mouse and touch input on a
 * headless tree. The fixture builds a list of buttons, attaches the normalizer and lays the tree
 * out, so that screen positions hit known rows. Tests then compare the scroll offset with the
 * number of button presses, since a drag must move the list without firing a row. The later tests
 * check that a list ends up with a single attachment, whichever class attaches it.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/drag_to_scroll.hpp"
#include "engine/ui/scroll.hpp"
#include "support/log_capture.hpp"
#include "platform/touch_scroll_normalizer.hpp"

namespace aq {
namespace {

// A 300x200 list at (100,100) of ten 60 px buttons with the drag-to-scroll attachment.
struct TouchList : ::testing::Test {
  Headless h;
  Scroll* scroll = nullptr;
  int presses = 0;

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    auto screen = std::make_unique<Node>("Screen");
    scroll = &screen->add<Scroll>("List");
    scroll->set_rect({{100, 100}, {300, 200}});
    auto& rows = scroll->add<VBox>("Rows");
    // Without gaps the ten rows are 600 px high in a 200 px view, which leaves 400 px to scroll.
    // Row0 covers y 100 to 160, so the tap at y 130 lands on it.
    rows.set_separation(0);
    for (int i = 0; i < 10; ++i) {
      auto& row = rows.add<Button>("Row" + std::to_string(i), "Ряд " + std::to_string(i));
      row.set_custom_minimum_size({0, 60});
      row.pressed.connect([this] { ++presses; });
    }
    TouchScrollNormalizer::attach_to_scroll(scroll);
    h.tree().set_scene(std::move(screen), "test");
    h.step();
    h.tree().layout();
  }
};

TEST_F(TouchList, a_tap_presses_the_button) {
  h.tap({200, 130});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scroll->scroll_offset(), 0.0);
}

TEST_F(TouchList, twelve_pixels_down_scroll_by_twelve_and_the_button_does_not_fire) {
  h.mouse_down({200, 250});
  // Moving up by 12 px, from 250 to 238, raises the offset from 0 to 12.
  h.mouse_move({200, 238}, true);
  h.mouse_up({200, 238});
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 12.0);
  EXPECT_EQ(presses, 0);
}

TEST_F(TouchList, a_sideways_touch_drag_is_no_drag_on_a_vertical_list) {
  h.touch_down(0, {200, 200});
  // 20 px across against 15 down counts as sideways, so no drag starts. The next move is 10 across
  // and 15 up from the press, which is steep enough and scrolls by the full 15.
  h.touch_move(0, {220, 215});
  EXPECT_EQ(scroll->scroll_offset(), 0.0);
  h.touch_move(0, {210, 185});
  EXPECT_DOUBLE_EQ(scroll->scroll_offset(), 15.0);
  h.touch_up(0, {210, 185});
  EXPECT_EQ(presses, 0);
}

TEST_F(TouchList, the_developer_switch_logs_events_and_gesture_steps) {
  test::LogCapture log;
  // Attaching again returns the attachment made in the fixture, which makes it a handy way to
  // reach it.
  TouchScrollNormalizer::attach_to_scroll(scroll)->set_debug_enabled(true);
  h.mouse_down({200, 250});
  h.mouse_move({200, 230}, true);
  h.mouse_up({200, 230});
  EXPECT_TRUE(log.contains("[TouchScrollNormalizer:event] /root/Screen/List type=mouse_button state=pressed pos=(200, 250)"));
  EXPECT_TRUE(log.contains(": gesture start type=mouse slider=false button=true"));
  EXPECT_TRUE(log.contains(": drag start delta=(0, -20)"));
  EXPECT_TRUE(log.contains(": release after drag pos=(200, 230)"));
}

TEST_F(TouchList, attaching_twice_gives_the_same_attachment) {
  TouchScrollNormalizer* first = TouchScrollNormalizer::attach_to_scroll(scroll);
  TouchScrollNormalizer* second = TouchScrollNormalizer::attach_to_scroll(scroll, 20.0);
  EXPECT_EQ(first, second);
  // The second call returns the existing object but still applies its own threshold to it.
  EXPECT_DOUBLE_EQ(second->drag_threshold(), 20.0);
  EXPECT_EQ(TouchScrollNormalizer::attach_to_scroll(nullptr), nullptr);
}

TEST_F(TouchList, the_list_keeps_one_attachment_whoever_attaches) {
  TouchScrollNormalizer* normalizer = TouchScrollNormalizer::attach_to_scroll(scroll);
  // The engine's own attach function finds the normalizer too and sets the threshold on it, rather
  // than adding a second attachment.
  EXPECT_EQ(&DragToScroll::attach(*scroll, 15.0), normalizer);
  EXPECT_DOUBLE_EQ(normalizer->drag_threshold(), 15.0);
}

TEST(TouchScrollNormalizer, takes_the_place_of_a_plain_engine_attachment) {
  Headless h;
  ASSERT_TRUE(h.ok());
  auto screen = std::make_unique<Node>("Screen");
  Scroll& list = screen->add<Scroll>("List");
  list.set_rect({{100, 100}, {300, 200}});
  auto& rows = list.add<VBox>("Rows");
  for (int i = 0; i < 10; ++i) rows.add<Button>("Row" + std::to_string(i), "Ряд").set_custom_minimum_size({0, 60});
  DragToScroll& plain = DragToScroll::attach(list);
  // Only ownership moves into the tree; the nodes stay where they are, so the references to the
  // list and the attachment remain valid.
  h.tree().set_scene(std::move(screen), "test");
  h.step();
  TouchScrollNormalizer* normalizer = TouchScrollNormalizer::attach_to_scroll(&list);
  EXPECT_EQ(DragToScroll::of(list), normalizer);
  // The replaced attachment is only queued here, so the reference can still be read. It must not
  // be used after the next step, which carries out the deletion, and the children are counted only
  // then.
  EXPECT_TRUE(plain.is_queued_for_deletion());
  h.step();
  h.tree().layout();
  int attachments = 0;
  for (const auto& child : list.children()) attachments += dynamic_cast<DragToScroll*>(child.get()) != nullptr ? 1 : 0;
  EXPECT_EQ(attachments, 1);
  h.mouse_down({200, 250});
  h.mouse_move({200, 230}, true);
  h.mouse_up({200, 230});
  // Two live attachments could both act on the drag; exactly 20 px, from 250 to 230, shows that it
  // was applied once.
  EXPECT_DOUBLE_EQ(list.scroll_offset(), 20.0);
}

TEST_F(TouchList, hiding_the_list_resets_the_gesture) {
  h.mouse_down({200, 250});
  scroll->set_visible(false);
  // Without the reset this 50 px move with the button held would continue the gesture begun before
  // the list was hidden.
  h.mouse_move({200, 200}, true);
  EXPECT_EQ(scroll->find_descendant_of_kind<TouchScrollNormalizer>()->gesture().pointer(), DragScrollGesture::Pointer::None);
}

}  // namespace
}  // namespace aq
