// The game started as its main starts it, headless: the platform services registered, then the
// game's own start through the splash into the room.

#include <gtest/gtest.h>

#include "app/game_start.hpp"
#include "base/paths.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/desktop_js_host.hpp"
#include "platform/fake_sound_players.hpp"
#include "platform/plain_window.hpp"
#include "platform/platform_runtime.hpp"
#include "platform/platform_services.hpp"
#include "platform/state_settings_port.hpp"
#include "room/room_scene.hpp"
#include "support/game_screen_host.hpp"
#include "support/log_capture.hpp"

namespace aq {
namespace {

struct GameStart : ::testing::Test {
  // A spot of the room's wall that no control takes.
  static constexpr Vector2 BACKGROUND{640, 40};

  void SetUp() override {
    ASSERT_TRUE(host.h.ok());
    PlatformServiceLinks links;
    links.resource_root = resource_root();
    links.page = &page;
    links.settings = &settings;
    links.players = &players;
    links.window = &window;
    links.current_screen = [this] { return PlatformRuntime::current_screen_hooks(host.h.tree()); };
    register_platform_services(host.services, links);
    GameState::Setup setup;
    setup.clock = &host.clock;
    setup.data_folder = host.folder.path();
    ASSERT_TRUE(start_game(host.h.tree(), host.services, setup).ok);
  }

  test::LogCapture log;
  test::FakePlayers players;
  StateSettingsPort settings;
  DesktopJsHost page;
  test::PlainWindow window;
  test::GameScreenHost host{test::GameScreenHost::Translations::Off};
};

TEST_F(GameStart, a_click_on_the_rooms_background_unlocks_the_sound_for_the_input_and_starts_the_music) {
  host.wait_seconds(5.0);  // the splash, then the white fade into the room
  ASSERT_EQ(host.h.tree().current_scene_name(), ROOM_LAYOUT);
  test::FakePlayer* music = players.made[std::string(AquariumAudioService::MUSIC_PLAYER)];
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->starts, 0);
  EXPECT_FALSE(log.contains("unlock_desktop"));
  EXPECT_EQ(host.h.tree().input().control_at(host.h.tree().root(), BACKGROUND), nullptr) << "a plain click";
  host.h.click(BACKGROUND);
  EXPECT_TRUE(log.contains("unlock_desktop:input web=false"));
  EXPECT_EQ(music->starts, 1);
}

}  // namespace
}  // namespace aq
