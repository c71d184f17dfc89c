/*
 * Checks the sponge tool that cleans an aquarium: how much dirt a water value gives, how fast a
 * scrub wears it off, and how the water value rises as the dirt goes. Small tests use a bare
 * overlay and call sync_dirt, start_cleaning and scrub_at directly. The others use CleaningWorld,
 * a whole view driven by mouse, touch and frames, which records the tool's signals and writes
 * progress back to the slot. A run has to be started before scrubbing counts, and it ends by
 * finishing at 100, by a cancel or by a stop.
 */
#include "aquarium/views/aquarium_cleaning_overlay.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/views/views_test_host.hpp"
#include "engine/draw/cached_layer.hpp"
#include "support/layer_check.hpp"

namespace aq::views_test {
namespace {

views::Polygon2 jar() { return AquariumSceneVisuals::swim_polygon_of("jar3l"); }

struct CleaningWorld : ViewsWorld {
  std::vector<double> progress;
  std::vector<double> finished;
  std::vector<std::string> cancelled;
  explicit CleaningWorld(double water) {
    Record fields = Record::object();
    fields["water_state"] = water;
    open("jar3l", fields);
    // Writing the value back closes the loop between tool and slot, so a later refresh works from
    // the rounded value and not from the tool's own.
    tool().cleaning_progress_changed.connect([this](double v) {
      progress.push_back(v);
      slot()["water_state"] = std::round(v);  // as the screen writes it
    });
    tool().cleaning_finished.connect([this](double v) { finished.push_back(v); });
    tool().cleaning_cancelled.connect([this](std::string r) { cancelled.push_back(std::move(r)); });
  }
  AquariumCleaningOverlay& tool() { return *nodes.cleaning; }
  // Spots are kept in the pivot's coordinates while input arrives in screen ones, so each pointer
  // position aimed at a spot goes through here.
  Vector2 on_screen(Vector2 local) const { return nodes.pivot->to_global(local); }
};

TEST(CleaningOverlay, BucketsAndDirtByWaterValue) {
  // The values fit steps of 8 points of lost water, rounded down: 60 gives 40 / 8 = 5, 92.5 gives
  // 7.5 / 8 and so 0, and 0 gives 12.5 and so 12. Water outside 0 to 100 is treated as the nearest
  // end.
  for (const auto& [water, bucket] : std::vector<std::pair<double, int>>{
           {100, 0}, {92.5, 0}, {92, 1}, {60, 5}, {0, 12}, {-10, 12}, {130, 0}}) {
    EXPECT_EQ(AquariumCleaningOverlay::dirty_bucket(water), bucket) << water;
  }
  struct Case {
    double water;
    int clusters, loose;
  };
  // The spot count is random within limits: at least the loose ones, at most five more for each
  // cluster. For water 50 that is 9 to 24 spots.
  for (const Case& c : {Case{99.4, 1, 4}, Case{90, 1, 5}, Case{62.5, 3, 8}, Case{50, 3, 9}, Case{0, 5, 14}}) {
    SCOPED_TRACE(c.water);
    AquariumCleaningOverlay tool;
    tool.seed_random(9);
    tool.sync_dirt(jar(), c.water);
    const size_t n = tool.spots().size();
    EXPECT_GE(n, static_cast<size_t>(c.loose));
    EXPECT_LE(n, static_cast<size_t>(c.loose + 5 * c.clusters));
    // Dirtier water allows larger spots: at 50 the ratio is 0.5 and the limit is 5 + 3.5 = 8.5.
    const double ratio = (100 - c.water) / 100;
    for (const auto& spot : tool.spots()) {
      EXPECT_TRUE(tool.is_inside_clean_area(spot.position));
      EXPECT_GE(spot.radius, 2.0);
      EXPECT_LE(spot.radius, 5.0 + 7.0 * ratio + 1e-9);
      EXPECT_GE(spot.alpha, 0.42);
      EXPECT_LE(spot.alpha, 0.88);
    }
  }
  AquariumCleaningOverlay clean;
  // 99.5 already counts as clean and gives no dirt, while 99.4 below still does.
  clean.sync_dirt(jar(), 99.5);
  EXPECT_TRUE(clean.spots().empty());
  clean.clean_threshold = 90;
  clean.sync_dirt(jar(), 99.4);
  EXPECT_FALSE(clean.spots().empty());  // a lower threshold changes nothing
}

TEST(CleaningOverlay, SyncGrowsDirtOnlyForAHigherBucketAndRegeneratesForANewArea) {
  AquariumCleaningOverlay tool;
  tool.seed_random(4);
  tool.sync_dirt(jar(), 92.5);
  const size_t start = tool.spots().size();
  tool.sync_dirt(jar(), 92.6);
  EXPECT_EQ(tool.spots().size(), start);
  tool.sync_dirt(jar(), 60);  // bucket 0 -> 5: growth capped at 4 steps
  const size_t grown = tool.spots().size() - start;
  // Each of the four steps adds one to three spots and eight more come on top, so the growth is
  // between 12 and 20.
  EXPECT_GE(grown, 4u + 8u);
  EXPECT_LE(grown, 4u * 3u + 8u);
  tool.sync_dirt(jar(), 80);  // cleaner: nothing changes, the bucket drops
  EXPECT_EQ(tool.spots().size(), start + grown);
  // The remembered bucket follows the water down to 2 although the spots stay, so later growth is
  // measured from the cleaner value.
  EXPECT_EQ(tool.last_dirty_bucket(), 2);
  // The water stays at 80 in the next call, so a moved first spot can come from the new area
  // alone.
  const auto before = tool.spots().front().position;
  tool.sync_dirt(AquariumSceneVisuals::swim_polygon_of("cup"), 80);
  EXPECT_NE(tool.spots().front().position, before);
  EXPECT_LE(tool.spots().size(), 4u + 7u + 2u * 5u);  // regenerated for 80
}

TEST(CleaningOverlay, ScrubRateOfOneTick) {
  AquariumCleaningOverlay tool;
  tool.sync_dirt(jar(), 40);
  ASSERT_TRUE(tool.start_cleaning(jar(), 40));
  const auto spot = tool.spots().front();
  const size_t count = tool.spots().size();
  tool.scrub_at(spot.position, 0.05);
  // Under the sponge's middle a spot loses 1.8 x 0.05 x 1.25 = 0.1125 (another may have gone).
  bool found = false;
  // Spots are matched by position, because a removal can shift their places in the list.
  for (const auto& s : tool.spots()) {
    if (s.position == spot.position) {
      EXPECT_NEAR(s.alpha, spot.alpha - 0.1125, 1e-9);
      found = true;
    }
  }
  EXPECT_TRUE(found || tool.spots().size() < count);
  // A spot exactly at sponge radius + its radius is untouched.
  AquariumCleaningOverlay edge;
  edge.sync_dirt(jar(), 40);
  ASSERT_TRUE(edge.start_cleaning(jar(), 40));
  const auto far = edge.spots().front();
  // Shifted along x alone, the distance is exactly the sum of both radii. Touching is not
  // overlapping, so the opacity must stay exactly equal.
  const Vector2 at = far.position + Vector2{edge.sponge_radius + far.radius, 0};
  edge.scrub_at(at, 0.05);
  EXPECT_EQ(edge.spots().front().alpha, far.alpha);
}

TEST(CleaningOverlay, LongFramesScrubAtMostTwoIntervals) {
  CleaningWorld w(40);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 40));
  const auto spot = w.tool().spots().front();
  w.h.mouse_down(w.on_screen(spot.position));
  w.tool().process(0.5);  // one tick with a step of 0.1 s, not ten
  bool found = false;
  for (const auto& s : w.tool().spots()) {
    if (s.position != spot.position) continue;
    EXPECT_NEAR(s.alpha, std::max(0.0, spot.alpha - 1.8 * 0.1 * 1.25), 0.005);  // the pointer is whole pixels
    found = true;
  }
  EXPECT_TRUE(found || spot.alpha - 0.225 <= 0.035);
}

