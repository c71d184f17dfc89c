/*
 * Steps fish by hand at sixty frames a second and checks three special modes: chasing food, the
 * event in which two fish meet, and the float of a dead fish. Tests of a single fish use a view
 * outside any tree, so process() is what moves it, while tests of the hearts open a jar in a
 * ViewsWorld, where run_frames drives fish and effects together. State carries over from frame to
 * frame within a test, so an expectation holds only after the frames counted before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/views/fish_view.hpp"
#include "aquarium/views/views_test_host.hpp"

namespace aq::views_test {
namespace {

constexpr double STEP = 1.0 / 60.0;

views::Polygon2 jar() { return AquariumSceneVisuals::swim_polygon_of("jar3l"); }

// The position goes in before setup, so that setup sees where the fish starts. The uid fixes the
// fish's habits, which makes a test with a fixed uid repeat exactly, and a hunger of 70 keeps the
// fish in the normal hunger mode.
std::unique_ptr<FishView> loose_view(const std::string& uid, Vector2 at = {0, 38}, int state = FishView::STATE_ADULT) {
  auto view = std::make_unique<FishView>();
  view->set_position(at);
  view->setup("assets/fish/test_fish/", state, jar(), {}, uid, 70, "female");
  return view;
}

// Feeds one fish a fixed food point for some seconds and gives its mean distance to the food
// over the last second, and the least y it reached.
struct FeedRun {
  double mean_distance = 0.0;
  double highest_y = 1e9;
};
// The food is offered again before each step, so the interest never runs down. Needs at least 60
// frames: the sum is always divided by 60, so a shorter run would give too small a mean. For 6.0 s
// it averages frames 300 to 359 of 360.
FeedRun feed(FishView& view, Vector2 food, double seconds) {
  FeedRun out;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    view.set_feed_targets({food});
    view.process(STEP);
    if (i >= frames - 60) out.mean_distance += views::distance(view.position(), food) / 60.0;
    out.highest_y = std::min(out.highest_y, view.position().y);
  }
  return out;
}

TEST(FishViewFeeding, EachRoleChasesTheFoodInItsOwnWay) {
  const Vector2 food{10, 40};
  std::map<int, std::vector<double>> distances;
  for (int id = 0; id < 48; ++id) {
    // The start is 100 units beside and 110 below the food, about 149 away, which the fish has to
    // cross in the five seconds before the measuring begins.
    auto view = loose_view("fish_feed_" + std::to_string(id), {-90, 150});
    const FeedRun run = feed(*view, food, 6.0);
    EXPECT_EQ(view->context_mode(), FishView::CONTEXT_FEED);
    distances[view->feed_role()].push_back(run.mean_distance);
  }
  // Stops here when a role is missing, since distances[0] would otherwise insert an empty list and
  // its mean would be 0/0.
  ASSERT_EQ(distances.size(), 4u) << "every role occurs among 48 ids";
  auto mean = [](const std::vector<double>& v) {
    double s = 0;
    for (double d : v) s += d;
    return s / static_cast<double>(v.size());
  };
  EXPECT_LT(mean(distances[0]), 22.0);  // right at the food
  EXPECT_LT(mean(distances[1]), 55.0);  // beside and under it
  EXPECT_LT(mean(distances[2]), 70.0);  // wider and lower, with hesitations
  EXPECT_LT(mean(distances[0]), mean(distances[2]));
  // A mean over the role could hide one lost fish, so each is also checked alone. A fish that
  // stayed at its start, 149 units off, would fail this.
  for (auto& [role, list] : distances) {
    for (double d : list) EXPECT_LT(d, 120.0) << "role " << role;
  }
}

TEST(FishViewFeeding, InterestOutlastsTheFoodByTheGraceThenTheFishRecovers) {
  auto view = loose_view("fish_grace");
  view->set_feed_targets({{0, 0}});
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_FEED);
  EXPECT_DOUBLE_EQ(view->feeding_interest(), FishView::FEEDING_INTEREST_DURATION);
  view->clear_feed_targets();
  // Clearing the food cuts the interest from the full duration down to the short grace; it does
  // not end the chase at once.
  EXPECT_DOUBLE_EQ(view->feeding_interest(), FishView::FEEDING_GRACE_DURATION);
  for (int i = 0; i < 32; ++i) view->process(STEP);  // 0.533 s
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_FEED);
  // Three more steps make 35, or 0.583 s, so the grace has to run out between 0.533 s and this
  // point.
  for (int i = 0; i < 3; ++i) view->process(STEP);
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_NORMAL);
  EXPECT_EQ(view->current_behavior(), FishView::BEHAVIOR_SLOW_GLIDE);
  // An empty list sets the interest but does not start the chase.
  auto idle = loose_view("fish_idle");
  idle->set_feed_targets({});
  EXPECT_EQ(idle->context_mode(), FishView::CONTEXT_NORMAL);
}

TEST(FishViewFeeding, FoodDuringAPairEventWaitsUntilItEnds) {
  auto view = loose_view("fish_pair_food");
  view->play_pair_event({0, 38}, 1.0, 19.0, 0.5);
  view->set_feed_targets({{50, 50}});
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_PAIR_EVENT);
  for (int i = 0; i < 30; ++i) {
    view->set_feed_targets({{50, 50}});
    view->process(STEP);
  }
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_PAIR_EVENT);
  // Food is still offered each frame, yet must not break into the event. The bound of 60 frames
  // turns an event that never ends into a failed check instead of an endless loop.
  for (int i = 0; i < 60 && view->is_pair_event_running(); ++i) {
    view->set_feed_targets({{50, 50}});
    view->process(STEP);
  }
  EXPECT_FALSE(view->is_pair_event_running());
  view->set_feed_targets({{50, 50}});
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_FEED);
}

TEST(FishViewPairEvent, ClampsItsArgumentsAndEndsWithoutTheHoldWhenTooFar) {
  auto view = loose_view("fish_clamp", {-100, 150});
  // The target is about 320 units away, out of reach in 7 steps (0.117 s), so the event has to end
  // by its time limit and the fish returns to normal swimming without a hold.
  view->play_pair_event({100, -100}, 0.01, 0.1, 0.0);
  EXPECT_TRUE(view->is_pair_event_running());
  for (int i = 0; i < 7; ++i) view->process(STEP);  // just over 0.1 s
  EXPECT_FALSE(view->is_pair_event_running());
  EXPECT_FALSE(view->pair_has_reached_target());
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_NORMAL);
}

// A jar with a male and a female of one species, apart; their ids.
std::pair<std::string, std::string> open_pair(ViewsWorld& w) {
  Record fields = Record::object();
  fields["fish"] = Record::array({w.make_fish("kotfish", "male", "kot_green", 3.0, {0.3, 0.5}),
                                  w.make_fish("kotfish", "female", "kot_green", 3.0, {0.7, 0.5})});
  w.open("jar3l", fields);
  // Callers unpack the ids by position: the male is first, as in the array above.
  return {rec::get_string(w.slot()["fish"][0], "fish_uid"), rec::get_string(w.slot()["fish"][1], "fish_uid")};
}

// The renderer's pair event: meeting points 36 units apart, the hold, the pulse and the hearts.
TEST(FishViewPairEvent, PairMeetsHoldsAndHeartsComeInTheirWaves) {
  ViewsWorld w;
  const auto [male, female] = open_pair(w);
  FishView* m = w.visuals.fish_view(male);
  FishView* f = w.visuals.fish_view(female);
  ASSERT_TRUE(m != nullptr && f != nullptr);
  // Taken before the event starts, because the fish leave these places as soon as they swim to
  // meet.
  const Vector2 mid = (m->position() + f->position()) * 0.5;
  double closest = 1e9;
  w.visuals.play_pair_breed_event(male, female);
  auto hearts = [&] {
    int n = 0;
    // A heart queued for deletion can still be among the children, so it is left out of the count.
    for (const auto& c : w.nodes.effects->children()) n += c->is_queued_for_deletion() ? 0 : 1;
    return n;
  };
  struct Mark {
    double at;
    int hearts;
  };
  // Waves at 0.52, 1.18, 1.86 and 2.54 s of 2, 2, 2 and 1 hearts; each heart lives 2.14 s.
  double t = 0.0;
  // At 2.58 s all waves are out, 2 + 2 + 2 + 1 = 7. The first two hearts end at 0.52 + 2.14 = 2.66
  // s, which leaves 5 at 2.70 s.
  for (const Mark& mark : {Mark{0.50, 0}, Mark{0.55, 2}, Mark{1.15, 2}, Mark{1.22, 4}, Mark{1.90, 6},
                           Mark{2.58, 7}, Mark{2.70, 5}}) {
    // Runs only the frames since the previous mark, rounded to the nearest: from 1.15 to 1.22 s is
    // 4.2, so 4 frames.
    for (int i = std::lround((mark.at - t) * 60); i > 0; --i) {
      w.run_frames(1);
      closest = std::min(closest, views::distance(m->position(), f->position()));
    }
    t = mark.at;
    EXPECT_EQ(hearts(), mark.hearts) << "at " << mark.at;
  }
  bool held = false;
  // These 2.4 s lead to 5.10 s, past the end of the last heart at 2.54 + 2.14 = 4.68 s. The hold
  // is noted as it happens, and both fish must be in it in the same frame.
  for (int i = 0; i < 144; ++i) {
    w.run_frames(1);
    closest = std::min(closest, views::distance(m->position(), f->position()));
    held = held || (m->pair_has_reached_target() && f->pair_has_reached_target());
  }
  EXPECT_EQ(hearts(), 0);
  EXPECT_TRUE(held);
  // By now the two met 36 units apart, held for 2.0 s and swam off.
  EXPECT_FALSE(m->is_pair_event_running());
  EXPECT_FALSE(f->is_pair_event_running());
  // They came together about 36 units apart around their midpoint.
  EXPECT_LT(closest, 36.0 + 2 * FishView::PAIR_HOLD_DISTANCE);
  EXPECT_LT(views::distance((m->position() + f->position()) * 0.5, mid), 80.0);
}

TEST(FishViewPairEvent, HoldAndPulseAtTheMeetingPoint) {
  auto view = loose_view("fish_hold", {0, 38});
  view->play_pair_event({18, 38}, 5.0, 19.0, 2.0);
  int frames = 0;
  while (!view->pair_has_reached_target() && frames < 300) {
    view->process(STEP);
    ++frames;
  }
  ASSERT_TRUE(view->pair_has_reached_target());
  const Vector2 held = view->position();
  double widest = 0.0;
  // 100 steps are 1.67 s, still inside the 2.0 s hold. The 30 steps after the checks bring it to
  // 2.17 s, past its end.
  for (int i = 0; i < 100; ++i) {
    view->process(STEP);
    widest = std::max(widest, std::abs(view->pair_pulse_scale() - 1.0));
  }
  EXPECT_NEAR(widest, FishView::PAIR_PULSE_AMOUNT, 0.01);
  EXPECT_NEAR(views::distance(view->position(), held), 0.0, 3.0);  // only the glide's remaining velocity
  for (int i = 0; i < 30; ++i) view->process(STEP);
  EXPECT_FALSE(view->is_pair_event_running());  // the 2.0 s hold is complete
  EXPECT_DOUBLE_EQ(view->visual_root().rotation(), 0.0);
}

TEST(FishViewPairEvent, ShortEventSchedulesHeartsOnItsLongerFloor) {
  ViewsWorld w;
  const auto [male, female] = open_pair(w);
  w.visuals.play_pair_breed_event(male, female, 1.0);
  // No heart has ended by the last count, so a plain child count is enough here.
  auto hearts = [&] { return static_cast<int>(w.nodes.effects->child_count()); };
  // Waves at 0.324, 0.684, 1.044 and 1.404 s.
  w.run_frames(18);  // 0.30 s
  EXPECT_EQ(hearts(), 0);
  w.run_frames(3);  // 0.35 s
  EXPECT_EQ(hearts(), 2);
  w.run_frames(24);  // 0.75 s
  EXPECT_EQ(hearts(), 4);
  // Two waves fall into this stretch, at 1.044 and 1.404 s, so the count goes from 4 to 4 + 2 + 1
  // = 7.
  w.run_frames(42);  // 1.45 s
  EXPECT_EQ(hearts(), 7);
  // A missing fish: nothing happens.
  w.visuals.play_pair_breed_event(male, "fish_nobody");
  // One second is long enough for a wrongly started event to add its first hearts. Old hearts may
  // end meanwhile, so the count may fall but must not rise.
  w.run_frames(60);
  EXPECT_LE(hearts(), 7);
}

// ---- the dead float ----

TEST(FishViewDeadFloat, DeadFishRisesToTheSurfaceFacesLeftAndIgnoresFood) {
  auto view = loose_view("fish_dead", {60, 150}, FishView::STATE_DEAD);
  const Vector2 surface = view->dead_surface_point();
  // x kept, first try 5 % below the top of the box inside the jar.
  EXPECT_NEAR(surface.x, 60.0, 1e-9);
  // The box reaches from y = -124 down to 200, so the point is at -124 + 16.2 = -107.8.
  EXPECT_NEAR(surface.y, -124 + 0.05 * 324, 1e-9);
  EXPECT_EQ(view->current_behavior(), FishView::BEHAVIOR_PAUSE);
  // The float is a pause too long to run out, so no new behaviour is picked.
  EXPECT_GT(view->behavior_time_left(), 1000.0);
  view->set_feed_targets({{0, 0}});
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_NORMAL);
  for (int i = 0; i < 60 * 40; ++i) view->process(STEP);
  EXPECT_LT(views::distance(view->position(), surface), 2.0);
  EXPECT_GT(view->visual_root().scale().x, 0.0);
  // The sway is on the visual root, not on the view, so the position can settle at the surface
  // while the picture still rocks by up to 2 degrees.
  EXPECT_LE(std::abs(view->visual_root().rotation()), 2.0 * 3.14159265 / 180.0 + 1e-9);
  EXPECT_LE(std::abs(view->visual_root().position().x), 1.1 + 1e-9);
  EXPECT_LE(std::abs(view->visual_root().position().y), 0.75 + 1e-9);
  // Still there a minute later: the float does not end.
  for (int i = 0; i < 60 * 60; ++i) view->process(STEP);
  EXPECT_LT(views::distance(view->position(), surface), 2.0);
}

TEST(FishViewDeadFloat, DyingDuringAPairEventDropsItAndALivingStageRecovers) {
  auto view = loose_view("fish_dies");
  view->play_pair_event({30, 38});
  view->sync_runtime_data("assets/fish/test_fish/", FishView::STATE_DEAD, jar(), {}, 70, 1.0, "female");
  EXPECT_FALSE(view->is_pair_event_running());
  EXPECT_EQ(view->context_mode(), FishView::CONTEXT_NORMAL);
  EXPECT_GT(view->behavior_time_left(), 1000.0);
  EXPECT_EQ(view->underlay().modulate(), (Color{0.65, 0.65, 0.65, 1}));
  view->sync_runtime_data("assets/fish/test_fish/", FishView::STATE_WEAK, jar(), {}, 70, 1.0, "female");
  EXPECT_EQ(view->current_behavior(), FishView::BEHAVIOR_SLOW_GLIDE);
  // The pause of over 1000 s must not survive the change of state, or the living fish would hang
  // still.
  EXPECT_LT(view->behavior_time_left(), 2.2);
}

}  // namespace
}  // namespace aq::views_test
