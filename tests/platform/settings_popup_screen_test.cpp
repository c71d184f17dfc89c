/*
 * Works the settings popup as a user would, with clicks, drags and list choices in a headless
 * tree, and checks the captions, the records it reports and the calls that reach the page. An
 * action goes from a control through the popup to the services, and the changed record then
 * arrives in saved by way of settings_changed. The tests find controls by their node path, so
 * renaming a node in the popup breaks them. Call open first, since it also gives the controls the
 * positions the mouse tests aim at.
 */
#include <gtest/gtest.h>

#include "base/clock.hpp"
#include "base/service_registry.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_list.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/slider.hpp"
#include "support/log_capture.hpp"
#include "plain_window.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "platform/fake_js_host.hpp"
#include "platform/window_mode_service.hpp"
#include "state/game_state.hpp"
#include "support/temp_folder.hpp"

namespace aq {
namespace {

// Path prefixes ending in a slash, to which the tests add the rest of a control's path.
const char* const SOUND = "UI/SettingsPopup/Window/Margin/Rows/Body/Cards/SoundCard/Margin/Rows/";
const char* const DISPLAY = "UI/SettingsPopup/Window/Margin/Rows/Body/Cards/DisplayCard/Margin/Rows/";
const char* const LANGUAGE = "UI/SettingsPopup/Window/Margin/Rows/Body/Cards/LanguageCard/Margin/Rows/";

// A screen with a UI layer holding the settings window, over the platform services, with a
// web page that records the sound calls; the owner stores every reported record.
class SettingsScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    folder.write("data/localization/en.json", R"({"settings.title": "Settings", "common.close": "Close",
                                                  "settings.sound.effects": "Sound effects volume"})");
    for (const char* name : {"tirelApplyAudioSettings", "tirelPlaySound", "tirelAudioUnlock", "tirelStartMusic"}) {
      page.define_result(name, Record());
    }
    registry.add("Aqua_L10n", std::make_shared<AquariumLocalization>(folder.path()));
    registry.add("Aqua_Audio", std::make_shared<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, nullptr, ""}));
    registry.add("WindowModeService", std::make_shared<WindowModeService>(WindowModeService::Links{false, nullptr, &window}));
    h.tree().set_services(&registry);
    auto screen = std::make_unique<Node>("Screen");
    auto& ui = screen->add<CanvasLayer>("UI", 10);
    popup = &ui.add<AquariumSettingsPopup>();
    // Connected before the scene is set, so no report can be missed.
    popup->settings_changed.connect([this](const Record& s) { saved.push_back(s); });
    h.tree().set_scene(std::move(screen), "test");
    h.step();
  }

  // Lets 0.3 s pass for the opening, then lays out, so that global_rect and mouse positions are
  // settled when a test goes on.
  void open(const Record& settings) {
    popup->open_settings(settings);
    h.advance_seconds(0.3);
    h.tree().layout();
  }
  // Gives null both when the path finds no node and when the node is of another type.
  template <typename T>
  T* at(const std::string& path) {
    return dynamic_cast<T*>(h.find(path));
  }
  // Does not check for null, so the path must name an existing Button.
  std::string text_of(const std::string& path) { return at<Button>(path)->text(); }

  test::LogCapture log;
  test::TempFolder folder;
  FakeJsHost page;
  test::PlainWindow window;
  ServiceRegistry registry;
  // Comes after the registry, page and window, so it is destroyed while they are still there.
  Headless h;
  AquariumSettingsPopup* popup = nullptr;
  std::vector<Record> saved;
};

TEST_F(SettingsScreen, mute_applies_at_once_and_the_click_follows_the_mute) {
  open(Record{{"language_id", "ru"}});
  // Opening may call the page as well; clearing leaves only what the press causes.
  page.clear_calls();
  ASSERT_TRUE(h.press(std::string(SOUND) + "Head/MuteButton"));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["sound_muted"], true);
  EXPECT_EQ(text_of(std::string(SOUND) + "Head/MuteButton"), "Тихо");
  const std::vector<std::string> calls = page.call_names();
  // Finds the first call of each name. The settings must come before the click sound, so that the
  // click is already subject to the new mute.
  const auto applied = std::find(calls.begin(), calls.end(), "tirelApplyAudioSettings");
  const auto clicked = std::find(calls.begin(), calls.end(), "tirelPlaySound");
  ASSERT_NE(applied, calls.end());
  ASSERT_NE(clicked, calls.end());
  EXPECT_LT(applied - calls.begin(), clicked - calls.begin());
  // The position in the name list is also the position in calls(), which gives access to the
  // record the page was sent.
  EXPECT_EQ(page.calls()[static_cast<size_t>(applied - calls.begin())].args[0]["sound_muted"], true);
}

