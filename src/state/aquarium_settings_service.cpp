/*
 * Turns a settings record of any shape into a complete one and draws the working language and the
 * mixer levels from it. normalize_settings is the gate: the language lookup and the audio code
 * both run their input through it first, so their typed reads always find the keys. The language
 * is resolved from the player's choice, then the platform's answer, then the system locale, then
 * Russian. Nothing is stored between calls; the only lasting effect is on the mixer's buses.
 */
#include "state/aquarium_settings_service.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/service_registry.hpp"
#include "rules/l10n/platform_language.hpp"
#include "state/language_sources.hpp"

namespace aq {

namespace {
struct LanguageOption {
  const char* id;
  const char* title;
};

// The one list of accepted language ids, in the order get_language_options returns them. "auto" is
// in it, so is_language_supported accepts it as a setting; is_real_language is the test that
// leaves it out.
constexpr LanguageOption LANGUAGE_OPTIONS[] = {
    {AquariumSettingsService::LANGUAGE_AUTO, "Авто"},   {AquariumSettingsService::LANGUAGE_RU, "Русский"},
    {AquariumSettingsService::LANGUAGE_EN, "English"},  {AquariumSettingsService::LANGUAGE_ES, "Español"},
    {AquariumSettingsService::LANGUAGE_TR, "Türkçe"},
};

constexpr const char* MASTER_BUS = "Master";

std::string lower(std::string text) {
  // tolower is undefined for negative values other than EOF, and the bytes of non-ASCII text can
  // be negative chars, hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Lower case, "_" read as "-", the part before the first "-". A locale name's encoding
// (".UTF-8") and modifier ("@euro") are not part of its language code.
std::string language_part(const std::string& code) {
  // Cutting at "." or "@" comes first: "de_DE.UTF-8@euro" becomes "de_de", then "de-de", then
  // "de". When no separator is found, substr keeps the whole text.
  std::string text = lower(code.substr(0, code.find_first_of(".@")));
  std::replace(text.begin(), text.end(), '_', '-');
  return text.substr(0, text.find('-'));
}

bool is_real_language(const std::string& id) {
  return id != AquariumSettingsService::LANGUAGE_AUTO && AquariumSettingsService::is_language_supported(id);
}
}  // namespace

// The value types matter as much as the values: normalize_settings reads these entries back as
// bool and double to use them as fallbacks.
Record AquariumSettingsService::get_default_settings() {
  Record out = Record::object();
  out["language_id"] = DEFAULT_LANGUAGE_ID;
  out["sound_muted"] = DEFAULT_SOUND_MUTED;
  out["music_volume"] = DEFAULT_MUSIC_VOLUME;
  out["effects_volume"] = DEFAULT_EFFECTS_VOLUME;
  out["fullscreen_enabled"] = DEFAULT_FULLSCREEN_ENABLED;
  return out;
}

Record AquariumSettingsService::get_language_options() {
  Record out = Record::array();
  for (const auto& option : LANGUAGE_OPTIONS) out.push_back({{"id", option.id}, {"title", option.title}});
  return out;
}

bool AquariumSettingsService::is_language_supported(std::string_view language_id) {
  return std::any_of(std::begin(LANGUAGE_OPTIONS), std::end(LANGUAGE_OPTIONS),
                     [&](const LanguageOption& o) { return language_id == o.id; });
}

// An unknown id comes back as its own title, so the caller still has something to show.
std::string AquariumSettingsService::get_language_title(std::string_view language_id) {
  for (const auto& option : LANGUAGE_OPTIONS) {
    if (language_id == option.id) return option.title;
  }
  return std::string(language_id);
}

// Starts from the defaults and copies over only the five known keys, so unknown keys are dropped
// and missing ones filled in. A value that is no object gives plain defaults, and an unsupported
// language leaves "auto".
Record AquariumSettingsService::normalize_settings(const Record& value) {
  Record out = get_default_settings();
  if (!value.is_object()) return out;
  if (const Record* language = rec::find(value, "language_id")) {
    const std::string id = rec::to_text(*language);
    if (is_language_supported(id)) out["language_id"] = id;
  }
  for (const char* key : {"sound_muted", "fullscreen_enabled"}) {
    out[key] = rec::get_bool(value, key, out[key].get<bool>());
  }
  for (const char* key : {"music_volume", "effects_volume"}) {
    out[key] = rec::get_real_clamped(value, key, out[key].get<double>(), 0.0, 1.0);
  }
  return out;
}

// Normalizing first means that even an empty record works: its language becomes "auto", which is
// then resolved from the platform.
std::string AquariumSettingsService::get_effective_language_id(const Record& settings) {
  const std::string chosen = normalize_settings(settings)["language_id"].get<std::string>();
  return chosen != LANGUAGE_AUTO ? chosen : detect_platform_language_id();
}

std::string AquariumSettingsService::detect_platform_language_id() {
  return choose_platform_language(PlatformLanguage::get_platform_language(), system_locale_name());
}

// The portal's answer is only lowercased, so "EN" matches "en", while the locale is also cut down
// to its language. With no portal answer, "tr_TR.UTF-8" gives "tr"; a locale of "C" matches
// nothing and ends at "ru". An answer of "auto" is passed over, so the result is always a real
// language.
std::string AquariumSettingsService::choose_platform_language(const std::string& platform_answer,
                                                              const std::string& locale_name) {
  if (const std::string portal = lower(platform_answer); is_real_language(portal)) return portal;
  if (const std::string locale = language_part(locale_name); is_real_language(locale)) return locale;
  return LANGUAGE_RU;
}

double AquariumSettingsService::linear_to_db(double linear) {
  // NaN and both infinities count as 0, so a broken value goes silent instead of loud.
  const double clamped = std::isfinite(linear) ? std::clamp(linear, 0.0, 1.0) : 0.0;
  // 0.5 gives about -6.02 dB and 1.0 gives 0 dB. The cut-off also keeps log10 away from 0, where
  // it is minus infinity; the formula would give -60 dB at 0.001, but the result there is already
  // -80.
  return clamped <= 0.001 ? SILENT_DB : 20.0 * std::log10(clamped);
}

// The first name that exists wins, and a bus is added only when none does. Each caller's fallback
// is also in its list of names, so the next call can find the added bus instead of adding another.
// Index 0 is a valid bus, hence the test against 0 and not for truth.
int AquariumSettingsService::find_or_add_bus(AudioBusControl& mixer, std::initializer_list<const char*> names,
                                             const char* fallback) {
  for (const char* name : names) {
    if (const int bus = mixer.find_bus(name); bus >= 0) return bus;
  }
  return mixer.add_bus(fallback, MASTER_BUS);
}

void AquariumSettingsService::apply_audio_settings(const Record& settings, AudioBusControl& mixer) {
  const Record s = normalize_settings(settings);
  // Muting acts on the master bus alone, and the two volumes below are set even while muted, so
  // unmuting needs no other change. Without a master bus the mute is skipped and none is created.
  if (const int master = mixer.find_bus(MASTER_BUS); master >= 0) mixer.set_bus_mute(master, s["sound_muted"].get<bool>());
  const int music = find_or_add_bus(mixer, {"Music", "music", "Музыка"}, "Music");
  mixer.set_bus_volume_db(music, linear_to_db(s["music_volume"].get<double>()));
  const int effects = find_or_add_bus(mixer, {"SFX", "Effects", "effects", "Звуки"}, "Effects");
  mixer.set_bus_volume_db(effects, linear_to_db(s["effects_volume"].get<double>()));
}

void AquariumSettingsService::apply_audio_settings(const Record& settings) {
  ServiceRegistry* registry = ServiceRegistry::current();
  if (registry == nullptr) return;
  if (auto* mixer = registry->first_of<AudioBusControl>()) apply_audio_settings(settings, *mixer);
}

}  // namespace aq
