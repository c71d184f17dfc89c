/*
 * Exercises SettingsEditor without a real window: a recording view stands in for the controls, and
 * the services behind it write to a fake port, page and window. Edits go into the editor, which
 * applies them to the services and then emits settings_changed. The fixture's listener notes the
 * title text and the bus state at that very moment, which is how the tests prove that a change
 * takes effect before it is reported.
 */
#include <gtest/gtest.h>

#include "fake_settings_port.hpp"
#include "support/log_capture.hpp"
#include "plain_window.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/settings_editor.hpp"
#include "platform/window_mode_service.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

// A view that writes the copy into "controls" like the window does, a slider firing its
// change handler as it is set.
class RecordingView final : public SettingsView {
public:
  void refresh_texts() override { ++text_refreshes; }
  void fill_controls() override {
    ++fills;
    // Sends the stored volume back into the editor, which must not take it for a user's edit while
    // the controls are being filled. The pointer stays null when no fixture sets it, and then only
    // the fill is counted.
    if (editor != nullptr) editor->set_music_volume(rec::get_real(editor->settings(), "music_volume"));
  }
  SettingsEditor* editor = nullptr;
  int text_refreshes = 0;
  int fills = 0;
};

class Editing : public ::testing::Test {
protected:
  // The comma expression runs write_tables before l10n is built from the folder. Members are
  // initialised in declaration order, so folder and page, which write_tables uses, must stay above
  // l10n.
  Editing()
      : l10n((write_tables(), folder.path()), &port),
        audio({true, &page, nullptr, &port, ""}),
        modes({false, nullptr, &window}),
        editor({&port, &l10n, &audio, &modes}, view) {
    view.editor = &editor;
    editor.settings_changed.connect([this](const Record& s) {
      changes.push_back(s);
      titles_at_change.push_back(editor.text("settings.title", "Настройки"));
      // The empty check guards back(), which has no valid result on an empty list.
      bus_muted_at_change.push_back(!port.bus_applied.empty() && port.bus_applied.back()["sound_muted"] == true);
    });
  }
  void write_tables() {
    folder.write("data/localization/en.json", R"({"settings.title": "Settings", "settings.sound.mute_off": "Muted",
      "settings.language.auto": "Auto"})");
    page.define_result("tirelApplyAudioSettings", Record());
  }

  test::TempFolder folder;
  test::LogCapture log;
  test::FakeSettingsPort port;
  FakeJsHost page;
  test::PlainWindow window;
  AquariumLocalization l10n;
  AquariumAudioService audio;
  WindowModeService modes;
  RecordingView view;
  // Last of the objects under test, because its constructor takes the services and the view
  // declared above it.
  SettingsEditor editor;
  std::vector<Record> changes;
  std::vector<std::string> titles_at_change;
  std::vector<bool> bus_muted_at_change;
};

TEST_F(Editing, filling_the_controls_commits_nothing) {
  // The view sends 0.4 back during the fill; changes must stay empty, and 0.4 shows as 40%.
  editor.open(Record{{"music_volume", 0.4}});
  EXPECT_EQ(view.fills, 1);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(editor.music_percent(), "40%");
}

TEST_F(Editing, every_slider_step_is_committed_and_sent_to_the_page) {
  editor.open(Record::object());
  // Drops the calls made while opening, so the 4 counted below are three music steps and one
  // effects step.
  page.clear_calls();
  for (double v : {0.79, 0.78, 0.77}) editor.set_music_volume(v);
  editor.set_effects_volume(0.5);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[2]["music_volume"], 0.77);
  EXPECT_EQ(page.count("tirelApplyAudioSettings"), 4);
  EXPECT_EQ(editor.effects_percent(), "50%");
}

TEST_F(Editing, mute_reaches_the_buses_before_it_is_reported) {
  editor.open(Record::object());
  editor.toggle_mute();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0]["sound_muted"], true);
  // True only if the port had already received the mute when settings_changed fired.
  EXPECT_EQ(bus_muted_at_change, (std::vector<bool>{true}));
  EXPECT_EQ(editor.mute_text(), "Тихо");
}

TEST_F(Editing, choosing_english_switches_the_texts_before_the_change_is_reported) {
  editor.open(Record{{"language_id", "ru"}});
  // Opening may refresh the texts too, so only a rise above this count shows that the choice did
  // it.
  const int refreshes = view.text_refreshes;
  editor.choose_language("en");
  EXPECT_EQ(titles_at_change, (std::vector<std::string>{"Settings"}));
  EXPECT_GT(view.text_refreshes, refreshes);
  EXPECT_EQ(editor.selected_language_index(), 2);
  EXPECT_EQ(editor.language_items()[0].title, "Auto");
  editor.toggle_mute();
  EXPECT_EQ(editor.mute_text(), "Muted");
}

TEST_F(Editing, auto_language_hint_names_the_effective_language) {
  editor.open(Record{{"language_id", "auto"}});
  EXPECT_EQ(editor.auto_hint(), "Авто сейчас даёт: Русский");
  // The hint asks the port again at each call, so it changes without a new opening.
  port.auto_language = "es";
  EXPECT_EQ(editor.auto_hint(), "Авто сейчас даёт: Español");
  editor.open(Record{{"language_id", "tr"}});
  EXPECT_EQ(editor.auto_hint(), "");
}

TEST_F(Editing, fullscreen_button_targets_the_real_state_and_reports_without_a_commit) {
  // The record says fullscreen while the window is not. The caption follows the record at opening,
  // but the press goes by the window and so enters fullscreen; going by the record, it would have
  // left it.
  editor.open(Record{{"fullscreen_enabled", true}});
  EXPECT_EQ(editor.fullscreen_text(), "Выйти из полного экрана");
  page.clear_calls();
  editor.press_fullscreen();
  EXPECT_TRUE(window.fullscreen);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0]["fullscreen_enabled"], true);
  // A fullscreen change is reported to the owner without sending the audio settings to the page.
  EXPECT_EQ(page.count("tirelApplyAudioSettings"), 0);
  EXPECT_EQ(editor.fullscreen_text_from_window(), "Выйти из полного экрана");
  editor.press_fullscreen();
  EXPECT_EQ(editor.fullscreen_text_from_window(), "На весь экран");
}

TEST_F(Editing, credit_is_hidden_at_every_opening_and_names_our_track) {
  editor.open(Record::object());
  editor.toggle_credit();
  EXPECT_TRUE(editor.is_credit_shown());
  editor.open(Record::object());
  EXPECT_FALSE(editor.is_credit_shown());
  EXPECT_EQ(editor.credit_text(),
            "Музыка: “Jar of Small Tides”\nTirel Game\nЛицензия: © Tirel Game, made for this game\n"
            "Источник: Synthesized for this game by Tirel Game");
}

TEST(SettingsEditorAlone, without_services_it_edits_and_shows_the_russian_fallbacks) {
  RecordingView view;
  SettingsEditor editor({}, view);
  int changes = 0;
  editor.settings_changed.connect([&](const Record&) { ++changes; });
  editor.open(Record{{"language_id", "auto"}, {"music_volume", 0.5}});
  editor.toggle_mute();
  editor.press_fullscreen();
  // Only the mute counts: with no window service the fullscreen press reports nothing.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(editor.auto_hint(), "Авто сейчас даёт: Русский");
  EXPECT_EQ(editor.language_items().size(), 5u);
  EXPECT_NE(editor.credit_text().find("Jar of Small Tides"), std::string::npos);
}

}  // namespace
}  // namespace aq
