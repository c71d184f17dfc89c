/*
 * Drives the feeding overlay with scripted pointer input and frame steps, and checks what it
 * pours, what it reports and when it gives the cursor back. FeedingWorld opens a jar3l aquarium
 * and records the overlay's signals; the tests then move the pointer, start feeding on the screen
 * polygon, press, run frames and compare the recorded signals with the live particle list. Each
 * test builds its own world, so the counters start at zero. The frame counts rest on a step of
 * 1/60 s.
 */
#include "aquarium/views/aquarium_feeding_overlay.hpp"

#include <gtest/gtest.h>

#include "aquarium/views/views_test_host.hpp"
#include "base/log.hpp"
#include "state/state_test_support.hpp"

namespace aq::views_test {
namespace {

struct FeedingWorld : ViewsWorld {
  std::vector<std::vector<Vector2>> reports;
  int started = 0, consumed = 0, stopped = 0;
  FeedingWorld() {
    // The aquarium is opened before the signals are connected, so nothing emitted while opening is
    // recorded. The lambdas hold this, so a FeedingWorld has to stay where it was built.
    open("jar3l");
    AquariumFeedingOverlay& tool = *nodes.feeding;
    tool.food_points_changed.connect([this](std::vector<Vector2> p) { reports.push_back(std::move(p)); });
    tool.feeding_started.connect([this] { ++started; });
    tool.feeding_consumed_once.connect([this] { ++consumed; });
    tool.feeding_stopped.connect([this] { ++stopped; });
  }
  AquariumFeedingOverlay& tool() { return *nodes.feeding; }
  // The pointer just above the water, so the bottle's mouth pours from outside it.
  Vector2 above_water() const { return {560, 180}; }
};

TEST(FeedingOverlay, StartNeedsABottleAndAPolygon) {
  FeedingWorld w;
  testing_support::LogCapture log;
  auto bottle = w.tool().feed_bottle_texture;
  w.tool().feed_bottle_texture = nullptr;
  EXPECT_FALSE(w.tool().start_feeding(w.screen_feed_polygon()));
  EXPECT_TRUE(log.warned("feed_bottle_texture"));
  // The bottle goes back first, so the next refusal can only come from the polygon, whose two
  // points enclose no area.
  w.tool().feed_bottle_texture = bottle;
  EXPECT_FALSE(w.tool().start_feeding({{0, 0}, {1, 1}}));
  EXPECT_TRUE(log.warned("screen_swim_polygon"));
  EXPECT_FALSE(w.tool().is_active());
  EXPECT_TRUE(w.reports.empty());
  w.tool().stop_feeding();  // inactive: emits nothing
  EXPECT_EQ(w.stopped, 0);
}

TEST(FeedingOverlay, PoursFallsIntoTheWaterAndReportsAtMostFivePointsEachFrame) {
  FeedingWorld w;
  w.h.mouse_move(w.above_water());
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  EXPECT_EQ(w.started, 1);
  ASSERT_EQ(w.reports.size(), 1u);
  EXPECT_TRUE(w.reports[0].empty());
  EXPECT_FALSE(w.h.tree().cursor().is_visible());
  w.h.mouse_down(w.above_water());
  EXPECT_GE(w.tool().particles().size(), 1u);  // the press pours two bursts
  EXPECT_LE(w.tool().particles().size(), 8u);
  // The reports sent so far are the baseline: after loop step 0 the total must be before + 1,
  // after step 179 before + 180.
  const size_t before = w.reports.size();
  bool had_food = false;
  for (int frame = 0; frame < 180; ++frame) {
    w.run_frames(1);
    ASSERT_EQ(w.reports.size(), before + frame + 1) << "one report per frame";
    const auto& points = w.reports.back();
    EXPECT_LE(points.size(), 5u);
    had_food = had_food || !points.empty();
    for (const Vector2& p : points) EXPECT_TRUE(views::inside(w.screen_feed_polygon(), p));
    int air = 0;
    for (const auto& p : w.tool().particles()) air += p.in_water ? 0 : 1;
    EXPECT_LE(air, w.tool().max_air_particles);
    EXPECT_LE(static_cast<int>(w.tool().particles().size()), w.tool().max_total_particles);
  }
  EXPECT_TRUE(had_food);
  // However many particles reach the water in these 3 s, the signal comes once per run.
  EXPECT_EQ(w.consumed, 1);
  // The reported points are the earliest poured particles still in the water and visible.
  const auto expected = w.tool().food_points();
  EXPECT_EQ(w.reports.back(), expected);
  w.tool().stop_feeding();
  EXPECT_TRUE(w.reports.back().empty());
  EXPECT_EQ(w.stopped, 1);
  EXPECT_TRUE(w.tool().particles().empty());
  EXPECT_TRUE(w.h.tree().cursor().is_visible());
  // A second run reports its own first particle in the water.
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  w.h.mouse_down(w.above_water());
  w.run_seconds(1.5);
  EXPECT_EQ(w.consumed, 2);
}

TEST(FeedingOverlay, LeavingTheScreenMidPourGivesThePointerBack) {
  FeedingWorld w;
  w.h.mouse_move(w.above_water());
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  ASSERT_FALSE(w.h.tree().cursor().is_visible());
  // The scene is replaced without a call to stop_feeding(), so the hidden cursor must come back
  // through the scene change alone.
  w.h.tree().set_scene(std::make_unique<Node>("Elsewhere"), "elsewhere");
  w.h.step();
  EXPECT_TRUE(w.h.tree().cursor().is_visible());
}

TEST(FeedingOverlay, HeldStillPoursABurstAboutEveryHoldInterval) {
  FeedingWorld w;
  // Both limits are set well above the 24 particles this test pours in total, so neither trims the
  // exact counts below.
  w.tool().max_air_particles = 80;
  w.tool().max_total_particles = 220;
  w.h.mouse_move(w.above_water());
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  w.run_frames(1);
  w.h.mouse_down(w.above_water());
  const size_t after_press = w.tool().particles().size();
  EXPECT_EQ(after_press, 8u);
  w.run_frames(11);  // 0.183 s: one hold burst
  EXPECT_EQ(w.tool().particles().size(), after_press + 4);
  w.run_frames(11);
  EXPECT_EQ(w.tool().particles().size(), after_press + 8);
  // Shaking adds a burst every 14 px of travel.
  const size_t before_shake = w.tool().particles().size();
  // 30 px of travel holds two full steps of 14 px with 2 px over, so two bursts of four give the 8
  // extra particles.
  w.h.mouse_move(w.above_water() + Vector2{30, 0}, true);
  w.run_frames(1);
  EXPECT_EQ(w.tool().particles().size(), before_shake + 8);
}

TEST(FeedingOverlay, NothingPoursFromInsideTheWater) {
  FeedingWorld w;
  const Vector2 deep{570, 480};  // mouth 70 px right and 26 px up: still in the water
  w.h.mouse_move(deep);
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  w.run_frames(1);
  // Confirms that the mouth really is under water; the 1 s run then covers the press and several
  // hold intervals.
  ASSERT_TRUE(views::inside(w.screen_feed_polygon(), w.tool().mouth_point()));
  w.h.mouse_down(deep);
  w.run_seconds(1.0);
  EXPECT_TRUE(w.tool().particles().empty());
  EXPECT_TRUE(w.tool().is_pointer_down());
}

TEST(FeedingOverlay, ParticlesInTheWaterSinkFadeAndStayInside) {
  FeedingWorld w;
  w.h.mouse_move(w.above_water());
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  w.run_frames(1);
  w.h.mouse_down(w.above_water());
  // Released at once, so only the press's own bursts exist and the list can run empty within the
  // 240 frames, 4 s.
  w.h.mouse_up(w.above_water());
  const auto polygon = w.screen_feed_polygon();
  double longest_in_water = 0.0;
  for (int i = 0; i < 240; ++i) {
    w.run_frames(1);
    for (const auto& p : w.tool().particles()) {
      if (!p.in_water) continue;
      longest_in_water = std::max(longest_in_water, p.water_age);
      EXPECT_TRUE(views::inside(polygon, p.position));
      // Opacity falls in a straight line with time in the water: 0.9 s gives 0.5, and 1.764 s
      // gives 1 - 0.98 = 0.02.
      EXPECT_NEAR(p.alpha, 1.0 - p.water_age / 1.8, 1e-9);
    }
  }
  EXPECT_TRUE(w.tool().particles().empty());
  EXPECT_GT(longest_in_water, 1.7);
  EXPECT_LT(longest_in_water, 1.78);  // gone once faded to 0.02, 1.764 s in
}

TEST(FeedingOverlay, FishChaseTheFoodItReports) {
  FeedingWorld w;
  Record fields = Record::object();
  Record fish = Record::array();
  for (int i = 0; i < 4; ++i) fish.push_back(w.make_fish("kotfish", "male", "kot_green", 3.0, {0.2 + 0.2 * i, 0.8}));
  fields["fish"] = fish;
  w.open("jar3l", fields);
  w.h.mouse_move(w.above_water());
  ASSERT_TRUE(w.tool().start_feeding(w.screen_feed_polygon()));
  w.run_frames(1);
  w.h.mouse_down(w.above_water());
  // The test hands no food point to the fish itself; that all four switch to CONTEXT_FEED shows
  // the overlay's reports reach them.
  w.run_seconds(3.0);
  int feeding = 0;
  for (FishView* view : w.visuals.all_fish_views()) feeding += view->context_mode() == FishView::CONTEXT_FEED;
  EXPECT_EQ(feeding, 4);
  w.h.mouse_up(w.above_water());
  w.tool().stop_feeding();
  w.run_seconds(1.0);
  for (FishView* view : w.visuals.all_fish_views()) EXPECT_EQ(view->context_mode(), FishView::CONTEXT_NORMAL);
}

}  // namespace
}  // namespace aq::views_test
