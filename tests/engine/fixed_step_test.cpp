#include <algorithm>

#include <gtest/gtest.h>

#include "engine/headless/headless.hpp"

namespace aq {
namespace {

// Notes the time step of every processing call, also where the test can read it after the node is gone.
class StepRecorder : public Node {
public:
  using Node::Node;
  std::vector<double> steps;
  int* calls_seen_outside = nullptr;
  void process(double dt) override {
    steps.push_back(dt);
    if (calls_seen_outside != nullptr) ++*calls_seen_outside;
  }
};

// A screen with a recorder, after one displayed frame so that the clock has a start.
struct FrameLoop : ::testing::Test {
  Headless h;
  StepRecorder* recorder = nullptr;
  void SetUp() override {
    auto screen = std::make_unique<Node>("Screen");
    recorder = &screen->add<StepRecorder>("Recorder");
    h.tree().set_scene(std::move(screen), "test");
    h.tree().frame();
    recorder->steps.clear();
  }
  // Shows `frames` frames at the display rate and answers how many steps ran in each.
  std::vector<size_t> show_frames(double rate_hz, int frames) {
    std::vector<size_t> per_frame;
    for (int i = 0; i < frames; ++i) {
      const size_t before = recorder->steps.size();
      h.frame_clock().advance(1.0 / rate_hz);
      h.tree().frame();
      per_frame.push_back(recorder->steps.size() - before);
    }
    return per_frame;
  }
};

TEST_F(FrameLoop, one_second_of_frames_at_any_display_rate_runs_sixty_fixed_steps) {
  for (double rate : {30.0, 50.0, 60.0, 75.0, 144.0}) {
    recorder->steps.clear();
    show_frames(rate, static_cast<int>(rate));
    EXPECT_EQ(recorder->steps.size(), 60u) << rate << " Hz";
    for (double dt : recorder->steps) EXPECT_DOUBLE_EQ(dt, SceneTree::STEP_SECONDS);
  }
}

TEST_F(FrameLoop, a_fast_display_draws_frames_that_run_no_step_and_a_slow_one_runs_several) {
  const auto fast = show_frames(144.0, 12);  // 12 frames of 1/144 s: five steps
  EXPECT_EQ(std::count(fast.begin(), fast.end(), 0u), 7);
  EXPECT_EQ(std::count(fast.begin(), fast.end(), 1u), 5);
  const auto slow = show_frames(20.0, 4);
  EXPECT_EQ(slow, (std::vector<size_t>{3, 3, 3, 3}));
}

TEST_F(FrameLoop, a_stall_does_not_turn_into_a_burst_of_steps) {
  const auto stalled = show_frames(0.5, 1);  // two seconds without a frame
  EXPECT_EQ(stalled.front(), static_cast<size_t>(SceneTree::MAX_STEPS_PER_FRAME));
}

TEST_F(FrameLoop, processing_switched_off_or_a_node_queued_or_removed_gets_no_steps) {
  Node* screen = h.tree().current_scene();
  auto& paused = screen->add<StepRecorder>("Paused");
  paused.set_process(false);
  auto& leaving = screen->add<StepRecorder>("Leaving");
  int leaving_calls = 0;
  leaving.calls_seen_outside = &leaving_calls;
  auto& detached = screen->add<StepRecorder>("Detached");
  leaving.queue_free();
  std::unique_ptr<Node> kept = screen->remove_child(detached);
  h.step(3);
  EXPECT_EQ(recorder->steps.size(), 3u);
  EXPECT_TRUE(paused.steps.empty());
  EXPECT_TRUE(detached.steps.empty());
  EXPECT_EQ(leaving_calls, 0);
  paused.set_process(true);
  h.step();
  EXPECT_EQ(paused.steps.size(), 1u);
}

}  // namespace
}  // namespace aq
