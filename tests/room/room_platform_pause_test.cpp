#include <gtest/gtest.h>

#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "room/room_scene.hpp"
#include "room/room_test_support.hpp"

namespace aq::room_test {
namespace {

struct RoomPause : ::testing::Test {
  RoomWorld world;
  std::shared_ptr<AppConfig> config = std::make_shared<AppConfig>(BuildFlags{});
  std::shared_ptr<AdService> ads;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    AdService::Links links;
    links.config = config.get();
    ads = std::make_shared<AdService>(std::move(links));
    world.services.add("AppConfig", config);
    world.services.add("AdService", ads);
    world.start_game();
    world.enter_room();
  }
  RoomScene& room() { return *dynamic_cast<RoomScene*>(world.screen()); }
};

TEST_F(RoomPause, a_pause_request_pauses_the_places_and_saves_each_time) {
  world.clock.advance(100);
  ads->platform_pause_requested.emit("test");
  EXPECT_TRUE(room().is_platform_visual_paused());
  EXPECT_EQ(world.state->last_saved_unix, world.clock.unix_now());
  world.clock.advance(100);
  ads->platform_pause_requested.emit("test");
  EXPECT_EQ(world.state->last_saved_unix, world.clock.unix_now());
  EXPECT_TRUE(room().is_platform_visual_paused());
}

TEST_F(RoomPause, a_resume_request_unpauses_the_places) {
  ads->platform_pause_requested.emit("test");
  ads->platform_resume_requested.emit("test");
  EXPECT_FALSE(room().is_platform_visual_paused());
}

TEST_F(RoomPause, the_room_stops_listening_once_it_is_gone) {
  world.h.tree().change_scene(AQUARIUM_LAYOUT);
  world.h.step(2);
  // What listens now is the aquarium screen alone.
  EXPECT_EQ(ads->platform_pause_requested.receiver_count(), 1u);
  EXPECT_EQ(ads->platform_resume_requested.receiver_count(), 1u);
}

}  // namespace
}  // namespace aq::room_test
