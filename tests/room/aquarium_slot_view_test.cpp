/*
 * Drives an AquariumSlotView inside a small test world and checks its locked, empty and aquarium
 * looks, its press reports and its visuals pause. Both fixtures hang one view under a bare Screen
 * node: SlotView adds it as it is, while LaidOutSlotView lets the test give it children before it
 * enters the tree. In each, the scene is set and stepped once before slot_pressed is connected,
 * and the reported ids gather in presses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/texture_rect.hpp"
#include "room/aquarium_slot_view.hpp"
#include "room/room_test_support.hpp"

namespace aq::room_test {
namespace {

struct SlotView : ::testing::Test {
  RoomWorld world;
  AquariumSlotView* view = nullptr;
  std::vector<int> presses;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    auto screen = std::make_unique<Node>("Screen");
    // The raw pointer stays good after screen is moved into the tree, because only the owning
    // pointer moves and the node stays where it is.
    view = &screen->add<AquariumSlotView>("Slot", 2);
    view->set_rect({{100, 100}, {220, 220}});
    world.h.tree().set_scene(std::move(screen), "test");
    world.h.step();
    view->slot_pressed.connect([this](int id) { presses.push_back(id); });
  }
  Control& frame() { return *view->content_preview(); }
};

// Two presses in a row give one report. The squash holds it back: nothing has come after 0.2 s,
// and the single id 2 is there 0.3 s after the presses, so the animation's length has to stay
// between these two waits.
TEST_F(SlotView, a_locked_place_is_faded_without_its_plus_and_still_reports_a_press_after_the_squash) {
  view->set_locked(true);
  EXPECT_DOUBLE_EQ(view->modulate().a, 0.45);
  EXPECT_FALSE(view->get_node("PlusIcon")->is_visible());
  world.h.press("Slot");
  world.h.press("Slot");
  world.wait_seconds(0.2);
  EXPECT_TRUE(presses.empty());
  world.wait_seconds(0.1);
  EXPECT_EQ(presses, std::vector<int>{2});
}

// Unlocking touches only the opacity. Code that unlocks a place without an aquarium has to call
// set_empty as well, or the place stays without its plus.
TEST_F(SlotView, unlocking_restores_full_opacity_but_only_the_empty_look_brings_the_plus_back) {
  view->set_locked(true);
  view->set_locked(false);
  EXPECT_DOUBLE_EQ(view->modulate().a, 1.0);
  EXPECT_FALSE(view->get_node("PlusIcon")->is_visible());
  view->set_empty();
  EXPECT_TRUE(view->get_node("PlusIcon")->is_visible());
}

TEST_F(SlotView, an_unknown_aquarium_type_shows_the_empty_look) {
  view->set_aquarium_preview("aquarium_of_dreams", Record::object());
  EXPECT_TRUE(view->get_node("PlusIcon")->is_visible());
  EXPECT_FALSE(frame().is_visible());
}

// The jar is drawn at twice the cup's scale, 1.64 against 0.82, and its offset moves the frame
// from (18, 66) to (-47, -12). The frame's own size stays 184 by 184, since the enlarging is left
// to the scale.
TEST_F(SlotView, the_frames_of_a_cup_and_a_jar_follow_their_scale_and_offset) {
  view->set_aquarium_preview("cup", Record::object());
  EXPECT_DOUBLE_EQ(frame().scale().x, 0.82);
  EXPECT_EQ(frame().position(), (Vector2{18, 66}));
  view->set_aquarium_preview("jar3l", Record::object());
  EXPECT_DOUBLE_EQ(frame().scale().x, 1.64);
  EXPECT_EQ(frame().position(), (Vector2{18 - 65, 66 - 78}));
  EXPECT_EQ(frame().size(), (Vector2{184, 184}));
}

TEST_F(SlotView, the_aquarium_look_keeps_the_button_image_when_its_own_is_unset_or_missing) {
  for (const char* filled : {"", "assets/room/no_such_slot_image.png"}) {
    SCOPED_TRACE(filled);
    view->empty_slot_texture = "assets/room/slot_empty.png";
    // The empty look is applied again in each pass, so the second pass does not start from the
    // picture the first one left.
    view->set_empty();
    const auto empty_image = view->texture(ButtonState::Normal);
    // A null image has to stop the test here, or the comparisons below could pass by matching null
    // with null.
    ASSERT_NE(empty_image, nullptr);
    view->filled_slot_texture = filled;
    view->set_aquarium_preview("cup", Record::object());
    ASSERT_TRUE(frame().is_visible());
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover}) {
      EXPECT_EQ(view->texture(state), empty_image);
    }
  }
}

TEST_F(SlotView, pausing_the_visuals_keeps_the_picture) {
  view->set_aquarium_preview("cup", Record::object());
  view->set_platform_visual_paused(true);
  EXPECT_TRUE(frame().is_visible());
  EXPECT_FALSE(frame().find_child("FishPreview")->is_processing());
  view->set_platform_visual_paused(false);
  EXPECT_TRUE(frame().find_child("FishPreview")->is_processing());
}

// A view whose layout already gives it miniature children, as a room layout may.
struct LaidOutSlotView : ::testing::Test {
  RoomWorld world;
  AquariumSlotView* view = nullptr;
  std::vector<int> presses;
  // The children are added before set_scene, so the view already has them when it enters the tree
  // and must adopt or replace them.
  void start(const std::function<void(AquariumSlotView&)>& lay_out) {
    ASSERT_TRUE(world.h.ok());
    auto screen = std::make_unique<Node>("Screen");
    view = &screen->add<AquariumSlotView>("Slot", 1);
    view->set_rect({{100, 100}, {220, 220}});
    lay_out(*view);
    world.h.tree().set_scene(std::move(screen), "test");
    world.h.step();
    view->slot_pressed.connect([this](int id) { presses.push_back(id); });
  }
  size_t children_named(const std::string& name) {
    size_t n = 0;
    // A replaced child can stay in the list until its deletion is carried out, so those already
    // queued are not counted.
    for (const auto& c : view->children()) n += c->name() == name && !c->is_queued_for_deletion() ? 1 : 0;
    return n;
  }
};

TEST_F(LaidOutSlotView, a_frame_of_the_wrong_kind_is_replaced_by_a_clipping_frame) {
  start([](AquariumSlotView& v) { v.add<Node2D>("ContentPreview"); });
  world.h.step();
  ASSERT_NE(view->content_preview(), nullptr);
  EXPECT_EQ(children_named("ContentPreview"), 1u);
  view->set_aquarium_preview("cup", Record::object());
  EXPECT_TRUE(view->content_preview()->is_visible());
  EXPECT_NE(view->content_preview()->find_child("BackPreview"), nullptr);
}

TEST_F(LaidOutSlotView, a_given_art_layer_lets_presses_through_to_the_place) {
  start([](AquariumSlotView& v) {
    auto& frame = v.add<Control>("ContentPreview");
    // Stop would make the art layer keep the press for itself. The id reported below shows that
    // the press reaches the place all the same.
    frame.add<TextureRect>("BackPreview").set_mouse_filter(MouseFilter::Stop);
  });
  view->set_aquarium_preview("cup", Record::object());
  ASSERT_TRUE(view->content_preview()->find_child("BackPreview")->is_visible());
  world.h.press("Slot");
  world.wait_seconds(0.3);
  EXPECT_EQ(presses, std::vector<int>{1});
}

}  // namespace
}  // namespace aq::room_test
