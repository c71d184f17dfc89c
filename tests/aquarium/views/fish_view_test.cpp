/*
 * Checks how a FishView takes its habits from its id, swims by its hunger within its area, and
 * picks the pictures of its two layers. Most tests step a view outside any tree by hand, so
 * process() with a fixed step is the only clock; the display-rate and picture tests use a
 * ViewsWorld and its tree. An id fixes the whole random course of a fish, so properties of
 * swimming are checked over many ids. Position has to be set before setup, which moves a fish that
 * starts outside its area back inside.
 */
#include "aquarium/views/fish_view.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

#include "aquarium/views/fish_seed.hpp"
#include "aquarium/views/views_test_host.hpp"
#include "base/paths.hpp"
#include "engine/draw/texture.hpp"
#include "engine/tree/scene_tree.hpp"
#include "rules/aquarium/aquarium_catalog.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq::views_test {
namespace {

constexpr double STEP = 1.0 / 60.0;

views::Polygon2 jar() { return AquariumSceneVisuals::swim_polygon_of("jar3l"); }
views::Polygon2 cup() { return AquariumSceneVisuals::swim_polygon_of("cup"); }

// A fish view outside any tree, stepped by hand at the fixed step.
std::unique_ptr<FishView> loose_view(const std::string& uid, double hunger, const views::Polygon2& polygon,
                                     Vector2 at = {0, 38}, int state = FishView::STATE_ADULT) {
  auto view = std::make_unique<FishView>();
  view->set_position(at);
  view->setup("assets/fish/test_fish/", state, polygon, {1, 0.5, 0.2, 1}, uid, hunger, "male");
  return view;
}

void run(FishView& view, double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose a
  // step; 2.0 s is 120 steps.
  for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) view.process(STEP);
}

// How far a point lies outside the polygon (0 inside): the distance to its nearest edge.
double distance_outside(const views::Polygon2& polygon, Vector2 p) {
  if (views::inside(polygon, p)) return 0.0;
  double best = 1e9;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    // The modulo closes the outline: the last edge runs from the last point back to the first.
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    const Vector2 ab = b - a;
    // Projects p onto the edge, as a share t of its length, and clamps so that beyond an end the
    // corner counts. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, cut to 1, so the
    // nearest point is (10, 0) and the distance 5. Two equal neighbouring points would make this
    // 0/0.
    const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
    best = std::min(best, views::distance(p, a + ab * t));
  }
  return best;
}

TEST(FishViewSeed, AbsoluteHashIsDefinedForTheLowestValue) {
  EXPECT_EQ(views::text_hash32(""), static_cast<int32_t>(0x811C9DC5u));
  EXPECT_EQ(views::abs_hash(""), static_cast<uint64_t>(-static_cast<int64_t>(static_cast<int32_t>(0x811C9DC5u))));
  // Whatever text hashes to the lowest 32-bit value, the widened absolute value is 2^31.
  const int64_t lowest = INT32_MIN;
  // The minus has to come after the widening to 64 bits: 2147483648 is one more than an int32_t
  // can hold, so negating in 32 bits would overflow.
  EXPECT_EQ(static_cast<uint64_t>(-lowest), 2147483648ull);
  for (const char* id : {"fish_1", "fish_1798675200_42", "rare_rare_guest_uncle_bulb"}) {
    EXPECT_EQ(views::abs_hash(id), views::abs_hash(id));
    // The bound is inclusive, because the lowest value itself maps to exactly 2^31.
    EXPECT_LE(views::abs_hash(id), 2147483648ull);
  }
}

TEST(FishViewSetup, SameIdGivesTheSameHabits) {
  for (const char* uid : {"fish_a", "fish_b", "fish_1798675200_77"}) {
    auto a = loose_view(uid, 60, jar());
    auto b = loose_view(uid, 60, jar());
    EXPECT_EQ(a->hover_phase(), b->hover_phase());
    EXPECT_EQ(a->feed_role(), b->feed_role());
    EXPECT_EQ(a->feed_retarget_timer(), b->feed_retarget_timer());
    EXPECT_EQ(a->current_behavior(), b->current_behavior());
    EXPECT_EQ(a->behavior_time_left(), b->behavior_time_left());
    EXPECT_EQ(a->move_speed(), b->move_speed());
    // Twenty seconds take in choices made after setup too. Both views do the same arithmetic in
    // the same order, so the positions are compared exactly, without a tolerance.
    run(*a, 20);
    run(*b, 20);
    EXPECT_EQ(a->position(), b->position());
  }
  auto a = loose_view("fish_a", 60, jar());
  auto other = loose_view("fish_b", 60, jar());
  EXPECT_NE(a->hover_phase(), other->hover_phase());
}