TEST_F(SettingsScreen, dragging_a_slider_saves_every_step_it_reaches) {
  open(Record{{"language_id", "ru"}});
  auto* slider = at<Slider>(std::string(SOUND) + "MusicRow/Slider");
  ASSERT_NE(slider, nullptr);
  const Rect2 r = slider->global_rect();
  // Halfway down the slider, so the drag runs along its middle.
  const double y = r.position.y + r.size.y / 2;
  page.clear_calls();
  // The press at 20% and the moves to 40% and 60% each change the value, hence at least three
  // records, with the first volume below the last.
  h.mouse_down({r.position.x + r.size.x * 0.2, y});
  h.mouse_move({r.position.x + r.size.x * 0.4, y}, true);
  h.mouse_move({r.position.x + r.size.x * 0.6, y}, true);
  h.mouse_up({r.position.x + r.size.x * 0.6, y});
  ASSERT_GE(saved.size(), 3u);
  EXPECT_LT(saved[0]["music_volume"].get<double>(), saved.back()["music_volume"].get<double>());
  // One call to the page for each saved record, with no step skipped or sent twice.
  EXPECT_EQ(page.count("tirelApplyAudioSettings"), static_cast<int>(saved.size()));
  const std::string percent = at<Label>(std::string(SOUND) + "MusicRow/Percent")->text();
  // Rounds rather than truncates: 0.29 * 100 comes out just under 29 in floating point, and a
  // plain cast would give 28.
  EXPECT_EQ(percent, std::to_string(static_cast<int>(std::lround(saved.back()["music_volume"].get<double>() * 100))) + "%");
}

TEST_F(SettingsScreen, the_effects_slider_is_saved_too) {
  open(Record{{"language_id", "ru"}});
  auto* slider = at<Slider>(std::string(SOUND) + "EffectsRow/Slider");
  ASSERT_NE(slider, nullptr);
  const Rect2 r = slider->global_rect();
  // Two pixels in from the left edge, close to the slider's zero, so the volume ends below 0.1.
  h.click({r.position.x + 2, r.position.y + r.size.y / 2});
  ASSERT_FALSE(saved.empty());
  EXPECT_LT(saved.back()["effects_volume"].get<double>(), 0.1);
}

TEST_F(SettingsScreen, the_language_list_offers_auto_and_switches_the_texts_at_once) {
  open(Record{{"language_id", "auto"}});
  auto* list = at<OptionList>(std::string(LANGUAGE) + "LanguageList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->item_count(), 5);
  EXPECT_EQ(list->item_text(0), "Авто");
  EXPECT_EQ(list->selected(), 0);
  EXPECT_EQ(at<Label>(std::string(LANGUAGE) + "AutoHint")->text(), "Авто сейчас даёт: Русский");
  // Entry 0 is the automatic choice and entry 2 is English.
  list->choose(2);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["language_id"], "en");
  EXPECT_EQ(at<Label>("UI/SettingsPopup/Window/Margin/Rows/Title")->text(), "Settings");
  EXPECT_EQ(text_of("UI/SettingsPopup/Window/Margin/Rows/CloseButton"), "Close");
  EXPECT_EQ(list->selected(), 2);
  // The hint belongs to the automatic choice alone, so it empties once a language is picked.
  EXPECT_EQ(at<Label>(std::string(LANGUAGE) + "AutoHint")->text(), "");
}

TEST_F(SettingsScreen, a_row_title_too_long_for_its_place_wraps_onto_more_lines) {
  open(Record{{"language_id", "ru"}});
  // English is chosen because the folder's table gives it the long title. The layout has to run
  // again before the lines of the new text can be counted.
  at<OptionList>(std::string(LANGUAGE) + "LanguageList")->choose(2);
  h.tree().layout();
  auto* title = at<Label>(std::string(SOUND) + "EffectsRow/Title");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->text(), "Sound effects volume");
  EXPECT_GT(title->lines().size(), 1u);
  // Together with the line count this shows that the title wrapped and did not widen its column.
  EXPECT_LT(title->size().x, 150.0);
}

