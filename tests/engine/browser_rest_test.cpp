/*
 * Checks when the browser loop slows down, by feeding passes with and without a drawn frame and
 * reading the returned frames per pass.
 */
#include <gtest/gtest.h>

#include "engine/platform/browser_rest.hpp"

namespace aq {
namespace {

TEST(BrowserRest, rests_after_a_second_without_a_drawn_frame_and_wakes_at_a_frame_or_input) {
  BrowserRest rest;
  // Stops one pass short of the limit, so the next idle pass starts the rest.
  for (int i = 0; i < BrowserRest::PASSES_BEFORE_REST - 1; ++i) EXPECT_EQ(rest.after_pass(false), 1);
  EXPECT_EQ(rest.after_pass(false), BrowserRest::RESTING_FRAMES_PER_PASS);
  EXPECT_EQ(rest.after_pass(false), BrowserRest::RESTING_FRAMES_PER_PASS);
  EXPECT_EQ(rest.after_pass(true), 1) << "a drawn frame wakes it";
  for (int i = 0; i < BrowserRest::PASSES_BEFORE_REST; ++i) rest.after_pass(false);
  EXPECT_TRUE(rest.resting());
  EXPECT_EQ(rest.wake(), 1) << "input wakes it";
  EXPECT_EQ(rest.after_pass(false), 1) << "and it waits a second again before resting";
}

}  // namespace
}  // namespace aq
