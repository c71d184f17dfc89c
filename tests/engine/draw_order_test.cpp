/*
 * Builds small scenes of coloured shapes, draws a frame with the headless renderer and reads
 * single pixels to learn what ended up on top. Pixels in the overlaps tell the possible orders
 * apart; others show that a node was drawn at all, or was not. The scenes cover z, canvas layers,
 * inherited transparency, hiding, clipping and rounded boxes. Each test adds its nodes to the
 * fixture's empty screen and has to call draw before it reads a pixel.
 */
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/empty_screen_fixture.hpp"
#include "support/unique_temp_path.hpp"

#include "engine/core/canvas_layer.hpp"
#include "engine/draw/circle.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/panel.hpp"

namespace aq {
namespace {

const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Color WHITE{1, 1, 1, 1};

// The parent owns the node; the reference comes back so that a test can still set z, clipping or
// modulation on it before drawing.
ColorRect& rect(Node& parent, const char* name, Rect2 r, Color c) {
  auto& node = parent.add<ColorRect>(name, c);
  node.set_rect(r);
  return node;
}

void expect_pixel(Headless& h, int x, int y, int r, int g, int b, int tolerance = 2) {
  const SDL_Color p = h.pixel(x, y);
  EXPECT_NEAR(p.r, r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(p.g, g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(p.b, b, tolerance) << "at " << x << "," << y;
}

struct DrawScene : test::EmptyScreen {};

TEST_F(DrawScene, higher_z_draws_on_top_whatever_the_child_order_and_ties_follow_child_order) {
  auto& top = rect(*screen, "Top", {{0, 0}, {100, 100}}, BLUE);
  top.set_z_index(5);
  rect(*screen, "Under", {{50, 50}, {100, 100}}, RED);
  rect(*screen, "Later", {{120, 120}, {60, 60}}, GREEN);  // same z as Under, later child: above it
  h.draw();
  // Top was added first but has the higher z, so blue wins where it overlaps Under.
  expect_pixel(h, 75, 75, 0, 0, 255);
  expect_pixel(h, 140, 75, 255, 0, 0);
  expect_pixel(h, 130, 130, 0, 255, 0);
}

TEST_F(DrawScene, relative_z_adds_to_the_parent_and_absolute_z_does_not) {
  auto& low = screen->add<Node2D>("Low");
  low.set_z_index(10);
  auto& child = rect(low, "Child", {{0, 0}, {100, 100}}, RED);  // z 10 + 0
  auto& absolute = rect(low, "Absolute", {{0, 0}, {100, 100}}, GREEN);
  absolute.set_z_relative(false);
  absolute.set_z_index(5);  // absolute 5: under the red one
  rect(*screen, "Middle", {{50, 50}, {100, 100}}, BLUE).set_z_index(7);
  (void)child;
  h.draw();
  // Child stands at z 10, over Absolute at 5 and Middle at 7. Were the 5 added to the parent's 10,
  // Absolute would be at 15 and this pixel green.
  expect_pixel(h, 20, 20, 255, 0, 0);
  expect_pixel(h, 75, 75, 255, 0, 0);
  expect_pixel(h, 120, 120, 0, 0, 255);
}

TEST_F(DrawScene, a_higher_canvas_layer_covers_any_z_of_a_lower_one) {
  rect(*screen, "Scene", {{0, 0}, {200, 200}}, RED).set_z_index(1000);
  auto& ui = screen->add<CanvasLayer>("UI", 100);
  rect(ui, "Window", {{50, 50}, {100, 100}}, GREEN);
  auto& top = h.tree().persistent_layer(SceneTree::TOP_LAYER, "Top");
  rect(top, "Fade", {{100, 100}, {100, 100}}, BLUE);
  auto& below = screen->add<CanvasLayer>("Below", -1);
  rect(below, "Backdrop", {{0, 0}, {400, 400}}, WHITE);
  // Below is added last and Scene has z 1000, yet layer -1 stays behind and layer 100 in front:
  // the layer is compared before z.
  h.draw();
  expect_pixel(h, 25, 25, 255, 0, 0);
  expect_pixel(h, 75, 75, 0, 255, 0);
  expect_pixel(h, 150, 150, 0, 0, 255);
  expect_pixel(h, 300, 300, 255, 255, 255);
}

TEST_F(DrawScene, modulate_alpha_is_inherited_by_the_subtree_and_self_modulate_is_not) {
  auto& panel = rect(*screen, "Panel", {{0, 0}, {100, 100}}, WHITE);
  panel.set_modulate({1, 1, 1, 0.5});
  rect(panel, "Inner", {{100, 0}, {100, 100}}, WHITE);  // a child: also half transparent
  auto& own = rect(*screen, "Own", {{0, 200}, {100, 100}}, WHITE);
  own.set_self_modulate({1, 1, 1, 0.5});
  rect(own, "OwnChild", {{100, 0}, {100, 100}}, WHITE);  // not affected
  // Black behind makes half transparent white come out as 0.5 x 255, about 128; the tolerance of 3
  // leaves room for rounding.
  h.draw({0, 0, 0, 1});
  expect_pixel(h, 50, 50, 128, 128, 128, 3);
  expect_pixel(h, 150, 50, 128, 128, 128, 3);
  expect_pixel(h, 50, 250, 128, 128, 128, 3);
  expect_pixel(h, 150, 250, 255, 255, 255);
}

TEST_F(DrawScene, a_hidden_parent_hides_its_subtree_and_a_clip_cuts_children) {
  auto& hidden = screen->add<Node2D>("Hidden");
  hidden.set_visible(false);
  rect(hidden, "Gone", {{0, 0}, {50, 50}}, RED);
  auto& clip = rect(*screen, "Clip", {{100, 100}, {50, 50}}, BLUE);
  clip.set_clip_contents(true);
  rect(clip, "Overflow", {{25, 25}, {100, 100}}, GREEN);
  h.draw();
  expect_pixel(h, 25, 25, 0, 0, 0);
  // Overflow spans 125 to 225 on both axes and Clip ends at 150, so green shows at 140 and is cut
  // at 170.
  expect_pixel(h, 140, 140, 0, 255, 0);
  expect_pixel(h, 170, 170, 0, 0, 0);
}

TEST_F(DrawScene, a_rounded_panel_leaves_its_corners_open_and_a_frame_saves_as_png) {
  auto& panel = screen->add<Panel>("Panel", StyleBox::flat(WHITE, 20).set_border(RED, 4));
  panel.set_rect({{100, 100}, {200, 100}});
  auto& dot = screen->add<Circle>("Dot", 10.0, GREEN);
  dot.set_position({400, 150});
  h.draw();
  // The corner's circle has its centre at (120, 120) and radius 20; this pixel is about 26 away
  // from that centre.
  expect_pixel(h, 101, 101, 0, 0, 0);     // outside the rounded corner
  expect_pixel(h, 200, 150, 255, 255, 255);
  expect_pixel(h, 200, 101, 255, 0, 0);   // the border
  expect_pixel(h, 400, 150, 0, 255, 0);
  const auto path = aq::test::unique_temp_path("engine_draw_order_test.png");
  EXPECT_TRUE(h.save_png(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace aq
