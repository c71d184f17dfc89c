#include <gtest/gtest.h>

#include "aquarium/screen/resume_throttle.hpp"

namespace aq {
namespace {

TEST(ResumeThrottle, two_resumes_within_two_seconds_run_one_catch_up) {
  ResumeThrottle throttle;
  throttle.mark(1000);  // the end of the screen's set-up
  EXPECT_FALSE(throttle.allow(1001));
  EXPECT_TRUE(throttle.allow(1002));
  EXPECT_FALSE(throttle.allow(1003));
  EXPECT_TRUE(throttle.allow(1010));
}

}  // namespace
}  // namespace aq
