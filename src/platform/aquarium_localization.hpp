#pragma once
// The translation service "Aqua_L10n": every table of the four languages loaded once at set-up
// (translation table merged with its phrase table), lookups that fall back from the current
// language to Russian to the caller's text to the key, and the language choice.

#include <map>
#include <string>
#include <vector>

#include "base/text_lookup.hpp"
#include "engine/core/signal.hpp"
#include "rules/l10n/language_key_check.hpp"
#include "state/language_sources.hpp"

namespace aq {

class SettingsPort;

class AquariumLocalization final : public TextLookup, public LanguageKeyCheck, public SettingsReceiver {
public:
  // Loads data/localization/<id>.json and data/localization/phrases/<id>_phrases.json for each
  // language under `resource_root`. `debug_build` switches has_key_for_language on.
  explicit AquariumLocalization(const std::string& resource_root, const SettingsPort* settings = nullptr,
                                bool debug_build = false);

  std::string t(std::string_view key, std::string_view fallback = "") const override;
  std::string tf(std::string_view key, const Record& values, std::string_view fallback = "") const override;
  std::vector<std::string> ta(std::string_view key, const std::vector<std::string>& fallback = {}) const;
  bool has_key_for_language(std::string_view language_id, std::string_view key) const override;

  void set_language(std::string_view language_id);
  // Makes the record's effective language current.
  void apply_settings(const Record& settings) override;
  const std::string& current_language_id() const { return current_language_id_; }

  // Emitted with the new id whenever the current language really changes.
  Signal<const std::string&> language_changed;

  // The files of one language under a resource root.
  static std::string table_path(const std::string& resource_root, std::string_view language_id);
  static std::string phrase_table_path(const std::string& resource_root, std::string_view language_id);

private:
  // The value of the key in the current language, else in Russian; null when neither holds it.
  const Record* find_value(std::string_view key) const;

  std::map<std::string, Record, std::less<>> tables_;
  std::string current_language_id_ = "ru";
  const SettingsPort* settings_;
  bool debug_build_;
};

}  // namespace aq
