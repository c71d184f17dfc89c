#pragma once
// The sound service "Aqua_Audio": six one-shots, two care loops and the music. On web builds
// every action is a call of the hosting page; on the desktop it owns one player per sound.
// It applies the sound part of the settings, drops sounds while the platform has paused the
// game, and reports the music credit.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/record.hpp"
#include "base/service.hpp"
#include "platform/music_track_info.hpp"

namespace aq {

class JsHost;
class SettingsPort;
class SoundPlayer;
class SoundPlayerFactory;

// One sound of the game: its id (also the page's name for it), file and desktop player.
struct SoundEntry {
  std::string_view id;
  std::string_view file;
  std::string_view player_name;
  bool loop;
};

class AquariumAudioService final : public Service {
public:
  static constexpr std::string_view MUSIC_FILE = "assets/audio/music/jar_of_small_tides.mp3";
  static constexpr std::string_view MUSIC_PLAYER = "MusicPlayer";

  struct Links {
    bool web = false;
    JsHost* page = nullptr;                    // web builds
    SoundPlayerFactory* players = nullptr;     // desktop builds
    SettingsPort* settings = nullptr;
    std::string resource_root;                 // where the sound files are
  };
  explicit AquariumAudioService(Links links);
  ~AquariumAudioService() override;

  void unlock_audio_from_user_gesture(std::string_view reason = "user");
  // Input seen ahead of the controls: a press that is not a key repeat unlocks audio.
  void notice_input(bool is_press, bool is_repeat);

  void play_button_click() { play_one_shot("button"); }
  void play_tap() { play_one_shot("tap"); }
  void play_coin_gain() { play_one_shot("coin_gain"); }
  void play_coin_spend() { play_one_shot("coin_spend"); }
  void play_reward() { play_one_shot("reward"); }
  void play_achievement_ready() { play_one_shot("achievement_ready"); }
  void play_sponge_scrub_loop() { play_loop("sponge_scrub_loop"); }
  void play_feed_pour_loop() { play_loop("feed_pour_loop"); }
  void stop_sponge_scrub_loop() { stop_loop("sponge_scrub_loop"); }
  void stop_feed_pour_loop() { stop_loop("feed_pour_loop"); }
  void stop_care_loops();

  void set_platform_paused(bool paused, std::string_view reason = "platform");
  bool is_platform_paused() const { return paused_; }
  // An empty record applies the stored settings (the defaults when there are none).
  void apply_audio_settings(const Record& settings = Record::object());
  MusicTrackInfo get_current_music_track_info() const { return MusicTrackInfo{}; }

  // The table of the eight sounds.
  static const std::map<std::string_view, SoundEntry>& sounds();
  // level(v): 20 log10(v) dB of v clamped to 0..1; -80 dB at 0.001 and below.
  static double level_db(double volume);

private:
  void play_one_shot(std::string_view id);
  void play_loop(std::string_view id);
  void stop_loop(std::string_view id);
  void set_up_desktop_players();
  std::unique_ptr<SoundPlayer> make_player(std::string_view name, std::string_view file, bool repeat);
  void start_desktop_music();
  void start_web_music_once();
  void call_page(std::string_view function, const Record& args);
  bool page_has(std::string_view function) const;
  SoundPlayer* player_of(std::string_view id) const;
  Record settings_to_apply(const Record& given) const;
  void say(std::string_view entry) const;

  Links links_;
  bool paused_ = false;
  bool music_started_ = false;
  std::map<std::string, std::unique_ptr<SoundPlayer>, std::less<>> players_;
  std::unique_ptr<SoundPlayer> music_;
};

}  // namespace aq
