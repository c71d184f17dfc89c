/*
 * Opens the settings window over the real translation tables in each of four languages, checks the
 * texts and control positions, and saves a picture of each view. A test applies the language to
 * the localization service, opens the popup with the same record, then calls look, which does the
 * drawing and the shared checks. The pictures are output for a person to view; the pass or fail
 * comes from the checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/paths.hpp"
#include "base/service_registry.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/headless/headless.hpp"
#include "engine/ui/option_list.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/aquarium_settings_popup.hpp"
#include "support/screen_text_check.hpp"

namespace aq {
namespace {

const Color BACKGROUND{0.98, 0.94, 0.87, 1};
const Rect2 VIEWPORT{{0, 0}, {SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT}};
// Node names from the scene root down; they must match the popup's tree, or find yields nothing
// and the assertions on the result stop the test.
const char* const LANGUAGE_LIST = "UI/SettingsPopup/Window/Margin/Rows/Body/Cards/LanguageCard/Margin/Rows/LanguageList";
const char* const SOUND_ROWS = "UI/SettingsPopup/Window/Margin/Rows/Body/Cards/SoundCard/Margin/Rows/";

std::string capture_path(const std::string& name) { return test::capture_path("AQ_SETTINGS_CAPTURE_DIR", name); }

// The settings window over the game's own translation tables, opened in one language.
class SettingsWindowInEveryLanguage : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    l10n = std::make_shared<AquariumLocalization>(resource_root());
    registry.add("Aqua_L10n", l10n);
    h.tree().set_services(&registry);
    auto screen = std::make_unique<Node>("Screen");
    // Borrowed pointer: the screen owns the popup, and the tree owns the screen once the scene is
    // set.
    popup = &screen->add<CanvasLayer>("UI", 10).add<AquariumSettingsPopup>();
    h.tree().set_scene(std::move(screen), "test");
    h.step();
  }
  void TearDown() override {
    // Shut down first, while the registry is still set, so that nodes can still reach the services
    // as they go.
    h.tree().shutdown();
    h.tree().set_services(nullptr);
  }

  // Lets 0.3 s pass for the opening and lays out again before drawing, so the checks see settled
  // positions. View and language both go into the file name, as in settings_window_ru.png, so runs
  // do not overwrite each other.
  void look(const std::string& view) {
    h.advance_seconds(0.3);
    h.tree().layout();
    h.draw(BACKGROUND);
    SCOPED_TRACE(view);
    test::check_texts(h.tree().root(), language);
    test::check_controls_inside(*popup, VIEWPORT);
    EXPECT_TRUE(h.save_png(capture_path("settings_" + view + "_" + language + ".png")));
  }

  const std::string language = GetParam();
  ServiceRegistry registry;
  std::shared_ptr<AquariumLocalization> l10n;
  Headless h;
  AquariumSettingsPopup* popup = nullptr;
};

TEST_P(SettingsWindowInEveryLanguage, fits_the_screen_with_the_language_list_open_and_closed) {
  // Muted, so the mute button's other caption is part of the fit check.
  const Record settings{{"language_id", language}, {"sound_muted", true}};
  l10n->apply_settings(settings);
  popup->open_settings(settings);
  look("window");
  auto* list = dynamic_cast<OptionList*>(h.find(LANGUAGE_LIST));
  ASSERT_NE(list, nullptr);
  // The automatic choice plus the four languages.
  ASSERT_EQ(list->item_count(), 5);
  list->open_popup();
  h.step();
  look("languages");
}

TEST_P(SettingsWindowInEveryLanguage, the_music_and_effects_sliders_line_up) {
  const Record settings{{"language_id", language}};
  l10n->apply_settings(settings);
  popup->open_settings(settings);
  look("sliders");
  auto* music = dynamic_cast<Control*>(h.find(std::string(SOUND_ROWS) + "MusicRow/Slider"));
  auto* effects = dynamic_cast<Control*>(h.find(std::string(SOUND_ROWS) + "EffectsRow/Slider"));
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effects, nullptr);
  // Two sliders without any width would also pass the equality checks below.
  EXPECT_GT(music->size().x, 0.0);
  // The row titles differ in length from language to language, and that must not push one slider
  // further right than the other.
  EXPECT_DOUBLE_EQ(music->global_rect().left(), effects->global_rect().left());
  EXPECT_DOUBLE_EQ(music->size().x, effects->size().x);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq
