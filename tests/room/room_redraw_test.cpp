/*
 * Checks that the room presents a frame when its picture changes and none while it is at rest. The
 * fixture starts a game and enters the room, then the tests run frames through the headless
 * harness. They either count the frames presented over a stretch of time or compare the presented
 * picture with a full draw. Counting comes after a few seconds of settling, because the room's
 * arrival is itself drawn.
 */
#include <gtest/gtest.h>

#include "platform/aquarium_settings_popup.hpp"
#include "room/room_scene.hpp"
#include "room/room_test_support.hpp"

namespace aq::room_test {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

struct RoomRedraw : ::testing::Test {
  RoomWorld world;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    world.start_game();
    world.enter_room();
  }
  // Frames the room presents over the seconds.
  int presented_over(double seconds) {
    const int before = world.h.presented_frames();
    // Seconds become whole frames at 60 a second, so 3.0 runs 180 frames.
    world.h.run_frames(static_cast<int>(seconds * FRAMES_PER_SECOND));
    return world.h.presented_frames() - before;
  }
  RoomScene& room() { return *dynamic_cast<RoomScene*>(world.screen()); }
  // Runs frames, looking every few (a full draw to compare is slow); false at the first look
  // that finds a change the skipped drawing lost.
  bool frames_stay_current(int frames) {
    constexpr int LOOK_EVERY = 10;
    for (int i = 1; i <= frames; ++i) {
      world.h.run_frames(1);
      // The last frame is looked at even when it is not a multiple of ten, so a change lost near
      // the end of the run is still found.
      if ((i % LOOK_EVERY == 0 || i == frames) && !world.h.presented_picture_is_current()) return false;
    }
    return true;
  }
};

TEST_F(RoomRedraw, the_room_at_rest_settles_to_no_frame_while_its_steps_go_on) {
  EXPECT_GT(presented_over(3.0), 0) << "the room is drawn when it comes";
  // The tree's own frame count proves the room is still being stepped: 20 seconds add 1200 steps
  // while no picture is presented.
  const uint64_t steps = world.h.tree().frame_count();
  EXPECT_EQ(presented_over(20.0), 0);
  EXPECT_EQ(world.h.tree().frame_count(), steps + 20 * FRAMES_PER_SECOND);
}

TEST_F(RoomRedraw, a_window_opened_and_closed_over_the_room_settles_to_no_frame_again) {
  // The count is dropped here; the call just lets the room come to rest.
  presented_over(3.0);
  room().open_settings_window();
  EXPECT_GT(presented_over(2.0), 0) << "the window is drawn as it opens";
  EXPECT_EQ(presented_over(5.0), 0) << "an open window at rest draws nothing";
  auto* window = world.screen()->find_descendant_of_kind<AquariumSettingsPopup>();
  ASSERT_NE(window, nullptr);
  window->close_popup();
  EXPECT_GT(presented_over(2.0), 0) << "the room is drawn again as the window goes";
  EXPECT_EQ(presented_over(5.0), 0);
}

TEST_F(RoomRedraw, no_frame_the_room_skips_while_it_is_used_loses_a_change) {
  EXPECT_TRUE(frames_stay_current(60));
  world.h.mouse_move({40, 40});
  EXPECT_TRUE(world.h.press("Slots/Slot2")) << "a locked place and its hint";
  EXPECT_TRUE(frames_stay_current(120));
  EXPECT_TRUE(world.h.press("Slots/Slot0")) << "the aquarium choice";
  EXPECT_TRUE(frames_stay_current(90));
  room().open_settings_window();
  EXPECT_TRUE(frames_stay_current(90));
}

}  // namespace
}  // namespace aq::room_test