// The water rises in line with the share of dirt removed: from 40, half the dirt gone gives 40 +
// 60 x 0.5 = 70.
TEST(CleaningOverlay, ScrubbingRaisesTheWaterToAHundredAndFinishes) {
  CleaningWorld w(40);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 40));
  // The sponge takes the place of the system cursor for the length of the run, and both are put
  // back at its end.
  EXPECT_FALSE(w.h.tree().cursor().is_visible());
  EXPECT_TRUE(w.tool().sponge().is_visible());
  const double start_dirt = w.tool().dirt_amount();
  // Sweep the sponge over the glass, pressed, until it is clean.
  w.h.mouse_down(w.on_screen({0, 0}));
  bool halfway_checked = false;
  // A pass covers 13 rows of 11 points, 30 units apart. All three loops stop as soon as the finish
  // arrives, and the limit of 40 passes turns a run that never finishes into a failed test, not an
  // endless one.
  for (int pass = 0; pass < 40 && w.finished.empty(); ++pass) {
    for (int y = -140; y <= 220 && w.finished.empty(); y += 30) {
      for (int x = -150; x <= 150 && w.finished.empty(); x += 30) {
        w.h.mouse_move(w.on_screen({static_cast<double>(x), static_cast<double>(y)}), true);
        w.run_frames(2);
        const double share = 1.0 - w.tool().dirt_amount() / start_dirt;
        // Checked once and while the run is active, since finishing sets the value to 100 whatever
        // share is left.
        if (!halfway_checked && w.tool().is_cleaning_active() && share >= 0.5) {
          halfway_checked = true;
          EXPECT_NEAR(w.tool().current_water_value(), 40 + 60 * share, 1e-9);
        }
      }
    }
  }
  ASSERT_EQ(w.finished, std::vector<double>{100.0});
  EXPECT_TRUE(halfway_checked);
  EXPECT_EQ(w.progress.back(), 100.0);
  // Reported values do not go down and are whole numbers, so the screen's rounding stores them
  // unchanged.
  for (size_t i = 1; i < w.progress.size(); ++i) EXPECT_GE(w.progress[i], w.progress[i - 1]);
  for (double v : w.progress) {
    EXPECT_GE(v, 40.0);
    EXPECT_EQ(v, std::round(v));
  }
  EXPECT_TRUE(w.tool().spots().empty());
  EXPECT_FALSE(w.tool().is_cleaning_active());
  EXPECT_TRUE(w.h.tree().cursor().is_visible());
  EXPECT_FALSE(w.tool().sponge().is_visible());
}

