/*
 * Checks the node tree in a headless run: how nodes are found, reordered, freed and marked, and
 * how controls in it are laid out and hear the pointer. The fixture makes an empty screen the
 * current scene, and each test hangs the nodes it needs below it. Freeing is deferred, so a test
 * that queues a node has to step before it can expect the node gone. The polygon test needs no
 * tree and stands outside the fixture.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/geometry.hpp"
#include "engine/core/node2d.hpp"
#include "engine/headless/headless.hpp"
#include "engine/tree/tooltip_host.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace aq {
namespace {

// A screen offering a capability, as the aquarium screen offers platform pause.
class PausableScreen : public Node {
public:
  // Adds nothing to Node but a type of its own, which is what current_scene_as looks for.
  PausableScreen() : Node("Pausable") {}
};

struct Tree : ::testing::Test {
  Headless h;
  Node* screen = nullptr;
  void SetUp() override {
    auto s = std::make_unique<PausableScreen>();
    screen = s.get();
    h.tree().set_scene(std::move(s), "test");
  }
  std::vector<std::string> child_names(const Node& n) {
    std::vector<std::string> out;
    for (const auto& c : n.children()) out.push_back(c->name());
    return out;
  }
};

TEST_F(Tree, paths_find_children_and_depth_first_search_finds_by_name_and_kind) {
  auto& pivot = screen->add<Node2D>("AquariumPivot");
  // add returns the new child, so the caption ends up below Back and not below the pivot.
  pivot.add<Node2D>("Back").add<Label>("Caption");
  EXPECT_EQ(screen->get_node("AquariumPivot/Back")->name(), "Back");
  EXPECT_EQ(screen->get_node("AquariumPivot/Back/..")->name(), "AquariumPivot");
  EXPECT_EQ(screen->get_node("AquariumPivot/Front"), nullptr);
  EXPECT_EQ(screen->find_descendant("Caption")->name(), "Caption");
  EXPECT_EQ(screen->find_descendant_of_kind<Label>()->name(), "Caption");
  EXPECT_NE(h.tree().current_scene_as<PausableScreen>(), nullptr);
  EXPECT_EQ(h.tree().current_scene_as<Label>(), nullptr);
}

TEST_F(Tree, children_can_be_raised_placed_after_a_sibling_and_removed) {
  for (const char* n : {"A", "B", "C", "D"}) screen->add<Node>(n);
  // The front is the end of the child list, so A goes from first to last.
  screen->raise_to_front(*screen->find_child("A"));
  EXPECT_EQ(child_names(*screen), (std::vector<std::string>{"B", "C", "D", "A"}));
  EXPECT_TRUE(screen->place_after(*screen->find_child("A"), "B"));
  EXPECT_EQ(child_names(*screen), (std::vector<std::string>{"B", "A", "C", "D"}));
  // Here the node moves towards the end, past its sibling: with B taken out, D moves up one place,
  // and B must still land right after it.
  EXPECT_TRUE(screen->place_after(*screen->find_child("B"), "D"));
  EXPECT_EQ(child_names(*screen), (std::vector<std::string>{"A", "C", "D", "B"}));
  // An unknown sibling gives false and leaves the order alone, as the last list of names shows.
  EXPECT_FALSE(screen->place_after(*screen->find_child("B"), "Nobody"));
  auto removed = screen->remove_child(*screen->find_child("C"));
  ASSERT_NE(removed, nullptr);
  EXPECT_FALSE(removed->is_inside_tree());
  EXPECT_EQ(child_names(*screen), (std::vector<std::string>{"A", "D", "B"}));
}

TEST_F(Tree, a_weak_handle_answers_gone_once_its_node_is_queued_and_null_once_freed) {
  auto& fish = screen->add<Node2D>("Fish");
  auto& fin = fish.add<Node2D>("Fin");
  Handle<Node2D> fish_ref = fish.handle<Node2D>();
  Handle<Node2D> fin_ref = fin.handle<Node2D>();
  EXPECT_TRUE(fish_ref.alive());
  fish.queue_free();
  EXPECT_FALSE(fish_ref.alive());
  EXPECT_FALSE(fin_ref.alive());  // the subtree goes with it
  // Between queue_free and the step the node still exists, so a non-null get does not mean that
  // the node is alive; ask alive for that.
  EXPECT_NE(fish_ref.get(), nullptr);
  h.step();
  EXPECT_EQ(fish_ref.get(), nullptr);
  EXPECT_EQ(fin_ref.get(), nullptr);
}

TEST_F(Tree, markers_hold_small_values_of_any_kind) {
  auto& button = screen->add<Button>("Buy");
  button.set_marker("skip_button_click_sound", true);
  button.set_marker("placement_id", "slot_2");
  button.set_marker("base_scale", rec::from_vector2({1.5, 1.5}));
  EXPECT_TRUE(button.has_marker("skip_button_click_sound"));
  EXPECT_EQ(rec::as_string(*button.marker("placement_id")).value_or(""), "slot_2");
  EXPECT_EQ(rec::as_vector2(*button.marker("base_scale")).value_or(Vector2{}), (Vector2{1.5, 1.5}));
  button.remove_marker("placement_id");
  EXPECT_FALSE(button.has_marker("placement_id"));
  // A missing marker is a null pointer, so the dereferences above hold only because those markers
  // were set.
  EXPECT_EQ(button.marker("placement_id"), nullptr);
}

TEST_F(Tree, points_convert_between_the_screen_and_a_scaled_rotated_node) {
  auto& pivot = screen->add<Node2D>("Pivot");
  pivot.set_position({640, 400});
  pivot.set_scale({0.72, 0.72});
  auto& fish = pivot.add<Node2D>("Fish");
  fish.set_position({100, 0});
  fish.set_rotation(std::numbers::pi / 2);
  // The quarter turn takes (10, 0) to (0, 10), the fish's position makes it (100, 10), the pivot's
  // scale (72, 7.2), and its position (712, 407.2).
  const Vector2 screen_point = fish.to_global({10, 0});
  EXPECT_NEAR(screen_point.x, 640 + 72, 1e-9);
  EXPECT_NEAR(screen_point.y, 400 + 7.2, 1e-9);
  const Vector2 back = fish.to_local(screen_point);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  fish.set_scale({-1, 1});  // mirrored: still invertible
  EXPECT_NEAR(fish.to_local(fish.to_global({3, 4})).x, 3, 1e-9);
}

TEST(Geometry, point_in_polygon_follows_the_outline_of_a_concave_shape) {
  // Two arms, x 0 to 10 and 20 to 30, joined by a bar from y 0 to 10. The point (15, 20) lies in
  // the gap between them: within the bounding box, yet outside the shape.
  const std::vector<Vector2> u_shape = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  EXPECT_TRUE(geometry::point_in_polygon({5, 20}, u_shape));
  EXPECT_TRUE(geometry::point_in_polygon({25, 20}, u_shape));
  EXPECT_FALSE(geometry::point_in_polygon({15, 20}, u_shape));
  EXPECT_FALSE(geometry::point_in_polygon({40, 5}, u_shape));
  // A simple polygon of n corners splits into n - 2 triangles, so 8 corners give 6 triangles and
  // 18 entries.
  EXPECT_EQ(geometry::triangulate(u_shape).size(), 3u * (u_shape.size() - 2));
}

TEST_F(Tree, boxes_share_spare_room_among_expanding_children_after_minimum_sizes) {
  auto& box = screen->add<HBox>("Row");
  box.set_rect({{0, 0}, {300, 40}});
  box.set_separation(10);
  auto& fixed = box.add<Control>("Fixed");
  fixed.set_custom_minimum_size({80, 20});
  auto& grow = box.add<Control>("Grow");
  grow.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& small = box.add<Control>("Small");
  small.set_custom_minimum_size({30, 10});
  small.set_v_size_flags(SIZE_SHRINK_CENTER);
  // Of the 300 across, 80 and 30 go to the minimum sizes and 20 to the two gaps, which leaves 170
  // for Grow, from x 90. Small then starts at 90 + 170 + 10 = 270, and being centred instead of
  // filled it sits at y (40 - 10) / 2 = 15.
  h.tree().layout();
  EXPECT_EQ(fixed.rect().size, (Vector2{80, 40}));
  EXPECT_EQ(grow.rect().position, (Vector2{90, 0}));
  EXPECT_EQ(grow.rect().size, (Vector2{170, 40}));
  EXPECT_EQ(small.rect().position, (Vector2{270, 15}));
}

TEST_F(Tree, a_tooltip_shows_after_a_hover_and_hides_on_a_press) {
  auto& tips = TooltipHost::install(h.tree());
  // A second install hands back the host already there.
  EXPECT_EQ(&TooltipHost::install(h.tree()), &tips);
  auto& button = screen->add<Button>("Help", "?");
  button.set_rect({{100, 100}, {40, 40}});
  button.set_tooltip("Подсказка");
  h.mouse_move({120, 120});
  // Thirty steps are still too few and forty are enough, so the hover delay ends in between.
  h.step(30);
  EXPECT_FALSE(tips.is_showing());
  h.step(10);
  EXPECT_TRUE(tips.is_showing());
  h.mouse_down({120, 120});
  // No step comes after the press: the tooltip has to hide while the press is handled.
  EXPECT_FALSE(tips.is_showing());
}

TEST_F(Tree, a_plain_control_reports_hover_and_pointer_events_and_a_freed_window_its_exit) {
  auto& zone = screen->add<Control>("HotZone");
  zone.set_rect({{0, 0}, {1280, 60}});
  std::vector<std::string> seen;
  zone.mouse_entered.connect(*screen, [&] { seen.push_back("enter"); });
  zone.mouse_exited.connect(*screen, [&] { seen.push_back("exit"); });
  zone.gui_event.connect(*screen, [&](InputEvent& e) {
    if (e.is_pointer_press()) seen.push_back("press");
  });
  h.mouse_move({100, 30});
  h.mouse_down({100, 30});
  h.mouse_up({100, 30});
  // Leaves the zone, which ends at y 60.
  h.mouse_move({100, 300});
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "press", "exit"}));
  auto& window = screen->add<Control>("Window");
  bool exited = false;
  window.tree_exiting.connect(*screen, [&] { exited = true; });
  window.queue_free();
  // The exit is signalled when the node is really freed, in the step, and not when it is queued.
  EXPECT_FALSE(exited);
  h.step();
  EXPECT_TRUE(exited);
}

}  // namespace
}  // namespace aq
