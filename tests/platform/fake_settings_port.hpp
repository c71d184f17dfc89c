/*
 * Stands in for the settings service behind SettingsPort. A test fills stored and auto_language
 * beforehand and reads bus_applied and saves afterwards. Stored settings are read through
 * normalize_settings, so a full record comes back even when stored is empty.
 */
#pragma once
// Settings and game state for platform tests: records what was saved and applied.

#include <string>
#include <vector>

#include "platform/settings_port.hpp"

namespace aq::test {

class FakeSettingsPort final : public SettingsPort {
public:
  Record normalize_settings(const Record& value) const override {
    Record out{{"language_id", "auto"}, {"sound_muted", false}, {"music_volume", 0.8}, {"effects_volume", 0.85},
               {"fullscreen_enabled", false}};
    if (!value.is_object()) return out;
    for (auto it = out.begin(); it != out.end(); ++it) {
      // Only keys of the default record are kept, and a value of another JSON type is ignored: a
      // language_id of 5 leaves "auto".
      if (value.contains(it.key()) && value[it.key()].type() == it.value().type()) it.value() = value[it.key()];
    }
    // A whole number such as 1 has a different JSON type from the default 0.8, so the loop above
    // passes it over and it is taken here.
    if (value.contains("music_volume") && value["music_volume"].is_number()) out["music_volume"] = value["music_volume"];
    if (value.contains("effects_volume") && value["effects_volume"].is_number())
      out["effects_volume"] = value["effects_volume"];
    return out;
  }
  Record get_app_settings() const override { return normalize_settings(stored); }
  std::string get_effective_language_id(const Record& settings) const override {
    const std::string id = settings.value("language_id", "auto");
    // A missing id counts as "auto"; any other id is returned unchecked.
    return id == "auto" ? auto_language : id;
  }
  Record get_language_options() const override {
    return Record::array({Record{{"id", "auto"}, {"title", "Авто"}}, Record{{"id", "ru"}, {"title", "Русский"}},
                          Record{{"id", "en"}, {"title", "English"}}, Record{{"id", "es"}, {"title", "Español"}},
                          Record{{"id", "tr"}, {"title", "Türkçe"}}});
  }
  void apply_audio_settings(const Record& settings) override { bus_applied.push_back(settings); }
  void save_now() override { ++saves; }

  Record stored = Record::object();
  std::string auto_language = "ru";
  std::vector<Record> bus_applied;
  int saves = 0;
};

}  // namespace aq::test