TEST(FishViewSetup, HungerModesByTheirBandEdges) {
  struct Case {
    double hunger;
    int mode;
  };
  // The edges 12 and 35 belong to the band below them, while 105 already counts as overfed. Values
  // beyond the ends, such as -5 and 200, fall into the outer bands.
  for (const Case& c : {Case{-5, FishView::HUNGER_MODE_EXHAUSTED}, Case{12, FishView::HUNGER_MODE_EXHAUSTED},
                        Case{12.01, FishView::HUNGER_MODE_HUNGRY}, Case{35, FishView::HUNGER_MODE_HUNGRY},
                        Case{35.01, FishView::HUNGER_MODE_NORMAL}, Case{104.99, FishView::HUNGER_MODE_NORMAL},
                        Case{105, FishView::HUNGER_MODE_OVERFED}, Case{200, FishView::HUNGER_MODE_OVERFED}}) {
    EXPECT_EQ(loose_view("f", c.hunger, jar())->hunger_mode(), c.mode) << c.hunger;
  }
}

TEST(FishViewSetup, HungerModesPickOnlyTheirBehaviours) {
  struct Case {
    double hunger;
    std::set<int> allowed;
  };
  const Case cases[] = {
      {5, {FishView::BEHAVIOR_PAUSE, FishView::BEHAVIOR_SLOW_GLIDE}},
      {20,
       {FishView::BEHAVIOR_DART, FishView::BEHAVIOR_ASCEND, FishView::BEHAVIOR_DESCEND, FishView::BEHAVIOR_MEANDER,
        FishView::BEHAVIOR_SLOW_GLIDE}},  // a slow glide only as the recovery
      {108, {FishView::BEHAVIOR_PAUSE, FishView::BEHAVIOR_SLOW_GLIDE}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int id = 0; id < 20; ++id) {
      auto view = loose_view("fish_" + std::to_string(id), c.hunger, jar());
      // Thirty seconds for each of 20 ids gives many choices of behaviour. The check below asks
      // only that nothing outside the allowed set came up, not that each allowed one did.
      for (int i = 0; i < 60 * 30; ++i) {
        view->process(STEP);
        seen.insert(view->current_behavior());
      }
    }
    for (int b : seen) EXPECT_TRUE(c.allowed.count(b) != 0) << "hunger " << c.hunger << " behaviour " << b;
  }
  // In the normal mode all ten behaviours come up.
  std::set<int> normal;
  // The set is shared by all ten fish, so together they have to show the ten behaviours within a
  // minute each; no single fish has to.
  for (int id = 0; id < 10; ++id) {
    auto view = loose_view("fish_" + std::to_string(id), 70, jar());
    for (int i = 0; i < 60 * 60; ++i) {
      view->process(STEP);
      normal.insert(view->current_behavior());
    }
  }
  EXPECT_EQ(normal.size(), 10u);
}

// A property over many ids, hunger modes and both aquarium types: over simulated minutes a
// fish never strays more than a few units outside its swim area and is inside nearly always.
TEST(FishViewSwimming, StaysInsideTheSwimAreaOverMinutesForManyIds) {
  for (const auto& polygon : {jar(), cup()}) {
    // One value for each hunger mode: exhausted, hungry, normal and overfed.
    for (double hunger : {5.0, 25.0, 70.0, 108.0}) {
      for (int id = 0; id < 12; ++id) {
        // Mixing the hunger into the number gives each mode its own ids: id 1 is fish_7924 at
        // hunger 5 and fish_7944 at 25. The jar and the cup get the same ids.
        const std::string uid = "fish_" + std::to_string(id * 7919 + static_cast<int>(hunger));
        auto view = loose_view(uid, hunger, polygon, {0, 0});
        double worst = 0.0;
        int outside = 0;
        const int frames = 60 * 180;
        for (int i = 0; i < frames; ++i) {
          view->process(STEP);
          const double out = distance_outside(polygon, view->position());
          // Two limits work together: worst catches a single far stray, and outside catches a fish
          // that lingers just over the edge.
          worst = std::max(worst, out);
          outside += out > 0.0 ? 1 : 0;
        }
        EXPECT_LT(worst, 12.0) << uid << " hunger " << hunger;
        // frames / 50 is 216 of the 10800 frames, or 2 % of the three minutes.
        EXPECT_LT(outside, frames / 50) << uid << " hunger " << hunger;
      }
    }
  }
}

