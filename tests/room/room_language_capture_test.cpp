/*
 * Opens the room and its windows in Russian, English, Spanish and Turkish, runs the text check on
 * each view and saves a picture named after the view and the language. The language is written to
 * the settings and saved before the room is entered. One suite covers the room with its hint and
 * the aquarium choice; the other goes through the decor window's views and also checks how the
 * picker's cards are laid out.
 */
#include <gtest/gtest.h>

#include "engine/ui/control.hpp"
#include "room/room_test_support.hpp"
#include "support/screen_text_check.hpp"

namespace aq::room_test {
namespace {

const Color BACKGROUND{0.98, 0.94, 0.87, 1};

class RoomInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomInEveryLanguage, shows_translated_texts_that_fit_their_boxes) {
  const std::string language = GetParam();
  RoomWorld world;
  ASSERT_TRUE(world.h.ok());
  world.start_game();
  Record settings = world.state->get_app_settings();
  settings["language_id"] = language;
  world.state->set_app_settings(settings, false);
  // A five-digit balance gives the layout a long number to fit.
  world.state->fish_coins = 12345;
  world.state->save_now();
  world.enter_room();
  ASSERT_EQ(world.l10n->current_language_id(), language);
  // Place 1 is locked in a new game, so this press brings up the hint. The wait covers the squash
  // and most of the hint's fade-in.
  world.h.press("Slots/Slot1");
  world.wait_seconds(0.4);
  world.h.draw(BACKGROUND);
  test::check_texts(world.h.tree().root(), language);
  EXPECT_TRUE(world.h.save_png(capture_path("room_" + language + ".png")));

  // Place 0 is open and empty, so this press opens the aquarium choice instead.
  world.h.press("Slots/Slot0");
  world.wait_seconds(0.6);
  world.h.draw(BACKGROUND);
  test::check_texts(world.h.tree().root(), language);
  EXPECT_TRUE(world.h.save_png(capture_path("room_choice_" + language + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

// The decor window's three views in one language: a poster's manage view, its picker, and the feed shelf.
class DecorWindowInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(DecorWindowInEveryLanguage, shows_texts_and_cards_that_fit_the_window) {
  const std::string language = GetParam();
  constexpr const char* CONTENT = "RoomDecorPopupLayer/Panel/Margin/Content/";
  RoomWorld world;
  ASSERT_TRUE(world.h.ok());
  world.start_game();
  Record settings = world.state->get_app_settings();
  settings["language_id"] = language;
  world.state->set_app_settings(settings, false);
  world.state->unlocked_decor = {
      {"poster_cactus_windowsill_01", true}, {"poster_puddle_pancake_01", true}, {"shelf_feed_note_01", true}};
  world.state->applied_room_decor = {{"room_poster_left", "poster_cactus_windowsill_01"},
                                     {"room_shelf_feed_note", "shelf_feed_note_01"}};
  world.state->save_now();
  world.enter_room();
  // Gives a newly opened or rebuilt view two frames to settle before it is drawn and checked. The
  // view's name goes into both the failure trace and the picture's file name.
  auto look = [&](const std::string& view) {
    world.h.step(2);
    world.h.draw(BACKGROUND);
    SCOPED_TRACE(view);
    test::check_texts(world.h.tree().root(), language);
    EXPECT_TRUE(world.h.save_png(capture_path("room_decor_" + view + "_" + language + ".png")));
  };
  world.h.click({300, 300});
  look("manage");
  ASSERT_TRUE(world.h.press(std::string(CONTENT) + "ChooseOther"));
  look("picker");
  const Node* rows = world.screen()->get_node(std::string(CONTENT) + "List/Rows");
  ASSERT_NE(rows, nullptr);
  // Starts far above any real coordinate, so the first card passes the order check.
  double bottom = -1e9;
  for (const auto& child : rows->children()) {
    const auto* card = dynamic_cast<const Control*>(child.get());
    // rfind with position 0 matches only at the start of the name, so rows that are not cards are
    // left out.
    if (card == nullptr || child->name().rfind("Card_", 0) != 0) continue;
    SCOPED_TRACE(language + " " + child->name());
    const auto* row = card->get_node_as<Control>("Margin/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(test::inside(row->global_rect(), card->global_rect()));
    // Cards must follow each other downwards with at most one unit of overlap: after a card that
    // ends at 200, the next may start at 199 but not at 198.
    EXPECT_GE(card->global_rect().top(), bottom - 1.0);
    bottom = card->global_rect().bottom();
  }
  // The window has to be closed first, because its dimmer would take the click meant for the
  // shelf.
  ASSERT_TRUE(world.h.press(std::string(CONTENT) + "Buttons/Close"));
  world.h.step();
  world.h.click({690, 150});
  look("feed_shelf");
}

INSTANTIATE_TEST_SUITE_P(Languages, DecorWindowInEveryLanguage, ::testing::Values("ru", "en", "es", "tr"));

}  // namespace
}  // namespace aq::room_test
