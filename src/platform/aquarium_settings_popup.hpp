#pragma once
// The settings window, built in code: sound on or off, music and effects volume, fullscreen,
// the language and the music credit. Every change applies at once and is reported with
// settings_changed for the owning screen to store and save; closing only hides it.

#include <memory>

#include "base/record.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "platform/settings_editor.hpp"
#include "platform/state_settings_port.hpp"

namespace aq {

class Button;
class Label;
class OptionList;
class Panel;
class Slider;

class AquariumSettingsPopup final : public Control, public SettingsView {
public:
  static constexpr int DRAW_ORDER = 92;
  static constexpr double FULLSCREEN_REREAD_SECONDS = 0.3;

  AquariumSettingsPopup();
  ~AquariumSettingsPopup() override;

  void open_settings(const Record& settings);
  void close_popup();

  // A deep copy of the window's record after every change.
  Signal<const Record&> settings_changed;

  const SettingsEditor* editor() const { return editor_.get(); }

  void ready() override;
  void refresh_texts() override;
  void fill_controls() override;

private:
  void build();
  void build_sound_card(Node& cards);
  void build_display_card(Node& cards);
  void build_language_card(Node& cards);
  void make_editor();
  void fit_window();
  void pop_in();
  void align_volume_titles();
  void rebuild_language_list();
  void on_fullscreen_pressed();
  void give_buttons_click_sound();

  StateSettingsPort port_;
  std::unique_ptr<SettingsEditor> editor_;
  Panel* window_ = nullptr;
  Label* title_ = nullptr;
  Label* sound_title_ = nullptr;
  Button* mute_ = nullptr;
  Label* music_title_ = nullptr;
  Button* credit_button_ = nullptr;
  Slider* music_ = nullptr;
  Label* music_percent_ = nullptr;
  Panel* credit_ = nullptr;
  Label* credit_text_ = nullptr;
  Label* effects_title_ = nullptr;
  Slider* effects_ = nullptr;
  Label* effects_percent_ = nullptr;
  Label* display_title_ = nullptr;
  Button* fullscreen_ = nullptr;
  Label* language_title_ = nullptr;
  OptionList* languages_ = nullptr;
  Label* auto_hint_ = nullptr;
  Button* close_ = nullptr;
};

}  // namespace aq
