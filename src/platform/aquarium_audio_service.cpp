/*
 * Plays sounds, loops and music through functions of the web page on the web build, and through
 * one SoundPlayer per sound id on desktop. Each public call branches on links_.web and logs what
 * it did. While paused_ is set no new sound starts, but stops still go through. Music waits for
 * the first user input or one-shot sound, and set_platform_paused holds and continues it. Settings
 * are normalized when a settings service is linked, then applied to the page or the players.
 */
#include "platform/aquarium_audio_service.hpp"

#include <algorithm>
#include <filesystem>

#include "base/log.hpp"
#include "base/paths.hpp"
#include "platform/js_host.hpp"
#include "platform/page_number.hpp"
#include "platform/settings_port.hpp"
#include "platform/sound_player.hpp"
#include "state/aquarium_settings_service.hpp"

namespace aq {

namespace {

constexpr const char* TAG = "AquaAudioJS";
// Keeps desktop music below the effects: a setting of 0.8 gives a linear level of 0.28. The page
// receives the unscaled 0.8.
constexpr double MUSIC_LEVEL_SCALE = 0.35;
// At or below this setting the music stream is paused rather than played inaudibly.
constexpr double SILENT_VOLUME = 0.001;

const char* yes_no(bool value) { return value ? "true" : "false"; }

// Must agree with the fallbacks in apply_audio_settings, which fill the gaps of a partial record
// when no settings service is linked.
Record default_settings() {
  return Record{{"language_id", "auto"}, {"sound_muted", false}, {"music_volume", 0.8}, {"effects_volume", 0.85},
                {"fullscreen_enabled", false}};
}

// A missing field gives the fallback, and a stored 1.7 becomes 1.0.
double clamped_volume(const Record& settings, std::string_view key, double fallback) {
  return std::clamp(rec::get_real(settings, key, fallback), 0.0, 1.0);
}

}  // namespace

// The id is also the argument sent to the page, so renaming one changes what the page is asked to
// play. The file, player name and loop flag serve the desktop players.
const std::map<std::string_view, SoundEntry>& AquariumAudioService::sounds() {
  static const std::map<std::string_view, SoundEntry> TABLE{
      {"button", {"button", "assets/audio/ui/button/button_click.mp3", "ButtonPlayer", false}},
      {"tap", {"tap", "assets/audio/ui/tap/tap.mp3", "TapPlayer", false}},
      {"coin_gain", {"coin_gain", "assets/audio/ui/coin/coin.mp3", "CoinGainPlayer", false}},
      {"coin_spend", {"coin_spend", "assets/audio/ui/coin/coin_spend.mp3", "CoinSpendPlayer", false}},
      {"reward", {"reward", "assets/audio/ui/reward/reward.mp3", "RewardPlayer", false}},
      {"achievement_ready",
       {"achievement_ready", "assets/audio/ui/achievement/achievement_ready.mp3", "AchievementReadyPlayer", false}},
      {"sponge_scrub_loop", {"sponge_scrub_loop", "assets/audio/care/sponge_scrub_loop.mp3", "SpongeScrubLoopPlayer", true}},
      {"feed_pour_loop", {"feed_pour_loop", "assets/audio/care/feed_pour_loop.mp3", "FeedPourLoopPlayer", true}},
  };
  return TABLE;
}

double AquariumAudioService::level_db(double volume) { return AquariumSettingsService::linear_to_db(volume); }

AquariumAudioService::AquariumAudioService(Links links) : links_(std::move(links)) {
  if (links_.web) {
    call_page("tirelAudioPreload", Record::array());
    apply_audio_settings();
    say("ready_web_js_audio");
    return;
  }
  // The players have to exist before the settings are applied, or they would miss their first
  // volume.
  set_up_desktop_players();
  apply_audio_settings();
  say("ready_desktop_audio");
}

AquariumAudioService::~AquariumAudioService() = default;

void AquariumAudioService::say(std::string_view entry) const {
  log::info(TAG, std::string(entry) + " web=" + yes_no(links_.web));
}

bool AquariumAudioService::page_has(std::string_view function) const {
  return links_.page != nullptr && links_.page->has_function(function);
}

// A missing page or function makes the call do nothing, so a page may offer only part of the
// functions.
void AquariumAudioService::call_page(std::string_view function, const Record& args) {
  if (page_has(function)) links_.page->call(function, args);
}

void AquariumAudioService::set_up_desktop_players() {
  for (const auto& [id, entry] : sounds()) {
    // Only non-null players are stored, which lets player_of and apply_audio_settings dereference
    // the entries unchecked.
    if (auto player = make_player(entry.player_name, entry.file, entry.loop)) players_[std::string(id)] = std::move(player);
  }
  music_ = make_player(MUSIC_PLAYER, MUSIC_FILE, true);
}

// Can return a player without a stream, so users of the result check has_stream() as well as null.
std::unique_ptr<SoundPlayer> AquariumAudioService::make_player(std::string_view name, std::string_view file, bool repeat) {
  if (links_.players == nullptr) return nullptr;
  const std::string path = join_path(links_.resource_root, file);
  std::error_code error;
  // The error_code form does not throw; a failed check counts as a missing file.
  if (!std::filesystem::exists(path, error)) {
    log::warn(TAG, "missing audio: " + path);
    return nullptr;
  }
  std::unique_ptr<SoundPlayer> player = links_.players->make_player(std::string(name), path);
  // Without a device no stream loads; the mixer has said so once, and the files are not at fault.
  if (player && !player->has_stream() && links_.players->has_device()) log::warn(TAG, "not audio stream: " + path);
  if (player && player->has_stream()) player->set_repeat(repeat);
  return player;
}

SoundPlayer* AquariumAudioService::player_of(std::string_view id) const {
  auto it = players_.find(id);
  return it != players_.end() && it->second->has_stream() ? it->second.get() : nullptr;
}

// Browsers hold back audio until the user acts, so this is called on input. On web the unlock goes
// to the page even during a platform pause, but the music does not start.
void AquariumAudioService::unlock_audio_from_user_gesture(std::string_view reason) {
  if (links_.web) {
    call_page("tirelAudioUnlock", Record::array());
    if (!paused_) start_web_music_once();
    say("unlock_web:" + std::string(reason));
    return;
  }
  if (paused_) {
    say("unlock_desktop_blocked_platform:" + std::string(reason));
    return;
  }
  start_desktop_music();
  say("unlock_desktop:" + std::string(reason));
}

void AquariumAudioService::notice_input(bool is_press, bool is_repeat) {
  // Repeats from a held key are skipped. Each fresh press unlocks again, which does not restart
  // music that is already playing.
  if (is_press && !is_repeat) unlock_audio_from_user_gesture("input");
}

// The flag also tells set_platform_paused whether there is music to resume.
void AquariumAudioService::start_web_music_once() {
  if (music_started_) return;
  call_page("tirelStartMusic", Record::array());
  music_started_ = true;
}

void AquariumAudioService::start_desktop_music() {
  if (!music_ || !music_->has_stream()) return;
  // Music that is already playing is only unpaused, so it continues instead of starting over.
  if (music_->is_playing()) {
    music_->set_stream_paused(false);
  } else {
    music_->play_from_start();
  }
}

// Each id has one desktop player, so a quick second call cuts off the first sound and starts it
// again. A successful call also starts the music, whereas a missing player returns before that.
void AquariumAudioService::play_one_shot(std::string_view id) {
  const std::string name(id);
  if (links_.web) {
    if (paused_) return say("play_web_blocked_platform:" + name);
    call_page("tirelPlaySound", Record::array({name}));
    start_web_music_once();
    return say("play_web:" + name);
  }
  if (paused_) return say("play_desktop_blocked_platform:" + name);
  SoundPlayer* player = player_of(id);
  if (player == nullptr) return say("missing_desktop_player:" + name);
  player->play_from_start();
  start_desktop_music();
  say("play_desktop:" + name);
}

void AquariumAudioService::play_loop(std::string_view id) {
  const std::string name(id);
  if (links_.web) {
    if (paused_) return say("play_loop_web_blocked_platform:" + name);
    call_page("tirelPlayLoop", Record::array({name}));
    return say("play_loop_web:" + name);
  }
  if (paused_) return say("play_loop_desktop_blocked_platform:" + name);
  SoundPlayer* player = player_of(id);
  if (player == nullptr) return say("missing_loop_desktop_player:" + name);
  player->set_repeat(true);
  // Repeated calls while the loop runs leave it alone, so it does not jump back to its start.
  if (!player->is_playing()) player->play_from_start();
  say("play_loop_desktop:" + name);
}

// Has no pause check, because set_platform_paused stops the care loops after paused_ is already
// set.
void AquariumAudioService::stop_loop(std::string_view id) {
  const std::string name(id);
  if (links_.web) {
    call_page("tirelStopLoop", Record::array({name}));
    return say("stop_loop_web:" + name);
  }
  if (SoundPlayer* player = player_of(id)) player->stop();
  say("stop_loop_desktop:" + name);
}

void AquariumAudioService::stop_care_loops() {
  stop_sponge_scrub_loop();
  stop_feed_pour_loop();
}

void AquariumAudioService::set_platform_paused(bool paused, std::string_view reason) {
  paused_ = paused;
  // The care loops are stopped, not held, so a resume does not bring them back.
  if (paused) stop_care_loops();
  const std::string tail = std::string(yes_no(paused)) + ":" + std::string(reason);
  if (links_.web) {
    if (paused) {
      // Pages without the dedicated pause function get a plain music stop; the resume below falls
      // back to a plain start in the same way.
      call_page(page_has("tirelPauseForPlatform") ? "tirelPauseForPlatform" : "tirelStopMusic", Record::array());
    } else {
      call_page("tirelAudioUnlock", Record::array());
      // Without this check a resume would start music that no user action had yet begun.
      if (music_started_) {
        call_page(page_has("tirelResumeFromPlatform") ? "tirelResumeFromPlatform" : "tirelStartMusic", Record::array());
      }
    }
    return say("platform_paused_web:" + tail);
  }
  if (music_ && music_->has_stream()) music_->set_stream_paused(paused);
  say("platform_paused_desktop:" + tail);
}

// Null or an empty object means "use the stored settings", or the defaults when no service is
// linked. Other records are normalized by the service, or used as given without one.
Record AquariumAudioService::settings_to_apply(const Record& given) const {
  const bool empty = given.is_null() || (given.is_object() && given.empty());
  if (links_.settings == nullptr) return empty ? default_settings() : given;
  return links_.settings->normalize_settings(empty ? links_.settings->get_app_settings() : given);
}

void AquariumAudioService::apply_audio_settings(const Record& given) {
  const Record settings = settings_to_apply(given);
  // The service receives the settings on both builds, before the page or the players do.
  if (links_.settings != nullptr) links_.settings->apply_audio_settings(settings);
  const bool muted = rec::get_bool(settings, "sound_muted", false);
  const double music = clamped_volume(settings, "music_volume", 0.8);
  const double effects = clamped_volume(settings, "effects_volume", 0.85);
  if (links_.web) {
    call_page("tirelApplyAudioSettings",
              Record::array({Record{{"sound_muted", muted}, {"music_volume", page_number(music)},
                                    {"effects_volume", page_number(effects)}}}));
    return;
  }
  if (music_ && music_->has_stream()) {
    music_->set_volume_db(level_db(MUSIC_LEVEL_SCALE * music));
    // Only pauses; raising the volume again does not resume the stream here, which is left to
    // start_desktop_music or the end of a platform pause.
    if (muted || music <= SILENT_VOLUME) music_->set_stream_paused(true);
  }
  for (auto& [id, player] : players_) {
    if (player->has_stream()) player->set_volume_db(level_db(effects));
  }
}

}  // namespace aq
