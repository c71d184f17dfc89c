/*
 * Follows the player through the room's places: pressing a locked, an empty or a filled one,
 * choosing an aquarium, paying for it, entering it and coming back. Tests set up a saved game with
 * enter(), press a place with press_slot() and pick a card with choose(), in that order, since the
 * choice window has to be open before a card can be pressed. The results are read from the game
 * state, the current scene and the coin bar. A last test checks the choice window's size without a
 * world.
 */
#include <gtest/gtest.h>


#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/aquarium_select_popup.hpp"
#include "room/aquarium_slot_view.hpp"
#include "room/room_scene.hpp"
#include "room/room_test_support.hpp"
#include "room/top_bar.hpp"

namespace aq::room_test {
namespace {

struct RoomPlaces : ::testing::Test {
  RoomWorld world;
  void SetUp() override { ASSERT_TRUE(world.h.ok()); }
  // The balance is set after start_game, which would otherwise replace it with the loaded one.
  void enter(int64_t coins = GameState::STARTING_FISH_COINS) {
    world.start_game();
    world.state->fish_coins = coins;
    world.state->save_now();  // the room reads the game from its save
    world.enter_room();
  }
  RoomScene& room() { return *dynamic_cast<RoomScene*>(world.screen()); }
  AquariumSlotView& slot(int id) {
    return *world.screen()->get_node_as<AquariumSlotView>("Slots/Slot" + std::to_string(id));
  }
  AquariumSelectPopup& popup() { return *room().select_popup(); }
  // Looked up on each call, so it still finds the right button after the window has rebuilt its
  // cards.
  Button* card(const std::string& id) { return popup().get_node_as<Button>("Window/Margin/Box/List/Cards/Card_" + id); }
  // Presses a place and waits for its squash animation to end.
  void press_slot(int id) {
    world.h.press("Slots/Slot" + std::to_string(id));
    world.wait_seconds(0.3);
  }
  // Needs the choice window open. The frame before the press lets the window settle, and the wait
  // after it lets the choice go through before the caller looks at the state.
  void choose(const std::string& id) {
    world.h.step();
    ASSERT_TRUE(world.h.press("UI/AquariumSelectPopup/Window/Margin/Box/List/Cards/Card_" + id));
    world.wait_seconds(0.3);
  }
};

TEST_F(RoomPlaces, a_new_game_shows_place_zero_open_and_empty_and_the_others_locked) {
  enter();
  EXPECT_TRUE(slot(0).get_node("PlusIcon")->is_visible());
  EXPECT_DOUBLE_EQ(slot(0).modulate().a, 1.0);
  // A new game has four places, and only place 0 is unlocked.
  for (int id = 1; id < 4; ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(slot(id).get_node("PlusIcon")->is_visible());
    EXPECT_DOUBLE_EQ(slot(id).modulate().a, 0.45);
  }
}

// The hint has to be well visible 0.4 s after the press and gone 1.6 s later, so its whole life is
// under 2 s.
TEST_F(RoomPlaces, a_press_on_a_locked_place_shows_its_hint_and_opens_no_choice) {
  enter();
  press_slot(2);
  world.wait_seconds(0.1);
  auto* hint = world.screen()->get_node_as<Label>("UI/LockedSlotToast");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Открой это место в целях.");
  EXPECT_TRUE(hint->is_visible());
  EXPECT_GT(hint->modulate().a, 0.5);
  EXPECT_FALSE(popup().is_visible());
  // A plain label across the viewport, 36 px high, 96 px above the bottom edge.
  const Vector2 viewport = world.h.tree().viewport_size();
  EXPECT_EQ(hint->style().outline_size, 0);
  // The 96 is measured to the hint's top edge: in a viewport 720 high it covers 624 to 660.
  EXPECT_EQ(hint->global_rect().position, Vector2(0, viewport.y - 96));
  EXPECT_EQ(hint->size(), Vector2(viewport.x, 36));
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("room_locked_place_hint.png")));
  world.wait_seconds(1.6);
  EXPECT_FALSE(hint->is_visible());
}

TEST_F(RoomPlaces, a_second_locked_press_restarts_the_hint_from_transparent) {
  enter();
  press_slot(1);
  world.wait_seconds(0.9);
  world.h.press("Slots/Slot1");
  world.wait_seconds(0.27);
  auto* hint = world.screen()->get_node_as<Label>("UI/LockedSlotToast");
  world.wait_seconds(1.0);
  EXPECT_TRUE(hint->is_visible());
}

