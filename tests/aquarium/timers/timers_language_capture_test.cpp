/*
 * Draws the timer rows of a fish card and the speed-up offer window once per language and has each
 * frame checked for its texts. Both views share one world with a pregnant female and a young male.
 * The rows are drawn and checked before the window is added over them, and the window is finally
 * closed through a real press on its cancel button.
 */
#include <gtest/gtest.h>

#include "aquarium/timers/aquarium_speedup_offer_popup.hpp"
#include "aquarium/timers/aquarium_timer_speedup_service.hpp"
#include "aquarium/timers/resident_timer_row.hpp"
#include "aquarium/timers/timers_test_world.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/panel.hpp"

namespace aq::timers_test {
namespace {

constexpr int64_t NOW = TimersWorld::NOW;
const Color BACKGROUND{0.55, 0.75, 0.80, 1};

class TimerWindowsInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(TimerWindowsInEveryLanguage, show_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  TimersWorld world;
  ASSERT_TRUE(world.h.ok());
  world.set_language(language);
  // The second fish is 60 s old, below the adult age of 360 s, so the place holds both an adult
  // and a young fish.
  world.set_place({fish("mum", "female", 7200, {{"pregnancy_finish_unix", NOW + 5000}}), fish("kid", "male", 60)});
  // Three coins are fewer than the 6 that a first speed-up costs.
  world.state->fish_coins = 3;

  // Three rows of a fish card, as the residents list holds them.
  auto& card = world.ui().add<Panel>("Card", StyleBox::flat({1, 1, 1, 0.85}, 12).set_margins(10, 8));
  card.set_rect({{40, 40}, {560, 170}});
  auto& rows = card.add<VBox>("Rows");
  rows.set_anchors_preset(AnchorPreset::FullRect, 10);
  for (const char* kind : {"growth", "breed", "age"}) {
    rows.add<ResidentTimerRow>(ResidentTimerRow::Setup{world.state.get(), 0, 0, kind, "Котофиш"});
  }
  // The step comes before the drawing so that the new controls are processed before the frame is
  // captured.
  world.h.step();
  world.h.draw(BACKGROUND);
  // The language is part of the file name, so the captures of one run do not overwrite each other.
  test::check_frame(world.h, world.ui(), language, capture_path("timer_rows_" + language + ".png"));

  AquariumTimerSpeedupService rules(*world.state);
  auto& popup = world.ui().add<AquariumSpeedupOfferPopup>("Offer");
  const Record request{{"kind", "pregnancy"}, {"fish_uid", "mum"}};
  const Record offer = rules.build_offer_info(world.place(), request);
  popup.open_offer(request, offer, rules.get_coin_speedup_state(request, offer), true);
  world.h.step();
  world.h.draw(BACKGROUND);
  // The check now starts at the popup instead of the whole layer, which leaves the rows behind it
  // out.
  test::check_frame(world.h, popup, language, capture_path("speedup_offer_" + language + ".png"));
  EXPECT_TRUE(world.h.press("UI/Offer/Window/Margin/Rows/Buttons/CancelButton"));
  EXPECT_FALSE(popup.is_open());
}

INSTANTIATE_TEST_SUITE_P(Languages, TimerWindowsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::timers_test
