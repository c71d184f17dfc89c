/*
 * Checks how settings are repaired, how the language is chosen and how volumes reach the audio
 * mixer. Loose input passes through the normalizer, which fills gaps from the defaults. A language
 * of "auto" is then resolved through the platform service, the locale and finally Russian. Volumes
 * are turned from a 0 to 1 scale into decibels and set on mixer buses that are looked up by name
 * or created.
 */
#include <gtest/gtest.h>

#include "base/service_registry.hpp"
#include "state/aquarium_settings_service.hpp"
#include "state/fake_audio_mixer.hpp"
#include "state/language_sources.hpp"

namespace aq {
namespace {

using S = AquariumSettingsService;
using testing_support::FakeAudioMixer;

TEST(SettingsRecord, defaults_have_five_keys_in_order) {
  // The text is compared as a whole, so the order of the keys counts as well as their values.
  EXPECT_EQ(S::get_default_settings().dump(),
            R"({"language_id":"auto","sound_muted":false,"music_volume":0.8,"effects_volume":0.85,"fullscreen_enabled":false})");
}

TEST(SettingsRecord, anything_but_a_record_normalizes_to_the_defaults) {
  for (const Record& value : {Record("text"), Record::array({1, 2}), Record(), Record(3.5)}) {
    EXPECT_EQ(S::normalize_settings(value), S::get_default_settings()) << value.dump();
  }
}

// Volumes are held within 0 to 1, so 1.5 becomes 1.0 and -0.2 becomes 0.0. Keys outside the
// defaults are dropped.
TEST(SettingsRecord, normalizer_keeps_supported_languages_and_clamps_volumes) {
  const Record normalized = S::normalize_settings(Record::parse(
      R"({"language_id": "tr", "music_volume": 1.5, "effects_volume": -0.2, "sound_muted": true, "extra": 1})"));
  EXPECT_EQ(normalized["language_id"], "tr");
  EXPECT_EQ(normalized["music_volume"].get<double>(), 1.0);
  EXPECT_EQ(normalized["effects_volume"].get<double>(), 0.0);
  EXPECT_TRUE(normalized["sound_muted"].get<bool>());
  EXPECT_FALSE(normalized.contains("extra"));
  // Stored ids are matched exactly, capitals included: "EN" falls back to "auto" rather than being
  // read as "en".
  for (const char* id : {"EN", "de", ""}) {
    EXPECT_EQ(S::normalize_settings({{"language_id", id}})["language_id"], "auto") << id;
  }
  // A whole number is accepted but kept as a floating-point value, while text is replaced by the
  // default of 0.8.
  const Record whole = S::normalize_settings({{"music_volume", 1}});
  EXPECT_TRUE(whole["music_volume"].is_number_float());
  EXPECT_EQ(S::normalize_settings({{"music_volume", "loud"}})["music_volume"].get<double>(), 0.8);
}

TEST(SettingsRecord, language_options_and_titles) {
  const Record options = S::get_language_options();
  ASSERT_EQ(options.size(), 5u);
  EXPECT_EQ(options[2]["id"], "en");
  EXPECT_EQ(S::get_language_title("es"), "Español");
  EXPECT_EQ(S::get_language_title("de"), "de");
  EXPECT_TRUE(S::is_language_supported("auto"));
  EXPECT_FALSE(S::is_language_supported("RU"));
}

// An unsupported portal answer is passed over, not passed on: "de" leads to the locale, and to
// Russian when that is German too. Capitals are accepted here, unlike in stored settings. "auto"
// is a valid setting but not a language, so as a portal answer it is skipped.
TEST(SettingsRecord, auto_resolves_through_portal_then_locale_then_russian) {
  EXPECT_EQ(S::choose_platform_language("de", "de_DE.UTF-8"), "ru");
  EXPECT_EQ(S::choose_platform_language("de", "en_US.UTF-8"), "en");
  EXPECT_EQ(S::choose_platform_language("TR", "en_US"), "tr");
  EXPECT_EQ(S::choose_platform_language("", "es-ES"), "es");
  EXPECT_EQ(S::choose_platform_language("auto", ""), "ru");
}

// The language is what stands before the first separator, be it "_", "-", "." or "@".
TEST(SettingsRecord, locale_names_with_an_encoding_or_modifier_give_their_language) {
  EXPECT_EQ(S::choose_platform_language("", "en.UTF-8"), "en");
  EXPECT_EQ(S::choose_platform_language("", "tr_TR.UTF-8@turkish"), "tr");
  EXPECT_EQ(S::choose_platform_language("", "es@euro"), "es");
  EXPECT_EQ(S::choose_platform_language("", "de.UTF-8"), "ru");
}

class FixedPortal : public PlatformLanguageSource {
public:
  std::string get_platform_language() override { return "es"; }
};

TEST(SettingsRecord, effective_language_asks_the_registered_ad_service) {
  ServiceRegistry registry;
  registry.add("AdService", std::make_shared<FixedPortal>());
  // The scope makes this registry the one the settings look in for the length of the test. A
  // language chosen by the player wins without the portal's answer.
  ScopedServiceRegistry scope(registry);
  EXPECT_EQ(S::get_effective_language_id(S::get_default_settings()), "es");
  EXPECT_EQ(S::get_effective_language_id({{"language_id", "en"}}), "en");
}

// The value is 20 * log10(volume): 0.5 gives -6.02. At 0.001 the formula would give -60, but the
// floor sets -80 there, while 0.0011 just above it still follows the formula.
TEST(SettingsAudio, volumes_become_decibels_with_a_silent_floor) {
  EXPECT_DOUBLE_EQ(S::linear_to_db(0.001), -80.0);
  EXPECT_NEAR(S::linear_to_db(0.0011), -59.17, 0.01);
  EXPECT_NEAR(S::linear_to_db(0.8), -1.94, 0.01);
  EXPECT_NEAR(S::linear_to_db(0.5), -6.02, 0.01);
  EXPECT_DOUBLE_EQ(S::linear_to_db(1.0), 0.0);
}

TEST(SettingsAudio, creates_missing_buses_once_and_mutes_only_master) {
  FakeAudioMixer mixer;
  Record settings = S::get_default_settings();
  settings["sound_muted"] = true;
  S::apply_audio_settings(settings, mixer);
  // The second call must find the buses the first one made, so the count stays at three.
  S::apply_audio_settings(settings, mixer);
  ASSERT_EQ(mixer.buses.size(), 3u);
  EXPECT_TRUE(mixer.bus("Master").muted);
  EXPECT_EQ(mixer.bus("Music").send_to, "Master");
  EXPECT_NEAR(mixer.bus("Music").volume_db, -1.94, 0.01);
  EXPECT_NEAR(mixer.bus("Effects").volume_db, -1.41, 0.01);
  EXPECT_FALSE(mixer.bus("Effects").muted);
}

// A mixer may already hold these buses under other names. They are used as they stand, so no
// second music or effects bus appears.
TEST(SettingsAudio, finds_buses_by_their_other_names) {
  FakeAudioMixer mixer;
  mixer.add_bus("Музыка", "Master");
  mixer.add_bus("SFX", "Master");
  S::apply_audio_settings({{"music_volume", 0.5}, {"effects_volume", 0.0}}, mixer);
  ASSERT_EQ(mixer.buses.size(), 3u);
  EXPECT_NEAR(mixer.bus("Музыка").volume_db, -6.02, 0.01);
  EXPECT_DOUBLE_EQ(mixer.bus("SFX").volume_db, -80.0);
}

}  // namespace
}  // namespace aq
