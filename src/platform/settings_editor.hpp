#pragma once
// What the settings window does, apart from drawing: it edits a copy of the settings record,
// applies every change at once (buses, language, sound) and reports it for saving, switches
// fullscreen, and gives the window its texts. The window's widgets call it and show its texts.

#include <functional>
#include <string>
#include <vector>

#include "base/record.hpp"
#include "engine/core/signal.hpp"

namespace aq {

class AquariumAudioService;
class AquariumLocalization;
class SettingsPort;
class WindowModeService;

// The window's side: rebuilds its texts and writes the copy into its controls.
class SettingsView {
public:
  virtual ~SettingsView() = default;
  virtual void refresh_texts() = 0;
  virtual void fill_controls() = 0;
};

struct LanguageItem {
  std::string id;
  std::string title;
};

class SettingsEditor {
public:
  struct Links {
    SettingsPort* settings = nullptr;
    AquariumLocalization* l10n = nullptr;
    AquariumAudioService* audio = nullptr;
    WindowModeService* window_mode = nullptr;
  };
  SettingsEditor(Links links, SettingsView& view);
  ~SettingsEditor();
  SettingsEditor(const SettingsEditor&) = delete;
  SettingsEditor& operator=(const SettingsEditor&) = delete;

  // Starts editing a normalized copy of `settings` and fills the view.
  void open(const Record& settings);

  void toggle_mute();
  void set_music_volume(double volume);
  void set_effects_volume(double volume);
  void choose_language(const std::string& language_id);
  void toggle_credit();
  void press_fullscreen();
  // Writes the copy into the controls; control changes during it commit nothing.
  void fill();

  const Record& settings() const { return copy_; }
  bool is_filling() const { return filling_; }
  bool is_credit_shown() const { return credit_shown_; }

  // Texts the window shows.
  std::string text(const std::string& key, const std::string& fallback) const;
  std::string mute_text() const;
  static std::string percent_text(double volume);
  std::string music_percent() const;
  std::string effects_percent() const;
  // The fullscreen button's text from the copy (opening, refills, text refreshes) or from the
  // real window mode (right after a press and 0.3 s later; the copy without the service).
  std::string fullscreen_text() const;
  std::string fullscreen_text_from_window() const;
  std::string credit_text() const;
  std::vector<LanguageItem> language_items() const;
  int selected_language_index() const;
  std::string auto_hint() const;
  // The click of a window button: unlock for the gesture, then the click sound.
  void play_click() const;

  // Emitted with a deep copy of the edited record after every change.
  Signal<const Record&> settings_changed;

private:
  void commit();
  void on_language_changed();
  std::string language_title(const std::string& id) const;
  std::string fullscreen_text_for(bool on) const;
  Record normalized(const Record& value) const;

  Links links_;
  SettingsView& view_;
  Record copy_;
  bool filling_ = false;
  bool credit_shown_ = false;
  Connection language_connection_;
};

}  // namespace aq