// On the screen the dirt is a cached layer: at rest it is not drawn afresh, and every change of
// the dirt (grown by dirtier water, scrubbed by the sponge) shows in its picture.
TEST(CleaningOverlay, AsACachedLayerTheDirtRestsAndShowsEachChange) {
  CleaningWorld w(40);
  w.tool().set_cached_layer(true);
  const auto renders = [&] { return cached_layer_of(w.tool())->renders(); };
  w.h.draw();
  const uint64_t rested = renders();
  w.run_frames(5);
  w.h.draw();
  EXPECT_EQ(renders(), rested);
  // Water 5 is in bucket 11 and water 40 in bucket 7, so this call grows new spots.
  w.tool().sync_dirt(w.visuals.get_current_swim_polygon(), 5);
  EXPECT_LE(test::largest_layer_difference(w.h), test::LAYER_TOLERANCE);
  EXPECT_GT(renders(), rested);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 5));
  const double dirt = w.tool().dirt_amount();
  w.h.mouse_down(w.on_screen({0, 0}));
  // The sweep stops at the first loss of dirt; one change is enough for the comparison.
  for (int x = -150; x <= 150 && w.tool().dirt_amount() == dirt; x += 30) {
    w.h.mouse_move(w.on_screen({static_cast<double>(x), 40}), true);
    w.run_frames(2);
  }
  // Without this the comparison below could pass on a picture in which nothing had changed.
  ASSERT_LT(w.tool().dirt_amount(), dirt);
  EXPECT_LE(test::largest_layer_difference(w.h), test::LAYER_TOLERANCE);
}

