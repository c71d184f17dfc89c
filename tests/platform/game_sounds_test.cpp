/*
 * Loads the game's real sound files through a real mixer and reads the log to learn whether a file
 * was missing or not a sound. It then plays one click and one loop and expects the desktop path to
 * be logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "base/paths.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "support/log_capture.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/mixer_sound_players.hpp"

namespace aq {
namespace {

TEST(GameSounds, every_sound_file_of_the_game_loads_as_a_sound) {
  // The disk driver writing to nowhere opens a real mixer without a sound card.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    // Both variables have to be set before the mixer opens the audio device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }
  AudioMixer mixer;
  if (!mixer.available()) GTEST_SKIP() << "no audio device";
  MixerSoundPlayers players(mixer);
  test::LogCapture log;
  AquariumAudioService audio({false, nullptr, &players, nullptr, resource_root()});
  EXPECT_TRUE(log.contains("[AquaAudioJS] ready_desktop_audio web=false"));
  EXPECT_FALSE(log.contains("missing audio"));
  EXPECT_FALSE(log.contains("not audio stream"));
  // Drops the start-up lines, so the checks below see only what the two play calls wrote.
  log.clear();
  audio.play_button_click();
  audio.play_feed_pour_loop();
  EXPECT_TRUE(log.contains("[AquaAudioJS] play_desktop:button web=false"));
  EXPECT_TRUE(log.contains("[AquaAudioJS] play_loop_desktop:feed_pour_loop web=false"));
}

}  // namespace
}  // namespace aq
