/*
 * Draws the tutorial overlay and the side decor popup in four languages and checks that their
 * texts fit. Both are added straight to the screen's UI layer, without the story queue. Each view
 * goes through one helper that draws, checks and names the capture.
 */
#include <gtest/gtest.h>

#include "aquarium/stories/aquarium_decor_popup_layer.hpp"
#include "aquarium/stories/first_residents_events_tutorial_overlay.hpp"
#include "aquarium/stories/story_test_host.hpp"
#include "support/screen_text_check.hpp"

namespace aq::stories_test {
namespace {

const Color BACKGROUND{0.55, 0.75, 0.82, 1};

class StoriesInEveryLanguage : public ::testing::TestWithParam<const char*> {
protected:
  // The view name goes into both the failure trace and the picture's file name, for example
  // stories_tutorial_events_tr.png.
  void look(const std::string& view) {
    SCOPED_TRACE(view);
    test::step_draw_and_check(host.h, 2, BACKGROUND, language,
                              test::capture_path("AQ_STORIES_CAPTURE_DIR", "stories_" + view + "_" + language + ".png"));
  }
  const std::string language = GetParam();
  StoryTestHost host{false};
};

TEST_P(StoriesInEveryLanguage, show_translated_texts_that_fit_their_boxes) {
  ASSERT_TRUE(host.h.ok());
  host.set_language(language);
  auto& tutorial = host.screen->ui_layer()->add<FirstResidentsEventsTutorialOverlay>();
  for (const char* kind : {"residents", "events"}) {
    tutorial.set_kind(kind);
    tutorial.fit_card();
    tutorial.show_overlay();
    look(std::string("tutorial_") + kind);
    tutorial.hide_overlay();
  }
  auto& decor = host.screen->ui_layer()->add<AquariumDecorPopupLayer>();
  // The second id is deliberately unknown, so the popup's answer to a missing decor is drawn and
  // checked too.
  for (const char* id : {"honest_moss_pot_01", "no_such_decor"}) {
    decor.set_visible(true);
    decor.rebuild(id);
    look(std::string("side_decor_") + id);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoriesInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::stories_test