TEST_F(SettingsScreen, picking_a_language_from_the_drop_down_by_mouse_switches_it) {
  open(Record{{"language_id", "ru"}});
  const std::string list = std::string(LANGUAGE) + "LanguageList";
  // The list has to be open, stepped and laid out before Item3 has a place on the screen to press.
  at<OptionList>(list)->open_popup();
  h.step();
  h.tree().layout();
  // The number in the item's name is its index in the list, so Item3 is Spanish.
  ASSERT_TRUE(h.press(list + "/Popup/List/Margin/Items/Item3"));
  h.step();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["language_id"], "es");
  EXPECT_EQ(at<OptionList>(list)->selected(), 3);
  EXPECT_FALSE(at<OptionList>(list)->is_open());
}

TEST_F(SettingsScreen, the_fullscreen_button_follows_the_real_window_and_saves_its_choice) {
  // The record claims fullscreen while the window starts windowed. The caption follows the record
  // at first, but the press goes by the window and enters fullscreen, so the caption reads the
  // same afterwards.
  open(Record{{"fullscreen_enabled", true}});
  const std::string button = std::string(DISPLAY) + "FullscreenButton";
  EXPECT_EQ(text_of(button), "Выйти из полного экрана");
  ASSERT_TRUE(h.press(button));
  EXPECT_TRUE(window.fullscreen);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["fullscreen_enabled"], true);
  EXPECT_EQ(text_of(button), "Выйти из полного экрана");
  ASSERT_TRUE(h.press(button));
  EXPECT_FALSE(window.fullscreen);
  window.fullscreen = true;  // the window manager switched back meanwhile
  // The flag was changed directly and nothing announces it, so the caption can follow only because
  // the popup reads the window again as frames pass; 0.35 s is long enough for that.
  h.advance_seconds(0.35);
  EXPECT_EQ(text_of(button), "Выйти из полного экрана");
}

TEST_F(SettingsScreen, the_owner_stores_each_change_in_the_game_state_and_saves_it) {
  FakeClock clock;
  GameState game(GameState::Setup{&clock, nullptr, folder.path() + "/save", nullptr});
  // A second listener beside the one from SetUp. It holds the local game by reference, so the
  // popup must not report a change after this test's body ends.
  popup->settings_changed.connect([&game](const Record& s) { game.set_app_settings(s, true); });
  open(game.get_app_settings());
  ASSERT_TRUE(h.press(std::string(SOUND) + "Head/MuteButton"));
  EXPECT_EQ(game.get_app_settings()["sound_muted"], true);
  // A fresh state over the same folder can know of the mute only from what the first one wrote to
  // disk.
  GameState reloaded(GameState::Setup{&clock, nullptr, folder.path() + "/save", nullptr});
  reloaded.load_or_create();
  EXPECT_EQ(reloaded.get_app_settings()["sound_muted"], true);
}

TEST_F(SettingsScreen, the_dimmer_closes_the_window_and_the_panel_does_not) {
  open(Record::object());
  // This point lies on the window's panel, which must take the click; the corner at 10, 10 lies
  // outside it, on the dimmer.
  h.click({640, 118});
  EXPECT_TRUE(popup->is_visible());
  h.click({10, 10});
  EXPECT_FALSE(popup->is_visible());
  // Opening and closing without an edit reports nothing to store.
  EXPECT_TRUE(saved.empty());
}

TEST_F(SettingsScreen, the_music_credit_names_our_track_and_hides_again_at_every_opening) {
  open(Record::object());
  ASSERT_TRUE(h.press(std::string(SOUND) + "MusicRow/CreditButton"));
  // The pointer is used again after the reopening, so the popup has to keep this node and only
  // hide it.
  auto* credit = at<Panel>(std::string(SOUND) + "Credit");
  EXPECT_TRUE(credit->is_visible());
  EXPECT_NE(at<Label>(std::string(SOUND) + "Credit/Margin/Text")->text().find("Jar of Small Tides"), std::string::npos);
  popup->close_popup();
  open(Record::object());
  EXPECT_FALSE(credit->is_visible());
}

}  // namespace
}  // namespace aq