// The jar costs 120, so 55 coins leave its card disabled, while the cup can still be taken. The
// coin bar stays folded as long as the window is open.
TEST_F(RoomPlaces, the_choice_window_disables_the_jar_at_55_coins_and_offers_the_cup) {
  enter(55);
  press_slot(0);
  ASSERT_TRUE(popup().is_visible());
  EXPECT_FALSE(room().top_bar()->is_expanded());
  ASSERT_NE(card("cup"), nullptr);
  ASSERT_NE(card("jar3l"), nullptr);
  EXPECT_FALSE(card("cup")->is_disabled());
  EXPECT_TRUE(card("jar3l")->is_disabled());
  auto* price = card("jar3l")->get_node_as<Label>("Margin/Row/PriceBlock/PriceRow/Price");
  EXPECT_EQ(price->text(), "120");
}

TEST_F(RoomPlaces, the_choice_list_scrolls_by_the_games_drag_attachment) {
  enter(55);
  press_slot(0);
  auto* list = popup().get_node_as<Scroll>("Window/Margin/Box/List");
  ASSERT_NE(list, nullptr);
  auto* drag = dynamic_cast<TouchScrollNormalizer*>(DragToScroll::of(*list));
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->drag_threshold(), 12.0);
}

// The edge of the price check: 120 coins against a price of 120 must be enough, so only a smaller
// balance disables the card.
TEST_F(RoomPlaces, a_balance_equal_to_the_price_enables_the_jar) {
  enter(120);
  press_slot(0);
  EXPECT_FALSE(card("jar3l")->is_disabled());
}

TEST_F(RoomPlaces, choosing_the_cup_stores_it_charges_nothing_and_changes_to_the_aquarium) {
  enter(55);
  press_slot(0);
  choose("cup");
  world.h.step();
  EXPECT_EQ(world.state->fish_coins, 55);
  EXPECT_EQ(world.state->get_slot_aquarium_id(0), "cup");
  EXPECT_EQ(world.state->current_slot_id, 0);
  EXPECT_EQ(world.state->current_aquarium_type, "cup");
  EXPECT_EQ(world.h.tree().current_scene_name(), AQUARIUM_LAYOUT);
  // Starting the game again loads the save, which shows that the choice was stored and not just
  // held in memory.
  world.start_game();
  EXPECT_EQ(world.state->get_slot_aquarium_id(0), "cup");
}

TEST_F(RoomPlaces, choosing_the_jar_with_120_coins_takes_them_and_saves) {
  enter(120);
  press_slot(0);
  choose("jar3l");
  // The whole balance goes: 120 less the price of 120 leaves 0, and the restart below must find
  // that same 0 and not the old 120.
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.state->get_slot_aquarium_id(0), "jar3l");
  world.start_game();
  EXPECT_EQ(world.state->fish_coins, 0);
  EXPECT_EQ(world.state->get_slot_aquarium_id(0), "jar3l");
}

TEST_F(RoomPlaces, two_quick_card_presses_give_one_choice) {
  // With 500 coins both cards are enabled, so the second press cannot be turned down for its
  // price.
  enter(500);
  press_slot(0);
  int choices = 0;
  popup().aquarium_selected.connect([&choices](int, std::string) { ++choices; });
  world.h.step();
  world.h.press("UI/AquariumSelectPopup/Window/Margin/Box/List/Cards/Card_cup");
  // No frame passes between the two presses, so the window has to refuse the second by itself
  // rather than rely on being closed by then.
  world.h.press("UI/AquariumSelectPopup/Window/Margin/Box/List/Cards/Card_jar3l");
  world.wait_seconds(0.3);
  EXPECT_EQ(choices, 1);
}

TEST_F(RoomPlaces, closing_the_choice_without_a_choice_brings_the_coin_bar_back) {
  enter();
  press_slot(0);
  ASSERT_FALSE(room().top_bar()->is_expanded());
  ASSERT_TRUE(world.h.press("UI/AquariumSelectPopup/Window/Margin/Box/Bottom/CloseButton"));
  world.wait_seconds(0.3);
  EXPECT_FALSE(popup().is_visible());
  EXPECT_TRUE(room().top_bar()->is_expanded());
  // The bar has to come back to stay: fully down at y 0, with no timer running that would fold it
  // again.
  EXPECT_FALSE(room().top_bar()->is_auto_hide_running());
  EXPECT_DOUBLE_EQ(room().top_bar()->position().y, 0.0);
}

