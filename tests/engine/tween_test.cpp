#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/easing.hpp"
#include "engine/core/node2d.hpp"
#include "engine/headless/headless.hpp"

namespace aq {
namespace {

struct TweenScene : ::testing::Test {
  Headless h;
  Node2D* fish = nullptr;

  void SetUp() override {
    auto screen = std::make_unique<Node>("Screen");
    fish = &screen->add<Node2D>("Fish");
    h.tree().set_scene(std::move(screen), "test");
  }
};

TEST_F(TweenScene, sine_in_out_ends_exactly_on_its_value_at_its_time) {
  auto tween = h.tree().create_tween(*fish);
  tween->tween_property(*fish, TweenProperty::Position, Vector2{300, -60}, 0.5, Ease::SineInOut);
  h.step(15);  // halfway: sine in-out is at one half
  EXPECT_NEAR(fish->position().x, 150.0, 1e-6);
  h.step(14);
  EXPECT_LT(fish->position().x, 300.0);
  EXPECT_TRUE(tween->is_running());
  h.step(1);  // 30 steps of 1/60 s = 0.5 s
  EXPECT_EQ(fish->position(), (Vector2{300, -60}));
  EXPECT_FALSE(tween->is_running());
}

TEST(Easing, curves_start_at_zero_end_at_one_and_back_curves_overshoot) {
  for (Ease e : {Ease::Linear, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::CubicOut, Ease::BackIn, Ease::BackOut}) {
    EXPECT_NEAR(apply_ease(e, 0.0), 0.0, 1e-12);
    EXPECT_EQ(apply_ease(e, 1.0), 1.0);
  }
  EXPECT_NEAR(apply_ease(Ease::SineIn, 0.5), 1.0 - std::cos(std::numbers::pi / 4), 1e-12);
  EXPECT_NEAR(apply_ease(Ease::CubicOut, 0.5), 0.875, 1e-12);
  EXPECT_LT(apply_ease(Ease::BackIn, 0.2), 0.0);
  EXPECT_GT(apply_ease(Ease::BackOut, 0.8), 1.0);
}

// Each curve against its textbook formula at points where curves differ from one another.
TEST(Easing, curves_match_their_standard_formulas) {
  const double pi = std::numbers::pi;
  const double c1 = 1.70158;
  const double c3 = c1 + 1.0;
  struct Case {
    Ease ease;
    double t;
    double expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3, 0.3},
      {Ease::SineIn, 0.3, 1.0 - std::cos(0.3 * pi / 2.0)},
      {Ease::SineOut, 0.3, std::sin(0.3 * pi / 2.0)},
      {Ease::SineInOut, 0.25, -(std::cos(0.25 * pi) - 1.0) / 2.0},
      {Ease::SineInOut, 0.8, -(std::cos(0.8 * pi) - 1.0) / 2.0},
      {Ease::CubicOut, 0.3, 1.0 - std::pow(0.7, 3.0)},
      {Ease::BackIn, 0.3, c3 * std::pow(0.3, 3.0) - c1 * 0.3 * 0.3},
      {Ease::BackIn, 0.9, c3 * std::pow(0.9, 3.0) - c1 * 0.9 * 0.9},
      {Ease::BackOut, 0.3, 1.0 + c3 * std::pow(-0.7, 3.0) + c1 * 0.7 * 0.7},
      {Ease::BackOut, 0.7, 1.0 + c3 * std::pow(-0.3, 3.0) + c1 * 0.3 * 0.3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(apply_ease(c.ease, c.t), c.expected, 1e-12) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST_F(TweenScene, a_killed_tween_stops_writing_and_its_replacement_takes_over) {
  auto first = h.tree().create_tween(*fish);
  first->tween_property(*fish, TweenProperty::Position, Vector2{600, 0}, 1.0);
  h.step(6);
  const double reached = fish->position().x;
  EXPECT_NEAR(reached, 60.0, 1e-9);
  first->kill();
  auto second = h.tree().create_tween(*fish);
  second->tween_property(*fish, TweenProperty::Position, Vector2{reached, 300}, 0.5);
  h.step(30);
  EXPECT_EQ(fish->position(), (Vector2{reached, 300}));
  EXPECT_FALSE(first->is_running());
  EXPECT_FALSE(second->is_running());
}

TEST_F(TweenScene, an_endless_loop_of_property_steps_repeats_from_the_start_of_the_sequence) {
  auto tween = h.tree().create_tween(*fish);
  tween->tween_property_from(*fish, TweenProperty::Rotation, 0.0, 1.0, 0.25);
  tween->tween_property(*fish, TweenProperty::Rotation, 0.0, 0.25);
  tween->set_loops(0);
  int finished = 0;
  tween->finished.connect([&] { ++finished; });
  h.step(30 * 5 + 15);  // five full rounds, then the top of the next one
  EXPECT_NEAR(fish->rotation(), 1.0, 1e-9);
  h.step(15);
  EXPECT_NEAR(fish->rotation(), 0.0, 1e-9);
  EXPECT_TRUE(tween->is_running());
  EXPECT_EQ(finished, 0);
}

TEST_F(TweenScene, the_finished_callback_does_not_run_when_the_node_was_freed_first) {
  int finished = 0;
  auto tween = h.tree().create_tween(*fish);
  tween->tween_property(*fish, TweenProperty::Alpha, 0.0, 0.2);
  tween->finished.connect([&] { ++finished; });
  h.step(3);
  fish->queue_free();
  h.step(30);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(tween->is_running());
}

TEST_F(TweenScene, the_finished_signal_fires_once_at_the_end) {
  int finished = 0;
  auto tween = h.tree().create_tween(*fish);
  tween->tween_property(*fish, TweenProperty::Rotation, 1.0, 0.1);
  tween->finished.connect([&] { ++finished; });
  h.step(20);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenScene, a_parallel_group_ends_with_its_longest_track_before_the_next_step) {
  double pushed = -1.0;
  bool after = false;
  auto tween = h.tree().create_tween(*fish);
  tween->tween_property(*fish, TweenProperty::Scale, Vector2{2, 2}, 0.25);
  tween->parallel().tween_method([&](double v) { pushed = v; }, 0.0, 10.0, 0.5);
  tween->tween_callback([&] { after = true; });
  h.step(15);
  EXPECT_EQ(fish->scale(), (Vector2{2, 2}));
  EXPECT_NEAR(pushed, 5.0, 1e-9);
  EXPECT_FALSE(after);
  h.step(14);
  EXPECT_FALSE(after);
  h.step(1);
  EXPECT_DOUBLE_EQ(pushed, 10.0);
  EXPECT_TRUE(after);
}

TEST_F(TweenScene, sequences_intervals_loops_and_kill) {
  int calls = 0;
  auto tween = h.tree().create_tween(*fish);
  tween->tween_interval(0.1).tween_callback([&] { ++calls; }).set_loops(0);
  h.step(6);
  EXPECT_EQ(calls, 1);
  h.step(12);
  EXPECT_EQ(calls, 3);
  tween->kill();
  h.step(30);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(tween->is_running());
}

}  // namespace
}  // namespace aq
