/*
 * Runs one edit cycle: a control's change goes into the copy, commit() normalizes and applies it,
 * the signal reports it, and fill() writes the result back into the controls. The filling flag
 * breaks the loop this could cause, since the setters ignore calls made while the controls are
 * being written. A language change from the localization service also refreshes texts and
 * controls. The linked services may be null, and then their step is skipped or a built-in fallback
 * is used.
 */
#include "platform/settings_editor.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/rounding.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/settings_port.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {

namespace {

constexpr const char* UNLOCK_REASON = "settings";

struct TitleRow {
  const char* id;
  const char* key;
  const char* fallback;
};

// Doubles as the language list, in this order, when the settings port gives none.
constexpr std::array<TitleRow, 5> LANGUAGE_TITLES{{{"auto", "settings.language.auto", "Авто"},
                                                   {"ru", "settings.language.ru", "Русский"},
                                                   {"en", "settings.language.en", "English"},
                                                   {"es", "settings.language.es", "Español"},
                                                   {"tr", "settings.language.tr", "Türkçe"}}};

// Fills the copy until open() replaces it, so the getters have values from the start.
Record default_settings() {
  return Record{{"language_id", "auto"}, {"sound_muted", false}, {"music_volume", 0.8}, {"effects_volume", 0.85},
                {"fullscreen_enabled", false}};
}

// Replaces {name} with a value when no translation service is there to do it.
std::string filled(std::string text, const Record& values) { return fill_placeholders(std::move(text), values); }

}  // namespace

SettingsEditor::SettingsEditor(Links links, SettingsView& view) : links_(links), view_(view), copy_(default_settings()) {
  if (links_.l10n != nullptr) {
    language_connection_ = links_.l10n->language_changed.connect([this](const std::string&) { on_language_changed(); });
  }
}

SettingsEditor::~SettingsEditor() {
  // The connected lambda holds this, so it must not outlive the editor.
  language_connection_.disconnect();
}

Record SettingsEditor::normalized(const Record& value) const {
  return links_.settings != nullptr ? links_.settings->normalize_settings(value) : value;
}

void SettingsEditor::open(const Record& settings) {
  copy_ = normalized(settings);
  // The credit is no part of the record, so it starts hidden at every opening.
  credit_shown_ = false;
  view_.refresh_texts();
  fill();
}

void SettingsEditor::fill() {
  // Must be set before the view touches its controls: a slider moved by code may report a change
  // just as one moved by hand.
  filling_ = true;
  view_.fill_controls();
  filling_ = false;
}

void SettingsEditor::commit() {
  if (filling_) return;
  // Normalizing first gives every receiver below the same corrected values, and the refill at the
  // end shows them in the controls.
  copy_ = normalized(copy_);
  if (links_.settings != nullptr) links_.settings->apply_audio_settings(copy_);
  if (links_.l10n != nullptr) links_.l10n->apply_settings(copy_);
  // A deep copy, so a listener that keeps the record is not affected by later edits.
  settings_changed.emit(rec::deep_copy(copy_));
  if (links_.audio != nullptr) {
    // On a web page sound may start only from a user's gesture, so the unlock comes before the
    // settings reach the sound service.
    links_.audio->unlock_audio_from_user_gesture(UNLOCK_REASON);
    links_.audio->apply_audio_settings(rec::deep_copy(copy_));
  }
  fill();
}

void SettingsEditor::on_language_changed() {
  view_.refresh_texts();
  fill();
}

void SettingsEditor::toggle_mute() {
  if (filling_) return;
  copy_["sound_muted"] = !rec::get_bool(copy_, "sound_muted");
  commit();
}

void SettingsEditor::set_music_volume(double volume) {
  if (filling_) return;
  copy_["music_volume"] = volume;
  commit();
}

void SettingsEditor::set_effects_volume(double volume) {
  if (filling_) return;
  copy_["effects_volume"] = volume;
  commit();
}

void SettingsEditor::choose_language(const std::string& language_id) {
  if (filling_) return;
  copy_["language_id"] = language_id;
  commit();
}

void SettingsEditor::toggle_credit() {
  if (links_.audio != nullptr) links_.audio->unlock_audio_from_user_gesture(UNLOCK_REASON);
  credit_shown_ = !credit_shown_;
}

void SettingsEditor::press_fullscreen() {
  WindowModeService* modes = links_.window_mode;
  if (modes == nullptr) return;
  // The target comes from the window, not the copy, because the mode can change without this
  // editor, as with F11.
  const bool target = !modes->is_fullscreen();
  modes->set_fullscreen(target);
  // Stores the requested mode and reports it without commit(), so sound and language are not
  // applied again and the controls are not refilled.
  copy_["fullscreen_enabled"] = target;
  settings_changed.emit(rec::deep_copy(copy_));
}