TEST(FishViewSwimming, StartOutsideJumpsInsideAndAnOutsideSyncSteersBack) {
  auto view = loose_view("fish_x", 70, jar(), {500, 500});
  // After setup the position itself must be inside. After the sync below only the target is
  // checked, since the fish then has to swim back.
  EXPECT_TRUE(views::inside(jar(), view->position()));
  // A sync with a smaller swim area that leaves the fish outside aims it at the area's middle.
  auto wide = loose_view("fish_y", 70, jar(), {0, -110});
  wide->sync_runtime_data("assets/fish/test_fish/", FishView::STATE_ADULT, cup(), {}, 70, 1.0, "male");
  EXPECT_EQ(wide->target_point(), views::polygon_center(cup()));
}

TEST(FishViewSwimming, BobAndFacingFollowThePerFrameMovement) {
  auto view = loose_view("fish_face", 70, jar());
  view->process(STEP);
  // The bob moves the visual root and not the view, so it does not disturb the swimming. The phase
  // is read after the step because that is the value the offset was computed from.
  EXPECT_NEAR(view->visual_root().position().y, std::sin(view->hover_phase()) * 1.8, 1e-12);
  // Drive the fish to the right: it faces right (VisualRoot mirrored).
  view->play_pair_event({120, 38}, 5.0, 60.0, 0.1);
  for (int i = 0; i < 30; ++i) view->process(STEP);
  EXPECT_TRUE(view->facing_right());
  // The pictures face left, so a negative x scale is what turns the fish to the right.
  EXPECT_LT(view->visual_root().scale().x, 0.0);
  // Straight up: the facing is kept.
  auto rising = loose_view("fish_face", 70, jar(), {0, 100});
  // Start and target share x = 0, so the fish has no reason to turn while it rises.
  rising->play_pair_event({0, -100}, 5.0, 40.0, 0.1);
  const bool facing = rising->facing_right();
  for (int i = 0; i < 60; ++i) rising->process(STEP);
  EXPECT_EQ(rising->facing_right(), facing);
}

TEST(FishViewSwimming, PauseFreezesEverything) {
  auto view = loose_view("fish_p", 70, jar());
  // Lets the fish get going first, so that the pause is tried on a fish in the middle of a
  // behaviour.
  run(*view, 2.0);
  view->set_platform_visual_paused(true);
  const Vector2 at = view->position();
  const Vector2 velocity = view->velocity();
  const double left = view->behavior_time_left();
  const double phase = view->hover_phase();
  // Steps taken while paused must leave position, velocity, behaviour time and phase exactly as
  // they were.
  run(*view, 3.0);
  EXPECT_EQ(view->position(), at);
  EXPECT_EQ(view->velocity(), velocity);
  EXPECT_EQ(view->behavior_time_left(), left);
  EXPECT_EQ(view->hover_phase(), phase);
  view->set_platform_visual_paused(false);
  view->process(STEP);
  EXPECT_NE(view->hover_phase(), phase);
}

TEST(FishViewSwimming, SyncOfOnlyTheHungerKeepsTheRunningBehaviour) {
  auto view = loose_view("fish_h", 70, jar());
  view->process(STEP);
  const int behaviour = view->current_behavior();
  const double left = view->behavior_time_left();
  // Everything but the hunger repeats what loose_view passed, so only the mode may change. It goes
  // to exhausted at once, while the running behaviour plays out its remaining time.
  view->sync_runtime_data("assets/fish/test_fish/", FishView::STATE_ADULT, jar(), {1, 0.5, 0.2, 1}, 5, 1.0, "male");
  EXPECT_EQ(view->hunger_mode(), FishView::HUNGER_MODE_EXHAUSTED);
  EXPECT_EQ(view->current_behavior(), behaviour);
  EXPECT_EQ(view->behavior_time_left(), left);
}

// Notes where a fish is after a given number of steps, even when one frame runs several. It holds
// a reference, so the fish has to live as long as the probe steps.
struct StepProbe : Node {
  StepProbe(const FishView& fish, int steps) : Node("Probe"), fish(fish), left(steps) {}
  void process(double) override {
    // True exactly once: later steps take left below zero and do not touch the noted position.
    if (--left == 0) {
      at = fish.position();
      noted = true;
    }
  }
  const FishView& fish;
  int left;
  bool noted = false;
  Vector2 at;
};

