/*
 * Checks how the room answers the pause and resume requests that AdService emits: places pause and
 * resume, each pause saves the game, and the gameplay start waits for open windows. The fixture
 * registers the configuration and the ad service before the game starts, so the room can find and
 * connect to them when it is entered. Gameplay starts are counted from the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/ad_service.hpp"
#include "platform/app_config.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "room/aquarium_select_popup.hpp"
#include "room/room_scene.hpp"
#include "room/room_test_support.hpp"
#include "support/log_capture.hpp"

namespace aq::room_test {
namespace {

struct RoomPause : ::testing::Test {
  // Declared first, so it captures before the world and the ad service exist and is destroyed
  // after them.
  test::LogCapture log;
  RoomWorld world;
  std::shared_ptr<AppConfig> config = std::make_shared<AppConfig>(BuildFlags{});
  std::shared_ptr<AdService> ads;
  void SetUp() override {
    ASSERT_TRUE(world.h.ok());
    AdService::Links links;
    // The link is a plain pointer. The fixture's config member keeps the object alive, and it is
    // declared before ads so that it is released later.
    links.config = config.get();
    ads = std::make_shared<AdService>(std::move(links));
    world.services.add("AppConfig", config);
    world.services.add("AdService", ads);
    world.start_game();
    world.enter_room();
  }
  RoomScene& room() { return *dynamic_cast<RoomScene*>(world.screen()); }
  // Counts lines equal to this whole text, so a change to the message would make the count 0 and
  // has to be made here too.
  int starts() const { return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), "[AdService] gameplay_start")); }
};

// The clock moves on by 100 before each request, so every save has its own time. The second
// request comes while the room is already paused and must save all the same.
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

// A resume while a room window is open holds the gameplay start back until the window closes;
// then it is sent once.
TEST_F(RoomPause, a_resume_under_an_open_window_sends_the_gameplay_start_when_the_window_closes) {
  struct Case {
    const char* what;
    std::function<void(RoomScene&)> open;
    std::function<void(RoomScene&)> close;
  };
  const Case cases[] = {
      {"the settings window", [](RoomScene& r) { r.open_settings_window(); },
       [](RoomScene& r) { r.ui_layer()->get_node_as<AquariumSettingsPopup>("SettingsPopup")->close_popup(); }},
      {"the aquarium choice", [](RoomScene& r) { r.select_popup()->open_for_slot(0); },
       [](RoomScene& r) { r.select_popup()->close_popup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open(room());
    world.h.step(30);
    ASSERT_TRUE(room().is_any_room_window_open());
    // The log keeps growing over both cases, so starts are counted from here and not from zero.
    const int before = starts();
    ads->platform_pause_requested.emit("test");
    ads->platform_resume_requested.emit("test");
    world.h.step(60);
    EXPECT_EQ(starts() - before, 0) << "no start while the window is open";
    c.close(room());
    world.h.step(60);
    ASSERT_FALSE(room().is_any_room_window_open());
    EXPECT_EQ(starts() - before, 1) << "the start follows the window's close";
    // Opening and closing again without a new resume must send nothing, which shows that the first
    // close used up the start being held back.
    c.open(room());
    world.h.step(30);
    c.close(room());
    world.h.step(60);
    EXPECT_EQ(starts() - before, 1) << "paid once";
  }
}

// The fixture keeps the ad service alive longer than the room, so a connection left behind would
// call into a destroyed scene.
TEST_F(RoomPause, the_room_stops_listening_once_it_is_gone) {
  world.h.tree().change_scene(AQUARIUM_LAYOUT);
  world.h.step(2);
  // What listens now is the aquarium screen alone.
  EXPECT_EQ(ads->platform_pause_requested.receiver_count(), 1u);
  EXPECT_EQ(ads->platform_resume_requested.receiver_count(), 1u);
}

}  // namespace
}  // namespace aq::room_test
