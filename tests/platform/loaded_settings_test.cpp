/*
 * Checks that sound settings from a save reach the web page or the desktop players at start-up.
 * The fixture's constructor writes a save with muted settings, and start() then registers the
 * services, loads that save and applies its settings. One test reads the calls made to a fake
 * page, the other the state of the mixer and the fake players.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "base/service_registry.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "fake_sound_players.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/mixer_buses.hpp"
#include "platform/platform_services.hpp"
#include "platform/state_settings_port.hpp"
#include "state/game_state.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

const Record MUTED{{"language_id", "ru"}, {"sound_muted", true}, {"music_volume", 0.0}, {"effects_volume", 0.4}};

// A start of the game in the order main keeps: the platform services first, with the default
// settings, then the game state loading a save whose player muted the sound and the music.
class LoadedSettings : public ::testing::Test {
protected:
  // The sound files only have to exist, as fake players or a fake page take the place of real
  // playback, so one letter is enough.
  LoadedSettings() {
    for (const auto& [id, entry] : AquariumAudioService::sounds()) folder.write(std::string(entry.file), "x");
    folder.write(std::string(AquariumAudioService::MUSIC_FILE), "x");
    // This state ends with the constructor, so its settings can reach start() only through the
    // save in the folder.
    GameState left_by_the_player(setup());
    left_by_the_player.load_or_create();
    left_by_the_player.set_app_settings(MUTED, true);
  }

  GameState::Setup setup() { return GameState::Setup{&clock, &random, folder.path(), nullptr}; }

  void start(PlatformServiceLinks links) {
    links.resource_root = folder.path();
    links.settings = &settings;
    register_platform_services(registry, links);
    auto state = std::make_shared<GameState>(setup());
    registry.add(GameState::SERVICE_NAME, state);
    state->load_or_create();
    // The services were set up before the save was loaded, so without this call they would keep
    // the default settings.
    apply_loaded_settings(registry);
  }

  test::LogCapture log;
  test::TempFolder folder;
  FakeClock clock{1'700'000'000};
  SeededRandom random{3};
  ServiceRegistry registry;
  // Built from the registry above and destroyed before it.
  ScopedServiceRegistry scope{registry};
  StateSettingsPort settings;
};

TEST_F(LoadedSettings, the_page_is_told_the_saved_sound_settings_at_start) {
  FakeJsHost page;
  for (const char* name : {"tirelAudioPreload", "tirelApplyAudioSettings"}) page.define_result(name, Record());
  PlatformServiceLinks links;
  links.flags = BuildFlags{true, false, true, false};
  links.page = &page;
  start(links);

  const FakeJsHost::Call* last = nullptr;
  for (const FakeJsHost::Call& call : page.calls()) {
    // Earlier calls may carry the default settings, so only the last one counts.
    if (call.name == "tirelApplyAudioSettings") last = &call;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->args, Record::array({Record{{"sound_muted", true}, {"music_volume", 0}, {"effects_volume", 0.4}}}));
}

TEST_F(LoadedSettings, the_desktop_starts_muted_with_the_music_silent) {
  AudioMixer mixer;
  // The buses have to be registered before start(), or the loaded mute would have no way to the
  // mixer.
  registry.add("AudioBuses", std::make_shared<MixerBuses>(mixer));
  test::FakePlayers players;
  PlatformServiceLinks links;
  links.flags = BuildFlags{};
  links.players = &players;
  start(links);

  EXPECT_TRUE(mixer.is_bus_muted(AudioBus::Master));
  const test::FakePlayer& music = *players.made.at(std::string(AquariumAudioService::MUSIC_PLAYER));
  EXPECT_TRUE(music.paused);
  // A volume of 0 has no finite decibel value, so -80 stands for silence.
  EXPECT_DOUBLE_EQ(music.volume_db, -80.0);
  // The saved 0.4 gives about -7.96 dB: muting acts on the master bus and leaves the player's own
  // volume alone.
  EXPECT_NEAR(players.made.at("ButtonPlayer")->volume_db, 20.0 * std::log10(0.4), 1e-9);
}

}  // namespace
}  // namespace aq
