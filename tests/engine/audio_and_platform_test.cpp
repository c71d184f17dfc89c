/*
 * Exercises sound playback, operating system queries and the user data folder against the real
 * environment, steering each through environment variables. The audio tests choose an SDL driver
 * before they build a mixer, and players are then made on that mixer. Tests that change a variable
 * put it back or leave a harmless value, since later tests run in the same process.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "support/unique_temp_path.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/platform/os_queries.hpp"
#include "engine/platform/user_data_folder.hpp"

namespace aq {
namespace {

// Writes a short mono 16-bit WAV tone.
void write_tone(const std::filesystem::path& path, int samples) {
  std::ofstream out(path, std::ios::binary);
  // The integers are written in the machine's own byte order; WAV wants little-endian, so the tone
  // is valid only on such a machine.
  auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 110250 samples take 220500 bytes of data,
  // which gives 220536.
  put32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(22050);
  // Bytes per second: 22050 samples of 2 bytes each on one channel.
  put32(44100);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(samples * 2);
  // The cast goes through int16_t first because converting a negative double straight to an
  // unsigned type is undefined.
  for (int i = 0; i < samples; ++i) put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

// Tests play into SDL's dummy audio device, whatever the machine has.
void use_dummy_audio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

TEST(AudioMixer, volumes_in_decibels_multiply_through_the_buses_and_mute_silences) {
  AudioMixer mixer;
  EXPECT_DOUBLE_EQ(mixer.gain(AudioBus::Effects, 0.0), 1.0);
  mixer.set_bus_volume_db(AudioBus::Master, -6.0);
  mixer.set_bus_volume_db(AudioBus::Music, -14.0);
  // Decibels add up along the path: -6 for Master and -14 for Music make -20, a linear gain of
  // 0.1.
  EXPECT_NEAR(mixer.gain(AudioBus::Music, 0.0), std::pow(10.0, -20.0 / 20.0), 1e-12);
  EXPECT_NEAR(mixer.gain(AudioBus::Effects, -6.0), std::pow(10.0, -12.0 / 20.0), 1e-12);
  mixer.set_bus_muted(AudioBus::Music, true);
  EXPECT_EQ(mixer.gain(AudioBus::Music, 0.0), 0.0);
  EXPECT_GT(mixer.gain(AudioBus::Effects, 0.0), 0.0);
  mixer.set_bus_muted(AudioBus::Master, true);
  EXPECT_EQ(mixer.gain(AudioBus::Effects, 0.0), 0.0);
  // SILENT_DB must give exactly zero, not merely the tiny gain the power formula would yield.
  EXPECT_EQ(AudioMixer::db_to_linear(AudioMixer::SILENT_DB), 0.0);
}

TEST(AudioPlayer, a_missing_file_stays_silent_and_a_loaded_one_plays_pauses_and_stops) {
  use_dummy_audio();
  AudioMixer mixer;
  AudioPlayer missing(mixer);
  EXPECT_FALSE(missing.load("assets/sounds/not_there.mp3"));
  missing.play();
  EXPECT_FALSE(missing.is_playing());
  // The missing file is checked before this skip because it must stay silent with or without a
  // device.
  if (!mixer.available()) GTEST_SKIP() << "no audio device, even the dummy one";
  const auto path = aq::test::unique_temp_path("engine_tone_test.wav");
  // Five seconds of sound, so the tone does not run out during the checks; it is looped as well.
  write_tone(path, 22050 * 5);
  AudioPlayer tone(mixer, AudioBus::Music);
  ASSERT_TRUE(tone.load(path.string()));
  tone.set_loop(true);
  tone.play();
  EXPECT_TRUE(tone.is_playing());
  tone.set_paused(true);
  EXPECT_FALSE(tone.is_playing());
  EXPECT_TRUE(tone.is_paused());
  tone.set_paused(false);
  EXPECT_TRUE(tone.is_playing());
  tone.stop();
  EXPECT_FALSE(tone.is_playing());
  std::filesystem::remove(path);
}

TEST(AudioMixer, a_sound_system_without_a_device_stays_silent_and_is_stopped_with_the_mixer) {
  // The disk driver starts, then cannot open its file in a folder that does not exist.
  const auto missing = aq::test::unique_temp_path("no_such_folder") / "out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", missing.string().c_str(), 1);
  // The second round shows that the first mixer left the sound system in a state from which
  // another can start and stop it.
  for (int round = 0; round < 2; ++round) {
    {
      AudioMixer mixer;
      EXPECT_FALSE(mixer.available());
      AudioPlayer player(mixer);
      EXPECT_FALSE(player.load("assets/sounds/not_there.mp3"));
      player.play();
      EXPECT_FALSE(player.is_playing());
      mixer.pause_all();
      EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound system stays started while the mixer lives";
    }
    // Checked after the inner scope, once the player and then the mixer have been destroyed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "round " << round;
  }
  unsetenv("SDL_DISKAUDIOFILE");
  // Puts the driver back to dummy so that later tests do not inherit the disk driver.
  use_dummy_audio();
}

TEST(OsQueries, only_http_and_https_links_may_open) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {{"https://example.org/game", true}, {"HTTP://example.org", true},
                        {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
                        {"https://", false},                {"https://exa mple.org", false},
                        {"", false},                        {"ftp://example.org", false},
                        {"https:///path", false}};
  for (const auto& c : cases) EXPECT_EQ(os::is_openable_link(c.url), c.openable) << c.url;
  EXPECT_FALSE(os::open_link("file:///etc/passwd"));
}

TEST(OsQueries, the_system_language_is_the_two_letters_of_the_system_locale) {
  const char* old = std::getenv("LC_ALL");
  // Copied before setenv, which may invalidate the pointer; old itself is afterwards only compared
  // with null.
  const std::string saved = old != nullptr ? old : "";
  setenv("LC_ALL", "tr_TR.UTF-8", 1);
  EXPECT_EQ(os::system_language(), "tr");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(os::system_language(), "");
  // A single letter is no language here, although language_code returns "x" unchanged.
  setenv("LC_ALL", "x", 1);
  EXPECT_EQ(os::system_language(), "");
  if (old != nullptr) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST(UserDataFolder, the_environment_chooses_the_folder_and_files_round_trip) {
  const auto dir = aq::test::unique_temp_path("engine_user_data_test");
  std::filesystem::remove_all(dir);
  setenv("AQUARIUM_DATA_DIR", dir.string().c_str(), 1);
  UserDataFolder folder;
  // The variable can go at once: the folder is chosen during construction and keeps its path.
  unsetenv("AQUARIUM_DATA_DIR");
  EXPECT_EQ(folder.folder(), dir.string());
  EXPECT_FALSE(folder.exists("save.json"));
  EXPECT_FALSE(folder.read("save.json").has_value());
  EXPECT_TRUE(folder.write("save.json", "{\"a\": 1}"));
  EXPECT_TRUE(folder.write("save.json", "{\"a\": 2}"));
  EXPECT_EQ(folder.read("save.json").value_or(""), "{\"a\": 2}");
  // Neither the first write nor the overwrite may leave a temporary file beside the save.
  EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
  EXPECT_TRUE(folder.remove("save.json"));
  EXPECT_FALSE(folder.exists("save.json"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace aq
