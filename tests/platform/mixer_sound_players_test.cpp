/*
 * Checks the adapters between the game's sound code and the mixer: settings arrive at the right
 * buses, and a missing file still yields a usable player.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "platform/mixer_buses.hpp"
#include "platform/mixer_sound_players.hpp"
#include "state/aquarium_settings_service.hpp"

namespace aq {
namespace {

TEST(MixerBuses, the_settings_reach_the_mixer_buses_by_name) {
  AudioMixer mixer;
  MixerBuses buses(mixer);
  AquariumSettingsService::apply_audio_settings(
      Record{{"sound_muted", true}, {"music_volume", 0.5}, {"effects_volume", 0.0}}, buses);
  EXPECT_TRUE(mixer.is_bus_muted(AudioBus::Master));
  // Half volume is 20 * log10(0.5), about -6.02 dB.
  EXPECT_NEAR(mixer.bus_volume_db(AudioBus::Music), -6.0206, 1e-3);
  EXPECT_DOUBLE_EQ(mixer.bus_volume_db(AudioBus::Effects), -80.0);
  // An unknown bus name gives -1.
  EXPECT_EQ(buses.find_bus("Звуки"), -1);
}

TEST(MixerSoundPlayers, a_missing_sound_gives_a_player_without_stream) {
  AudioMixer mixer;
  MixerSoundPlayers players(mixer);
  auto player = players.make_player("ButtonPlayer", "/nonexistent/button.mp3");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->has_stream());
  // Calls on a player without a stream have to pass without effect.
  player->set_stream_paused(true);
  EXPECT_FALSE(player->is_playing());
}

}  // namespace
}  // namespace aq