// The per-frame steps run on the engine's fixed step, so any display rate swims alike.
TEST(FishViewSwimming, SwimsTheSameAtEveryDisplayRate) {
  std::vector<Vector2> finals;
  for (double hz : {60.0, 144.0, 30.0}) {
    ViewsWorld w;
    auto& view = w.nodes.fish->add<FishView>("Fish");
    view.set_position({0, 38});
    view.setup("assets/fish/test_fish/", FishView::STATE_ADULT, jar(), {}, "fish_rate", 70, "male");
    // A probe processed after the fish notes where it is after its 600th step.
    auto& probe = w.nodes.fish->add<StepProbe>(view, 600);
    w.h.tree().set_frame_clock(&w.h.frame_clock());
    while (!probe.noted) {
      // The clock is moved by hand, so no real time passes. With steps of 1/60 s, a frame at 30 Hz
      // holds two steps and some frames at 144 Hz hold none, yet the 600th step always falls 10 s
      // into the swim.
      w.h.frame_clock().advance(1.0 / hz);
      w.h.tree().frame();
    }
    finals.push_back(probe.at);
  }
  // Exact equality is right here: the same steps in the same order must give the same bits.
  EXPECT_EQ(finals[0], finals[1]);
  EXPECT_EQ(finals[0], finals[2]);
}

// ---- pictures ----

TEST(FishViewPictures, LayersComeFromTheFolderWithTheirFallbackChain) {
  ViewsWorld w;
  struct Case {
    std::string dir;
    int state;
    std::string sex;
    bool top;
    bool underlay;
  };
  const Case cases[] = {
      {"assets/fish/fish_02_spoon_tail/", FishView::STATE_FRY, "female", true, true},
      {"assets/fish/fish_05_bubble_loach", FishView::STATE_DEAD, "male", true, true},  // slash added
      // Only "adult.png" there: a fry falls back to it, without a colour layer.
      {"assets/rare_fish/rare_guest_uncle_bulb/", FishView::STATE_FRY, "male", true, false},
      {"assets/fish/nowhere/", FishView::STATE_ADULT, "male", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    auto& view = w.nodes.fish->add<FishView>("Fish");
    view.setup(c.dir, c.state, jar(), {0.2, 0.4, 0.9, 0.5}, "fish_pic", 70, c.sex);
    // A folder without pictures leaves both textures null, and setup still completes and sets the
    // layer colours.
    EXPECT_EQ(view.top().texture() != nullptr, c.top);
    EXPECT_EQ(view.underlay().texture() != nullptr, c.underlay);
    if (c.state == FishView::STATE_DEAD) {
      // A dead fish gets fixed greys on both layers, and the tint passed to setup is ignored.
      EXPECT_EQ(view.underlay().modulate(), (Color{0.65, 0.65, 0.65, 1}));
      EXPECT_EQ(view.top().modulate(), (Color{0.82, 0.82, 0.82, 1}));
    } else {
      // The tint goes to the underlay only, and its alpha of 0.5 is replaced by 1.0, so the colour
      // layer stays opaque.
      EXPECT_EQ(view.underlay().modulate(), (Color{0.2, 0.4, 0.9, 1.0}));
      EXPECT_EQ(view.top().modulate(), Color{});
    }
  }
}


TEST(FishViewPictures, EverySpeciesSexStageAndColourHasItsTwoLayers) {
  ViewsWorld w;
  const auto colours = FishColorCatalog::get_all_color_ids();
  // Five species, two sexes and four stages make 40 fish, so going round the 34 colours uses each
  // at least once and the first six twice. The assertion also keeps the modulo below from dividing
  // by zero.
  ASSERT_EQ(colours.size(), 34u);
  size_t colour = 0;
  for (const std::string& species : {std::string("kotfish"), std::string("fish_02_spoon_tail"),
                                     std::string("fish_03_mosquito_tail"), std::string("fish_04_puddle_pancake"),
                                     std::string("fish_05_bubble_loach")}) {
    const std::string folder = rec::get_string(FishFactory::get_species(species), "asset_dir");
    for (const char* sex : {"male", "female"}) {
      for (int state : {FishView::STATE_FRY, FishView::STATE_ADULT, FishView::STATE_WEAK, FishView::STATE_DEAD}) {
        SCOPED_TRACE(species + " " + sex + " " + std::to_string(state));
        const std::string colour_id = colours[colour++ % colours.size()];
        const Color tint = FishColorCatalog::get_tint(colour_id);
        auto& view = w.nodes.fish->add<FishView>("Fish");
        view.setup(folder, state, AquariumSceneVisuals::swim_polygon_of("jar3l"), tint, "fish_" + colour_id, 70, sex);
        EXPECT_NE(view.top().texture(), nullptr);
        EXPECT_NE(view.underlay().texture(), nullptr);
        // Dead fish are left out because their underlay takes the fixed grey instead of the tint.
        if (state != FishView::STATE_DEAD) {
          EXPECT_EQ(view.underlay().modulate(), (Color{tint.r, tint.g, tint.b, 1.0}));
        }
      }
    }
  }
}

}  // namespace
}  // namespace aq::views_test
