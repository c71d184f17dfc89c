/*
 * Tests the sound service on its two paths: on the desktop it drives fake players for files in a
 * temporary folder, on the web it calls named functions of a fake page. The results are read from
 * the players' starts, pause state and volume, or from the exact list of page calls. On both paths
 * a user gesture or a one-shot starts the music, and a platform pause holds sound back. The last
 * tests cover number text, decibel levels and the music credit.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "fake_settings_port.hpp"
#include "fake_sound_players.hpp"
#include "support/log_capture.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/page_number.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

using test::FakePlayer;
using test::FakePlayers;

class Desktop : public ::testing::Test {
protected:
  Desktop() {
    // Files have to exist before the service is made, because it looks for them during set-up.
    // reward is left out on purpose to be the missing one.
    for (const auto& [id, entry] : AquariumAudioService::sounds()) {
      if (id != "reward") folder.write(std::string(entry.file), "x");
    }
    folder.write(std::string(AquariumAudioService::MUSIC_FILE), "x");
    // Members are built before this body runs, so log already captures the warnings written here.
    audio = std::make_unique<AquariumAudioService>(
        AquariumAudioService::Links{false, nullptr, &players, &settings, folder.path()});
  }
  FakePlayer& music() { return *players.made.at("MusicPlayer"); }

  test::TempFolder folder;
  test::LogCapture log;
  FakePlayers players;
  test::FakeSettingsPort settings;
  std::unique_ptr<AquariumAudioService> audio;
};

TEST_F(Desktop, missing_and_unreadable_files_warn_once_at_set_up_and_are_skipped) {
  EXPECT_TRUE(log.contains("[AquaAudioJS] missing audio: " + folder.path() + "/assets/audio/ui/reward/reward.mp3"));
  EXPECT_TRUE(log.contains("[AquaAudioJS] not audio stream: " + folder.path() + "/assets/audio/ui/tap/tap.mp3"));
  EXPECT_TRUE(log.contains("[AquaAudioJS] ready_desktop_audio web=false"));
  // With the set-up warnings gone, the exact list below shows that playing names the missing
  // player but does not warn about the file again.
  log.clear();
  audio->play_reward();
  audio->play_tap();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"[AquaAudioJS] missing_desktop_player:reward web=false",
                                                   "[AquaAudioJS] missing_desktop_player:tap web=false"}));
  // A one-shot that has no player does not start the music either.
  EXPECT_FALSE(music().playing);
}

TEST_F(Desktop, without_a_sound_device_no_file_is_called_unreadable) {
  log.clear();
  // Switched off before the second service is built, since files are opened during its set-up.
  // Without a device a failed load says nothing about the file, so only the file that does not
  // exist is reported.
  players.device = false;
  AquariumAudioService silent(AquariumAudioService::Links{false, nullptr, &players, &settings, folder.path()});
  EXPECT_FALSE(log.contains("not audio stream"));
  EXPECT_TRUE(log.contains("[AquaAudioJS] missing audio: " + folder.path() + "/assets/audio/ui/reward/reward.mp3"));
}

TEST_F(Desktop, a_one_shot_restarts_its_player_and_starts_the_music) {
  audio->play_button_click();
  audio->play_button_click();
  // The second click starts the player again, while the music, already playing, keeps its single
  // start.
  EXPECT_EQ(players.made.at("ButtonPlayer")->starts, 2);
  EXPECT_TRUE(music().playing);
  EXPECT_EQ(music().starts, 1);
}

TEST_F(Desktop, a_playing_loop_is_not_restarted_and_stops_while_paused) {
  FakePlayer& sponge = *players.made.at("SpongeScrubLoopPlayer");
  EXPECT_TRUE(sponge.repeat);
  audio->play_sponge_scrub_loop();
  audio->play_sponge_scrub_loop();
  EXPECT_EQ(sponge.starts, 1);
  // The pause stops the loop itself, and a play request during the pause is ignored. The stop that
  // follows finds nothing playing and changes nothing.
  audio->set_platform_paused(true, "focus");
  EXPECT_FALSE(sponge.playing);
  audio->play_sponge_scrub_loop();
  EXPECT_FALSE(sponge.playing);
  audio->stop_sponge_scrub_loop();
  EXPECT_FALSE(sponge.playing);
}

TEST_F(Desktop, pause_drops_sounds_and_holds_the_music_until_resume) {
  // The music must be running first, or the pause would have nothing to hold.
  audio->unlock_audio_from_user_gesture("button_click");
  audio->set_platform_paused(true);
  EXPECT_TRUE(music().paused);
  audio->play_coin_gain();
  // A gesture normally starts the music, but during a platform pause it is only logged as blocked.
  audio->unlock_audio_from_user_gesture("input");
  EXPECT_EQ(players.made.at("CoinGainPlayer")->starts, 0);
  EXPECT_TRUE(music().paused);
  EXPECT_TRUE(log.contains("[AquaAudioJS] unlock_desktop_blocked_platform:input web=false"));
  audio->set_platform_paused(false);
  EXPECT_FALSE(music().paused);
}

TEST_F(Desktop, zero_music_volume_pauses_the_music_and_a_gesture_lets_it_run_again) {
  audio->unlock_audio_from_user_gesture();
  // Zero volume pauses the music instead of stopping it, which is why the count of starts is still
  // 1 at the end.
  audio->apply_audio_settings(Record{{"music_volume", 0.0}});
  EXPECT_TRUE(music().paused);
  EXPECT_DOUBLE_EQ(music().volume_db, -80.0);
  audio->unlock_audio_from_user_gesture("settings");
  audio->apply_audio_settings(Record{{"music_volume", 1.0}});
  EXPECT_FALSE(music().paused);
  // Full volume is not 0 dB for the music: -9.12 dB is 20 * log10(0.35), so the setting is scaled
  // by 0.35.
  EXPECT_NEAR(music().volume_db, -9.12, 0.01);
  EXPECT_EQ(music().starts, 1);
}

TEST_F(Desktop, stored_settings_set_the_player_levels_and_the_buses) {
  settings.stored = Record{{"music_volume", 0.8}, {"effects_volume", 0.85}};
  // Called without a record, it reads the stored settings. Music gets 0.8 * 0.35 = 0.28, about
  // -11.06 dB; the effects are not scaled, and 0.85 gives about -1.41 dB.
  audio->apply_audio_settings();
  EXPECT_NEAR(music().volume_db, -11.06, 0.01);
  EXPECT_NEAR(players.made.at("FeedPourLoopPlayer")->volume_db, -1.41, 0.01);
  ASSERT_FALSE(settings.bus_applied.empty());
  EXPECT_EQ(settings.bus_applied.back()["effects_volume"], 0.85);
}

TEST_F(Desktop, input_presses_unlock_but_repeats_and_releases_do_not) {
  // The first argument tells a press from a release and the second marks a repeat, so these are a
  // release, a held key and then a fresh press.
  audio->notice_input(false, false);
  audio->notice_input(true, true);
  EXPECT_FALSE(music().playing);
  audio->notice_input(true, false);
  EXPECT_TRUE(music().playing);
}

class Web : public ::testing::Test {
protected:
  Web() {
    // The two platform pause functions are left out, so that a test can add them and compare both
    // ways of pausing.
    for (const char* name : {"tirelAudioPreload", "tirelAudioUnlock", "tirelStartMusic", "tirelStopMusic",
                             "tirelApplyAudioSettings", "tirelPlaySound", "tirelPlayLoop", "tirelStopLoop"}) {
      page.define_result(name, Record());
    }
  }
  AquariumAudioService& make(SettingsPort* port = nullptr) {
    audio = std::make_unique<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, port, ""});
    return *audio;
  }

  test::LogCapture log;
  FakeJsHost page;
  std::unique_ptr<AquariumAudioService> audio;
};

TEST_F(Web, set_up_preloads_and_sends_the_defaults_without_a_game_state) {
  make();
  ASSERT_EQ(page.call_names(), (std::vector<std::string>{"tirelAudioPreload", "tirelApplyAudioSettings"}));
  // The record is compared as text, so the order of its keys and the form of its numbers count as
  // well.
  EXPECT_EQ(page.calls()[1].args[0].dump(), R"({"sound_muted":false,"music_volume":0.8,"effects_volume":0.85})");
}

TEST_F(Web, the_first_one_shot_starts_the_music_once_per_run) {
  make();
  page.clear_calls();
  audio->play_achievement_ready();
  audio->unlock_audio_from_user_gesture("button_click");
  audio->play_button_click();
  // The first sound goes out before the music starts. The gesture then sends only the unlock and
  // the click only its sound, because the music has already been started.
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"tirelPlaySound", "tirelStartMusic", "tirelAudioUnlock",
                                                         "tirelPlaySound"}));
  EXPECT_EQ(page.calls()[0].args, Record::array({"achievement_ready"}));
}

TEST_F(Web, while_paused_a_gesture_only_unlocks_and_a_resume_before_music_only_unlocks) {
  make();
  audio->set_platform_paused(true, "portal");
  page.clear_calls();
  audio->unlock_audio_from_user_gesture();
  audio->play_tap();
  audio->play_feed_pour_loop();
  audio->stop_feed_pour_loop();
  audio->set_platform_paused(false, "portal");
  // The gesture sends the first unlock, the tap and the loop start send nothing, the loop stop
  // still goes through, and the resume sends the second unlock. No music starts, as none was
  // running before the pause.
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"tirelAudioUnlock", "tirelStopLoop", "tirelAudioUnlock"}));
  page.clear_calls();
  audio->unlock_audio_from_user_gesture();
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"tirelAudioUnlock", "tirelStartMusic"}));
}

TEST_F(Web, platform_pause_prefers_the_page_pause_functions_when_offered) {
  make();
  audio->unlock_audio_from_user_gesture();
  page.clear_calls();
  audio->set_platform_paused(true);
  audio->set_platform_paused(false);
  // Both loops are stopped before the music, although neither was playing.
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"tirelStopLoop", "tirelStopLoop", "tirelStopMusic",
                                                         "tirelAudioUnlock", "tirelStartMusic"}));
  // Defined while the service is already running, so it has to ask the page at the time of the
  // pause and not just during set-up.
  page.define_result("tirelPauseForPlatform", Record());
  page.define_result("tirelResumeFromPlatform", Record());
  page.clear_calls();
  audio->set_platform_paused(true);
  audio->set_platform_paused(false);
  EXPECT_EQ(page.call_names(), (std::vector<std::string>{"tirelStopLoop", "tirelStopLoop", "tirelPauseForPlatform",
                                                         "tirelAudioUnlock", "tirelResumeFromPlatform"}));
}

TEST_F(Web, a_page_without_functions_gets_no_calls_and_nothing_breaks) {
  FakeJsHost bare;
  AquariumAudioService audio_without_page({true, &bare, nullptr, nullptr, ""});
  audio_without_page.play_button_click();
  audio_without_page.set_platform_paused(true);
  EXPECT_TRUE(bare.calls().empty());
}

TEST_F(Web, volumes_reach_the_page_clamped_with_four_decimals) {
  test::FakeSettingsPort port;
  make(&port);
  page.clear_calls();
  audio->apply_audio_settings(Record{{"sound_muted", true}, {"music_volume", 1.0 / 3.0}, {"effects_volume", 2.0}});
  // A third is written with four decimals, 2.0 is clamped to the top of the range, and a whole
  // number has no decimal part.
  EXPECT_EQ(page.calls().at(0).args[0].dump(), R"({"sound_muted":true,"music_volume":0.3333,"effects_volume":1})");
}

TEST(PageNumber, is_written_with_a_point_and_no_trailing_zeros_in_any_locale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the text the pointer leads to.
  const std::string saved = previous ? previous : "C";
  // German writes decimals with a comma, which would spoil numbers meant for the page. If the
  // locale is not installed the call changes nothing and the cases still run.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::vector<std::pair<double, std::string>> cases{
      {0.85, "0.85"}, {1.0, "1"}, {1.0 / 3.0, "0.3333"}, {0.0, "0"}, {0.00001, "0"}, {0.5, "0.5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(page_number_text(value), text);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(AudioLevels, follow_twenty_log_ten_with_a_floor) {
  // By the formula 0.0005 would be about -66 dB, so the floor applies to very small levels as well
  // as to zero.
  EXPECT_DOUBLE_EQ(AquariumAudioService::level_db(0.0005), -80.0);
  EXPECT_DOUBLE_EQ(AquariumAudioService::level_db(1.0), 0.0);
  EXPECT_NEAR(AquariumAudioService::level_db(0.5), -6.0206, 1e-4);
  EXPECT_DOUBLE_EQ(AquariumAudioService::level_db(std::nan("")), -80.0);  // never a NaN for the mixer
}

TEST(MusicCredit, names_our_own_track) {
  // The credit needs no page, players or settings, so a service with empty links is enough.
  const MusicTrackInfo info = AquariumAudioService({false, nullptr, nullptr, nullptr, ""}).get_current_music_track_info();
  EXPECT_EQ(info.title, "Jar of Small Tides");
  EXPECT_EQ(info.artist, "Tirel Game");
}

}  // namespace
}  // namespace aq