std::string SettingsEditor::text(const std::string& key, const std::string& fallback) const {
  return links_.l10n != nullptr ? links_.l10n->t(key, fallback) : fallback;
}

std::string SettingsEditor::mute_text() const {
  return rec::get_bool(copy_, "sound_muted") ? text("settings.sound.mute_off", "Тихо") : text("settings.sound.mute_on", "Звук");
}

// A volume of 0.85 becomes 85 and reads "85%".
std::string SettingsEditor::percent_text(double volume) { return std::to_string(round_to_int(volume * 100.0)) + "%"; }

std::string SettingsEditor::music_percent() const { return percent_text(rec::get_real(copy_, "music_volume", 0.8)); }

std::string SettingsEditor::effects_percent() const { return percent_text(rec::get_real(copy_, "effects_volume", 0.85)); }

std::string SettingsEditor::fullscreen_text() const { return fullscreen_text_for(rec::get_bool(copy_, "fullscreen_enabled")); }

std::string SettingsEditor::fullscreen_text_from_window() const {
  if (links_.window_mode == nullptr) return fullscreen_text();
  return fullscreen_text_for(links_.window_mode->is_fullscreen());
}

std::string SettingsEditor::fullscreen_text_for(bool on) const {
  return on ? text("settings.display.fullscreen_exit", "Выйти из полного экрана")
            : text("settings.display.fullscreen_enter", "На весь экран");
}

std::string SettingsEditor::credit_text() const {
  // Without the sound service there is no track data, so the whole block is one text; otherwise
  // each label is translated on its own.
  if (links_.audio == nullptr) {
    return text("settings.music.track_info",
                "Музыка:\n“Jar of Small Tides”\nTirel Game\nЛицензия: © Tirel Game, написана для этой игры\n"
                "Источник: синтезирована для этой игры");
  }
  const MusicTrackInfo info = links_.audio->get_current_music_track_info();
  // A default-made record supplies the fields the current track leaves empty, one field at a time.
  const MusicTrackInfo defaults;
  auto or_default = [](const std::string& value, const std::string& fallback) { return value.empty() ? fallback : value; };
  return text("settings.music.track_info_title", "Музыка") + ": “" + or_default(info.title, defaults.title) + "”\n" +
         or_default(info.artist, defaults.artist) + "\n" + text("settings.music.track_info_license", "Лицензия") + ": " +
         or_default(info.license, defaults.license) + "\n" + text("settings.music.track_info_source", "Источник") + ": " +
         or_default(info.source, defaults.source);
}

std::string SettingsEditor::language_title(const std::string& id) const {
  for (const TitleRow& row : LANGUAGE_TITLES) {
    if (id == row.id) return text(row.key, row.fallback);
  }
  // An id outside the table is shown as it stands.
  return id;
}

std::vector<LanguageItem> SettingsEditor::language_items() const {
  std::vector<LanguageItem> items;
  Record options = links_.settings != nullptr ? links_.settings->get_language_options() : Record::array();
  // A port that is absent, returns something other than a list or returns an empty one leads to
  // the built-in table.
  if (!options.is_array() || options.empty()) {
    options = Record::array();
    for (const TitleRow& row : LANGUAGE_TITLES) options.push_back(Record{{"id", row.id}});
  }
  for (const Record& option : options) {
    const std::string id = rec::get_string(option, "id");
    items.push_back({id, language_title(id)});
  }
  return items;
}

int SettingsEditor::selected_language_index() const {
  const std::vector<LanguageItem> items = language_items();
  const std::string chosen = rec::get_string(copy_, "language_id", "auto");
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].id == chosen) return static_cast<int>(i);
  }
  // No match means the chosen id is not among the offered items; a record without an id was looked
  // up as "auto".
  return -1;
}

std::string SettingsEditor::auto_hint() const {
  if (rec::get_string(copy_, "language_id") != "auto") return "";
  // Without a port the hint assumes Russian; with no localization either, it reads "Авто сейчас
  // даёт: Русский".
  const std::string effective = links_.settings != nullptr ? links_.settings->get_effective_language_id(copy_) : "ru";
  const Record values{{"language", language_title(effective)}};
  const std::string fallback = "Авто сейчас даёт: {language}";
  return links_.l10n != nullptr ? links_.l10n->tf("settings.language.auto_hint", values, fallback) : filled(fallback, values);
}

void SettingsEditor::play_click() const {
  if (links_.audio == nullptr) return;
  links_.audio->unlock_audio_from_user_gesture(UNLOCK_REASON);
  links_.audio->play_button_click();
}

}  // namespace aq
