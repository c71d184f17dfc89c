#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.hpp"

namespace aq {
namespace {

// A simulated loop: passes of a given length (presents included), each followed by the wait
// the pacer asks for; counts the passes that begin within the seconds.
struct SimulatedLoop {
  FramePacer pacer;
  double now = 0.0;
  int passes_in(double seconds, double pass_length, bool presents = true) {
    int passes = 0;
    while (now < seconds) {
      const double started = now;
      now += pass_length;
      now += pacer.finish_pass(started, now, presents);
      ++passes;
    }
    return passes;
  }
};

TEST(FramePacer, a_pass_never_begins_sooner_than_one_display_interval_after_the_last) {
  struct Case {
    double display_hz;
    bool vsync;
    double pass_length;
    bool presents;
    int passes_per_second;
  };
  const Case cases[] = {
      {60, false, 0.001, true, 60},   // no vsync: the loop waits itself
      {60, true, 0.001, true, 60},    // vsync asked for and ignored
      {60, false, 0.001, false, 60},  // nothing drawn, nothing presented
      {0, false, 0.001, true, 60},    // a display that does not tell its rate
      {144, false, 0.001, true, 144},
      {60, true, 1.0 / 60, true, 60},  // presents that wait for the display
      {60, false, 0.025, true, 40},    // slower than the display: no wait at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.display_hz << " Hz, vsync " << c.vsync << ", pass " << c.pass_length);
    SimulatedLoop loop{FramePacer(c.display_hz, c.vsync)};
    EXPECT_NEAR(loop.passes_in(1.0, c.pass_length, c.presents), c.passes_per_second, 1);
  }
}

TEST(FramePacer, presents_are_trusted_to_wait_only_while_vsync_was_granted_and_the_passes_show_it) {
  FramePacer refused(60, false);
  EXPECT_FALSE(refused.presents_paced());

  SimulatedLoop waiting{FramePacer(60, true)};
  waiting.passes_in(1.0, 1.0 / 60);
  EXPECT_TRUE(waiting.pacer.presents_paced());

  SimulatedLoop ignored{FramePacer(60, true)};
  EXPECT_TRUE(ignored.pacer.presents_paced()) << "granted vsync is trusted until measured";
  ignored.passes_in(1.0, 0.002);
  EXPECT_FALSE(ignored.pacer.presents_paced());
  ignored.passes_in(2.0, 1.0 / 60);
  EXPECT_TRUE(ignored.pacer.presents_paced()) << "presents that wait again are trusted again";
}

TEST(FramePacer, passes_that_draw_for_most_of_an_interval_keep_the_judgement_they_found) {
  const double most = 0.85 / 60;
  SimulatedLoop trusted{FramePacer(60, true)};
  trusted.passes_in(1.0, most);
  EXPECT_TRUE(trusted.pacer.presents_paced());

  SimulatedLoop distrusted{FramePacer(60, true)};
  distrusted.passes_in(1.0, 0.002);
  distrusted.passes_in(2.0, most);
  EXPECT_FALSE(distrusted.pacer.presents_paced());
}

TEST(FramePacer, only_a_present_right_after_a_present_is_measured) {
  FramePacer pacer(60, true);
  double now = 0.0;
  // Short presented passes, each after a pass that drew nothing, say nothing of the presents.
  for (int i = 0; i < 4 * FramePacer::SAMPLES; ++i) {
    const double started = now;
    now += 0.002;
    now += pacer.finish_pass(started, now, i % 2 == 0);
  }
  EXPECT_TRUE(pacer.presents_paced());
}

TEST(FramePacer, a_changed_display_rate_paces_the_next_passes) {
  SimulatedLoop loop{FramePacer(60, false)};
  EXPECT_NEAR(loop.passes_in(1.0, 0.001), 60, 1);
  loop.pacer.set_display_hz(120);
  EXPECT_DOUBLE_EQ(loop.pacer.interval(), 1.0 / 120);
  EXPECT_NEAR(loop.passes_in(2.0, 0.001), 120, 1);
  loop.pacer.set_display_hz(0);
  EXPECT_DOUBLE_EQ(loop.pacer.interval(), 1.0 / FramePacer::FALLBACK_HZ);
}

}  // namespace
}  // namespace aq