// At 99.4 a single scrub ends the run even if other spots remain: a first report not below the
// start, then 100 and the finish.
TEST(CleaningOverlay, NearlyCleanWaterFinishesOnTheFirstScrub) {
  CleaningWorld w(99.4);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 99.4));
  const auto spot = w.tool().spots().front();
  w.tool().scrub_at(spot.position, 0.05);
  ASSERT_GE(w.progress.size(), 2u);
  EXPECT_GE(w.progress.front(), 99.4);
  EXPECT_EQ(w.progress.back(), 100.0);
  EXPECT_EQ(w.finished, std::vector<double>{100.0});
  CleaningWorld clean(99.5);
  // A start is refused for water that counts as clean and for an empty area.
  EXPECT_FALSE(clean.tool().start_cleaning(clean.visuals.get_current_swim_polygon(), 99.5));
  EXPECT_FALSE(clean.tool().start_cleaning({}, 40));
}

// A cancelled run ends on a value the screen stores as it is, never below the start, and the
// dirt kept is that of the stored value: a later refresh grows none.
TEST(CleaningOverlay, CancelKeepsTheReachedValueAndTheDirtDoesNotComeBack) {
  // The fractions matter: plain rounding would store 40.4 as 40 and 96.2 as 96, below the start,
  // and 91.6 as 92.
  for (double start : {40.4, 91.6, 96.2}) {
    SCOPED_TRACE(start);
    CleaningWorld w(start);
    w.slot()["water_state"] = start;
    ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), start));
    // Scrub a little at the first spot.
    const Vector2 at = w.tool().spots().front().position;
    w.h.mouse_down(w.on_screen(at));
    // Six frames take off a little dirt but must not finish the run, or there would be nothing to
    // cancel.
    w.run_frames(6);
    ASSERT_TRUE(w.tool().is_cleaning_active());
    const size_t spots = w.tool().spots().size();
    // A press outside the clean area cancels with the reason "outside".
    w.h.mouse_up(w.on_screen(at));
    // The point is given in screen coordinates, in the corner away from the jar. The button was
    // released first, so this is a new press and not a drag that left the area.
    w.h.mouse_down({20, 20});
    EXPECT_EQ(w.cancelled, std::vector<std::string>{"outside"});
    EXPECT_FALSE(w.tool().is_cleaning_active());
    const double stored = rec::get_real(w.slot(), "water_state");
    EXPECT_GE(stored, start);
    // The slot ends on the larger of the reached value and the start.
    EXPECT_EQ(stored, w.tool().current_water_value() > start ? w.tool().current_water_value() : start);
    // The screen refreshes after the cancel: the dirt stays as it was left.
    w.full_refresh();
    EXPECT_EQ(w.tool().spots().size(), spots);
  }
}

TEST(CleaningOverlay, StopWithTheDefaultsSendsNoSignal) {
  CleaningWorld w(50);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 50));
  w.tool().stop_cleaning();
  EXPECT_TRUE(w.cancelled.empty());
  EXPECT_TRUE(w.progress.empty());  // nothing scrubbed, nothing to report
  w.tool().stop_cleaning(true);
  EXPECT_TRUE(w.cancelled.empty());  // the run had already ended
  // Stopping early leaves the remaining dirt in place.
  EXPECT_FALSE(w.tool().spots().empty());
}

TEST(CleaningOverlay, TouchScrubsUnderTheFingerWithTheSpongeOffset) {
  CleaningWorld w(30);
  ASSERT_TRUE(w.tool().start_cleaning(w.visuals.get_current_swim_polygon(), 30));
  const auto spot = w.tool().spots().front();
  const Vector2 finger = w.on_screen(spot.position);
  w.h.touch_down(1, finger);
  w.run_frames(3);
  EXPECT_TRUE(w.tool().is_dragging());
  EXPECT_NEAR(w.tool().sponge().position().x, finger.x + 34, 0.01);
  EXPECT_NEAR(w.tool().sponge().position().y, finger.y - 42, 0.01);
  EXPECT_NEAR(w.tool().sponge().scale().x, 0.34 * 1.35, 1e-12);
  // Starts as true because a spot that is no longer in the list was scrubbed away completely.
  bool scrubbed = true;
  for (const auto& s : w.tool().spots()) {
    if (s.position == spot.position) scrubbed = s.alpha < spot.alpha;
  }
  EXPECT_TRUE(scrubbed);
  // The release has to use the same touch id as the press to end the drag.
  w.h.touch_up(1, finger);
  EXPECT_FALSE(w.tool().is_dragging());
}

}  // namespace
}  // namespace aq::views_test
