// Frames of a full cup and a full jar, saved as pictures so a reader sees what the views draw:
// fish of every species, sex and stage, plants at the limit, for the jar all equipment with
// bubbles, the side pot, dirt on the glass and the feed bottle pouring.

#include <gtest/gtest.h>

#include "aquarium/views/views_test_host.hpp"
#include "engine/tree/scene_tree.hpp"
#include "support/screen_text_check.hpp"

namespace aq::views_test {
namespace {

std::string capture_path(const std::string& file_name) {
  return test::capture_path("AQ_VIEWS_CAPTURE_DIR", file_name);
}

void capture_full(const std::string& type, double water, double pour_seconds, const std::string& file_name) {
  ViewsWorld w;
  auto& background = w.h.tree().current_scene()->add<Sprite>("RoomBackground");
  background.set_texture(w.h.renderer().textures().get("assets/aquarium/background.png"));
  background.set_centered(false);
  background.set_z_relative(false);
  background.set_z_index(-10);
  w.open(type, w.full_fields(type, water));
  w.run_seconds(6.0);
  const Vector2 bottle_at = w.nodes.pivot->to_global({60, -150});
  w.h.mouse_move(bottle_at);
  ASSERT_TRUE(w.nodes.feeding->start_feeding(w.screen_feed_polygon()));
  w.run_frames(1);
  w.h.mouse_down(bottle_at);
  w.run_seconds(pour_seconds);
  // Everything the views should show is there.
  EXPECT_EQ(w.visuals.all_fish_views().size(), rec::get_array(w.slot(), "fish").size());
  EXPECT_EQ(w.nodes.plants->child_count(), rec::get_array(w.slot(), "plants").size());
  EXPECT_FALSE(w.nodes.cleaning->spots().empty());
  EXPECT_FALSE(w.nodes.feeding->particles().empty());
  w.h.draw({0.1, 0.1, 0.12, 1});
  // The water's middle is not the background colour: the aquarium is drawn there.
  const Vector2 middle = w.nodes.pivot->to_global({0, 60});
  const SDL_Color px = w.h.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
  EXPECT_FALSE(px.r == 26 && px.g == 26 && px.b == 31);
  EXPECT_TRUE(w.h.save_png(capture_path(file_name)));
}

TEST(AquariumViewsCapture, FullCup) { capture_full("cup", 58.0, 0.3, "aquarium_views_full_cup.png"); }

TEST(AquariumViewsCapture, FullJar) { capture_full("jar3l", 38.0, 0.8, "aquarium_views_full_jar.png"); }

}  // namespace
}  // namespace aq::views_test
