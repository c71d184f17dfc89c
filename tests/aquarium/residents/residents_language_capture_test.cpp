/*
 * Opens the residents window on a well-filled jar in four languages and runs the shared text check
 * on each part of the list and on the sale view. The language, coins and place are set before the
 * window opens; after that one window is scrolled from view to view. The sale comes last because
 * it acts on the fish shown before.
 */
#include <gtest/gtest.h>

#include "aquarium/residents/residents_world.hpp"
#include "aquarium/timers/resident_timer_row_set.hpp"
#include "engine/ui/scroll.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "support/screen_text_check.hpp"

namespace aq::residents_test {
namespace {

const Color BACKGROUND{0.55, 0.75, 0.85, 1};

std::string capture_path(const std::string& name) { return test::capture_path("AQ_RESIDENTS_CAPTURE_DIR", name); }

// A jar with a fish of each stage, two plants, a ground and a filter.
Record busy_jar(ResidentsWorld& world) {
  Record plants = Record::array();
  plants.push_back(AquariumPlantRuntime::create_basic_bush(world.rules()));
  Record moss = AquariumPlantRuntime::create_plant("unsure_moss", world.rules());
  // Moves the planting time back by 10800 seconds, so the moss is three hours old and not just
  // planted.
  moss["created_unix"] = world.clock.unix_now() - 3 * 3600;
  plants.push_back(moss);
  Record fish = Record::array();
  // The ages 1, 0.01, 100 and 500 h stand for adult, fry, weak and dead, in that order.
  fish.push_back(world.fish("fish_02_spoon_tail", "female", 1.0));
  fish.push_back(world.fish("kotfish", "male", 0.01, {{"buy_price_paid", 5}}));
  fish.push_back(world.fish("fish_03_mosquito_tail", "male", 100.0));
  fish.push_back(world.fish("kotfish", "female", 500.0));
  return {{"fish", fish},           {"plants", plants},    {"ground_id", "pebbles_brown"},
          {"equipment", {"filter_small"}}, {"water_state", 72.4}, {"hunger_value", 88}};
}

class ResidentsInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ResidentsInEveryLanguage, shows_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.l10n->set_language(language);
  world.state->fish_coins = 12345;
  world.put_slot(busy_jar(world));
  // Installed before the window opens, since the timer_rows view below expects the rows on the
  // cards.
  ResidentTimerRowSet::install(*world.popup, world.state.get(), nullptr);
  world.open();
  Scroll* list = world.popup->list();
  ASSERT_NE(list, nullptr);
  auto look = [&](const std::string& view) {
    SCOPED_TRACE(view);
    test::step_draw_and_check(world.h, 2, BACKGROUND, language, capture_path("residents_" + view + "_" + language + ".png"));
  };
  auto scroll_to = [&](const std::string& item) {
    // The item's y within the list serves as the scroll offset, which brings its top edge to the
    // top of the view if the list is long enough. The name must belong to a Control in the list.
    list->set_scroll_offset(dynamic_cast<Control*>(world.item(item))->position().y);
  };
  look("fish");
  scroll_to("FishCard_1");
  look("timer_rows");
  scroll_to("PlantSection");
  look("plants");
  list->set_scroll_offset(list->max_scroll());
  look("environment");

  list->set_scroll_offset(0);
  // The handler is called directly with the stored index, and 0 is the adult spoon tail; the wait
  // then gives the sale view time to appear.
  world.popup->_on_sell_fish_pressed(0);
  world.h.advance_seconds(0.35);
  look("sale");
}

INSTANTIATE_TEST_SUITE_P(Languages, ResidentsInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::residents_test