TEST_F(RoomPlaces, a_press_on_a_place_with_an_aquarium_makes_it_current_and_enters_it) {
  world.start_game();
  // Two unlocked places are 0 and 1, so place 1 can be entered.
  world.state->unlocked_room_slot_count = 2;
  SlotRecord slot = world.state->get_slot_data(1);
  slot["aquarium_id"] = "jar3l";
  world.state->set_slot_data(1, slot, true);
  world.enter_room();
  press_slot(1);
  world.h.step();
  EXPECT_EQ(world.state->current_slot_id, 1);
  EXPECT_EQ(world.state->current_aquarium_type, "jar3l");
  EXPECT_EQ(world.h.tree().current_scene_name(), AQUARIUM_LAYOUT);
}

TEST_F(RoomPlaces, the_aquarium_screen_returns_to_the_room) {
  enter();
  press_slot(0);
  choose("cup");
  world.h.step(2);
  world.h.draw();
  EXPECT_TRUE(world.h.save_png(capture_path("aquarium_screen.png")));
  ASSERT_TRUE(world.h.press("UI/BackButton"));
  world.h.advance_seconds(0.4);
  EXPECT_EQ(world.h.tree().current_scene_name(), ROOM_LAYOUT);
  // The plus is gone because place 0 now holds the cup, so the room entered again shows the stored
  // choice.
  EXPECT_FALSE(slot(0).get_node("PlusIcon")->is_visible());
}

TEST_F(RoomPlaces, the_aquarium_screen_speaks_the_current_language) {
  enter();
  // The language changes while the room is showing. The aquarium screen is made later and has to
  // pick it up when it is built.
  world.l10n->set_language("en");
  press_slot(0);
  choose("cup");
  world.h.step(2);
  const auto* back = world.screen()->get_node_as<Button>("UI/BackButton");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), "Back");
}

TEST_F(RoomPlaces, a_language_change_rebuilds_the_open_choice_window) {
  enter();
  press_slot(0);
  world.l10n->set_language("en");
  world.h.step();
  EXPECT_TRUE(popup().is_visible());
  // The labels are fetched after the change, since a rebuild may replace the nodes that stood
  // there before.
  EXPECT_EQ(popup().get_node_as<Label>("Window/Margin/Box/Title")->text(), "Choose an aquarium");
  EXPECT_EQ(card("cup")->get_node_as<Label>("Margin/Row/Texts/Title")->text(), "Cup");
}

TEST_F(RoomPlaces, the_coin_bar_settings_button_opens_the_settings_window) {
  enter();
  ASSERT_TRUE(world.h.press("UI/TopBar/BarBg/SettingsButton"));
  world.wait_seconds(0.3);
  Node* settings = world.screen()->get_node("UI/SettingsPopup");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->is_visible_in_tree());
  // The settings window counts as a room window too, not only the aquarium choice.
  EXPECT_TRUE(room().is_any_room_window_open());
}

TEST_F(RoomPlaces, the_developer_coin_knobs_do_nothing_while_the_developer_tools_are_off) {
  enter(55);
  // All three knobs are set as a developer would set them, so the unchanged 55 shows that the
  // knobs alone do not open the way to the balance.
  room().debug_money_tools_enabled = true;
  room().debug_set_coins_now = true;
  room().debug_target_coins = 9000;
  world.h.step(3);
  EXPECT_EQ(world.state->fish_coins, 55);
}

TEST(AquariumChoiceWindowSize, follows_the_screen_within_its_limits) {
  struct Case {
    Vector2 screen, window;
  };
  // The middle case lies between the limits: 600 by 400 gives 520 by 310. The large screen is held
  // at 1040 by 620 and the small one at 320 by 300, where the window is even wider than its 300
  // wide screen.
  const Case cases[] = {{{1280, 720}, {1040, 620}}, {{600, 400}, {520, 310}}, {{300, 300}, {320, 300}}};
  for (const Case& c : cases) {
    const Vector2 size = AquariumSelectPopup::window_size_for(c.screen);
    EXPECT_DOUBLE_EQ(size.x, c.window.x);
    EXPECT_DOUBLE_EQ(size.y, c.window.y);
  }
}

}  // namespace
}  // namespace aq::room_test
