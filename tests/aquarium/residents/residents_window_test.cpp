/*
 * Checks the window itself: its size and placement, opening and closing, the coin chip, the timer
 * rows and the change of language. Most tests fill the slot, open the popup through the fixture
 * and read labels and rectangles back from the node tree. Several compare what a hidden window
 * does with what a shown one does, because a hidden window keeps its old texts until it is opened
 * again. The timer tests install a row set on the popup before opening it, then drive the clock,
 * the popup's process call or a speed-up signal by hand.
 */
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "aquarium/residents/resident_cards.hpp"
#include "aquarium/residents/residents_world.hpp"
#include "aquarium/timers/resident_timer_row.hpp"
#include "aquarium/timers/resident_timer_row_set.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"

namespace aq::residents_test {
namespace {

// A control's rectangle in its parent as "x,y wxh", for readable comparisons.
std::string rect_of(const Node* node) {
  // Casting a null pointer yields null, which the next line handles together with the wrong type.
  const auto* control = dynamic_cast<const Control*>(node);
  if (control == nullptr) return "none";
  const Rect2 r = control->rect();
  // The conversion drops the fraction, so 24.7 reads as 24. The expected text below is cut the
  // same way; the two must stay alike for a comparison to mean anything.
  auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  return n(r.position.x) + "," + n(r.position.y) + " " + n(r.size.x) + "x" + n(r.size.y);
}

std::string rect_text(double x, double y, double w, double h) {
  auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  return n(x) + "," + n(y) + " " + n(w) + "x" + n(h);
}

// The timer rows at the foot of a fish card, in their order.
std::vector<ResidentTimerRow*> rows_of(const Node* card) {
  std::vector<ResidentTimerRow*> rows;
  const Node* box = card != nullptr ? card->get_node(ResidentCards::TIMER_ROWS_PATH) : nullptr;
  if (box == nullptr) return rows;
  for (const auto& child : box->children()) {
    if (auto* row = dynamic_cast<ResidentTimerRow*>(child.get()); row != nullptr && !row->is_queued_for_deletion()) {
      rows.push_back(row);
    }
  }
  return rows;
}

// The expected sizes follow from taking 48 off each side length and keeping the width within 320
// to 1320 and the height within 360 to 660. For 1280x720 that gives 1232 and 672, the latter cut
// to 660; for 800x400 it gives 752 and 352, the latter raised to 360. The 1368x708 case lands
// exactly on both upper bounds.
TEST(ResidentsWindow, keeps_a_margin_on_small_screens_and_never_grows_past_its_size) {
  struct Case {
    Vector2 screen;
    Vector2 window;
  };
  const Case cases[] = {{{1280, 720}, {1232, 660}}, {{1920, 1080}, {1320, 660}}, {{1368, 708}, {1320, 660}},
                        {{300, 300}, {320, 360}},   {{800, 400}, {752, 360}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    EXPECT_EQ(ResidentsPopup::window_size_for(c.screen), c.window);
  }
}

// Each size gets its own host and popup, so one run covers several screens. On 1280x720 the window
// is 1232x660 at 24,30 with its right edge at 1256, which puts the chip at 1004,50. On 300x300 the
// smallest window is larger than the screen, so left and top become -10 and -30 and the corner
// controls must still follow the window.
TEST(ResidentsWindow, sits_centred_with_chip_coin_and_pop_up_at_its_top_right_corner_on_any_screen) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  auto* screen = dynamic_cast<Screen*>(world.h.tree().current_scene());
  for (const Vector2 size : {Vector2{1280, 720}, Vector2{300, 300}, Vector2{1600, 900}}) {
    SCOPED_TRACE(std::to_string(size.x));
    auto& host = screen->ui_layer()->add<Control>("Host" + std::to_string(static_cast<int>(size.x)));
    host.set_size(size);
    auto& popup = host.add<ResidentsPopup>();
    popup.open_for_slot(-1);
    // The frame and the layout pass must come before the rectangles are read, since they settle
    // the sizes.
    world.h.step();
    world.h.tree().layout();
    const Vector2 expected = ResidentsPopup::window_size_for(size);
    const double left = (size.x - expected.x) / 2;
    const double top = (size.y - expected.y) / 2;
    const double right = left + expected.x;
    EXPECT_EQ(rect_of(popup.get_node("Window")), rect_text(left, top, expected.x, expected.y));
    EXPECT_EQ(rect_of(popup.get_node("CoinBalancePanel")), rect_text(right - 252, top + 20, 230, 52));
    EXPECT_EQ(rect_of(popup.get_node("CoinBalanceIconAnchor")), rect_text(right - 236, top + 27, 42, 42));
    EXPECT_EQ(rect_of(popup.get_node("CoinBalanceIconAnchor/CoinBalanceIcon")), rect_text(2, 2, 38, 38));
    EXPECT_EQ(rect_of(popup.get_node("CoinRewardPanel")), rect_text(right - 242, top + 70, 220, 60));
    // Freeing the host takes its popup along, so it does not stay open beside the next one.
    host.queue_free();
  }
}

// The right edges of chip and pop-up stay 22 px inside the window, so extra width can go only to
// the left. The coin is a separate control and has to move by the same amount: a chip 240 px wide
// has grown by 10, so the coin starts 246 px from the right edge instead of 236.
TEST(ResidentsWindow, a_long_coin_word_widens_the_chip_and_the_pop_up_to_the_left_with_the_coin) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.l10n->set_language("tr");
  world.state->fish_coins = 12345;
  world.open();
  world.popup->_show_coin_reward_feedback(10, true);
  world.h.step();
  world.h.tree().layout();
  const auto* chip = world.popup->get_node_as<Control>("CoinBalancePanel");
  const auto* word = world.popup->get_node_as<Label>("CoinBalancePanel/Margin/Row/CoinBalanceCurrencyLabel");
  const auto* coin = world.popup->get_node_as<Control>("CoinBalanceIconAnchor");
  const auto* reward = world.popup->get_node_as<Control>("CoinRewardPanel");
  const auto* reward_word = world.popup->get_node_as<Label>("CoinRewardPanel/Margin/Row/CoinRewardCurrencyLabel");
  ASSERT_TRUE(chip && word && coin && reward && reward_word);
  EXPECT_EQ(word->text(), "balıkpara");
  EXPECT_EQ(reward_word->text(), "balıkpara");
  const double right = world.popup->get_node_as<Control>("Window")->rect().right();
  // 230 is the chip's width with a short word, as in the placement test above.
  const double growth = chip->size().x - 230;
  EXPECT_GT(growth, 0);
  EXPECT_DOUBLE_EQ(chip->rect().right(), right - 22);
  EXPECT_DOUBLE_EQ(coin->position().x, right - 236 - growth);
  EXPECT_DOUBLE_EQ(reward->rect().right(), right - 22);
  // Each word is held against its own box in global coordinates, because label and box have
  // different parents and their local rectangles cannot be compared.
  for (const Label* label : {word, reward_word}) {
    const Control& box = label == word ? *chip : *reward;
    EXPECT_LE(label->global_rect().right(), box.global_rect().right()) << label->name();
  }
}

// Before the first opening the slot id is -1. Closing hides the window but keeps the id of the
// place it last showed.
TEST(ResidentsWindow, opens_for_a_place_and_closes_only_by_its_button_or_the_screen) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.state->fish_coins = 12345;
  world.put_slot({{"fish", Record::array()}});
  EXPECT_FALSE(world.popup->is_open());
  EXPECT_EQ(world.popup->current_slot_id(), -1);
  world.open();
  EXPECT_TRUE(world.popup->is_open());
  EXPECT_EQ(world.popup->current_slot_id(), ResidentsWorld::SLOT);
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "12.3K");
  EXPECT_EQ(world.popup->feedback().currency_label()->text(), "рыбк.");
  EXPECT_EQ(world.list_item_names().front(), "FishSection");

  auto* screen = dynamic_cast<Screen*>(world.h.tree().current_scene());
  // The extra button lies under the click point at one z level below the popup, so its counter
  // would reveal a press that slipped past the dimmer.
  auto& behind = screen->ui_layer()->add<Button>("Behind", "x");
  behind.set_rect({{0, 0}, {20, 20}});
  behind.set_z_index(ResidentsPopup::POPUP_Z_INDEX - 1);
  int behind_presses = 0;
  behind.pressed.connect([&] { ++behind_presses; });
  world.h.click({6, 6});
  world.h.step();
  EXPECT_TRUE(world.popup->is_open()) << "the dimmer takes the press but does not close the window";
  EXPECT_EQ(behind_presses, 0) << "nothing behind the window can be pressed";
  ASSERT_TRUE(world.h.press("UI/ResidentsPopup/Window/Margin/Box/Bottom/CloseButton"));
  world.h.step();
  EXPECT_FALSE(world.popup->is_open());
  EXPECT_EQ(world.popup->current_slot_id(), ResidentsWorld::SLOT);
  // One click sound in total: the close button's. The press on the dimmer made none.
  EXPECT_EQ(world.plays("button"), 1);
}

// Rebuilding the list leaves the chip alone; opening refreshes it, even when the window is already
// open. 99999 rounds up to 100.0K with one decimal.
TEST(ResidentsWindow, chip_shows_the_balance_of_its_last_refresh_until_the_next_opening) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.state->fish_coins = 40;
  world.put_slot({{"fish", Record::array()}});
  world.open();
  world.state->fish_coins = 99999;
  world.popup->_rebuild_content();
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "40");
  world.popup->open_for_slot(ResidentsWorld::SLOT);
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "100.0K");
}

// The popup adds up frame times and relabels once 0.25 s is reached, then starts again from zero.
// Frames of 0.1 s reach it on the third frame, at 0.3 s. If the extra 0.05 s were kept, the fifth
// frame would already relabel; the label must wait for the sixth.
TEST(ResidentsWindow, relabels_rows_on_opening_then_once_a_quarter_second_has_gathered_dropping_the_excess) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record fish = Record::array();
  // The fish is 60 s old and grows up at 0.1 h, which is 360 s, so 300 s remain and the label
  // starts at five minutes.
  fish.push_back(world.fish("kotfish", "female", 60.0 / 3600.0));
  world.put_slot({{"fish", fish}});
  ResidentTimerRowSet& set = ResidentTimerRowSet::install(*world.popup, world.state.get(), nullptr);
  // This full second passes while the window is hidden. If it were gathered, the first frame after
  // opening would already relabel.
  world.popup->process(1.0);
  world.open();
  auto growth = [&] {
    const std::vector<ResidentTimerRow*> rows = rows_of(world.item("FishCard_0"));
    return rows.empty() ? std::string("<none>") : rows.front()->get_node_as<Label>("Value")->text();
  };
  EXPECT_EQ(growth(), "Взрослеет через 5м 0с");
  // Each frame of 0.1 s also moves the game's clock by a second.
  auto frame = [&] {
    world.clock.advance(1);
    world.popup->process(0.1);
    return growth();
  };
  EXPECT_EQ(frame(), "Взрослеет через 5м 0с");
  EXPECT_EQ(frame(), "Взрослеет через 5м 0с");
  EXPECT_EQ(frame(), "Взрослеет через 4м 57с") << "0.3 s gathered";
  EXPECT_EQ(frame(), "Взрослеет через 4м 57с");
  EXPECT_EQ(frame(), "Взрослеет через 4м 57с") << "the 0.05 s over was not carried over";
  EXPECT_EQ(frame(), "Взрослеет через 4м 54с");
  world.popup->close_popup();
  // The row set lets go of its rows, yet the card and its label stay in the list, which is why the
  // text can still be read below.
  EXPECT_EQ(set.row_count(), 0u) << "closing forgets the rows";
  world.clock.advance(5);
  world.popup->process(0.3);
  EXPECT_EQ(growth(), "Взрослеет через 4м 54с") << "hidden, nothing is relabelled";
}

// The three fish stand for a growing one, one about to grow up and a dead one. Each card carries
// the same three rows in the same order, making 9; what differs is whether the growth row offers
// its speed-up button.
TEST(ResidentsWindow, hosts_three_timer_rows_per_fish_card_and_forwards_their_requests) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record fish = Record::array();
  fish.push_back(world.fish("kotfish", "female", 60.0 / 3600.0, {{"fish_uid", "fry"}}));
  // 5 s before it grows up: the button stays, and the speed-up rules refuse its request.
  fish.push_back(world.fish("kotfish", "male", 0.1 - 5.0 / 3600.0, {{"fish_uid", "almost"}}));
  fish.push_back(world.fish("kotfish", "male", 200.0, {{"fish_uid", "dead"}}));
  world.put_slot({{"fish", fish}});
  ResidentTimerRowSet& set = ResidentTimerRowSet::install(*world.popup, world.state.get(), nullptr);
  world.open();
  for (const char* card : {"FishCard_0", "FishCard_1", "FishCard_2"}) {
    SCOPED_TRACE(card);
    std::vector<std::string> kinds;
    for (const ResidentTimerRow* row : rows_of(world.item(card))) kinds.push_back(row->timer_kind());
    EXPECT_EQ(kinds, (std::vector<std::string>{"growth", "breed", "age"}));
  }
  EXPECT_EQ(set.row_count(), 9u);
  auto growth_row = [&](const char* card) {
    return world.item(card)->get_node_as<ResidentTimerRow>(std::string(ResidentCards::TIMER_ROWS_PATH) +
                                                          "/TimerRow_growth");
  };
  EXPECT_TRUE(growth_row("FishCard_0")->is_speedup_shown());
  EXPECT_TRUE(growth_row("FishCard_1")->is_speedup_shown()) << "the last 10 s keep the speed-up button";
  EXPECT_FALSE(growth_row("FishCard_2")->is_speedup_shown());

  ASSERT_TRUE(world.press_in_card("FishCard_0", std::string(ResidentCards::TIMER_ROWS_PATH) +
                                                     "/TimerRow_growth/SpeedupButton"));
  // The request passes from the row through the popup's own signal, carrying a key made of the
  // kind, the fish's uid and the timer.
  EXPECT_EQ(world.signals, (std::vector<std::string>{"speedup_requested:fish:fry:growth"}));
  EXPECT_EQ(world.plays("button"), 1);
}

// The balance in the state is already 94 before the first emit, so the chip's text shows exactly
// which signal made it refresh. Both conditions must hold: the uid belongs to a fish with a row
// here, and the price is above zero.
TEST(ResidentsWindow, refreshes_its_coin_chip_when_a_rows_coin_speed_up_took_effect) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Signal<const Record&, const Record&> applied;
  ResidentTimerRowSet::install(*world.popup, world.state.get(), &applied);
  Record fish = Record::array();
  fish.push_back(world.fish("kotfish", "female", 60.0 / 3600.0, {{"fish_uid", "fry"}}));
  world.put_slot({{"fish", fish}});
  world.state->fish_coins = 100;
  world.open();
  world.state->fish_coins = 94;
  applied.emit({{"kind", "growth"}, {"fish_uid", "someone_else"}}, {{"price", 6}});
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "100");
  applied.emit({{"kind", "growth"}, {"fish_uid", "fry"}}, {{"price", 0}});
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "100") << "a rewarded speed-up costs nothing";
  applied.emit({{"kind", "growth"}, {"fish_uid", "fry"}}, {{"price", 6}});
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "94");
}

// While shown, a language change replaces the title and currency word, rebuilds the list and hides
// a running pop-up. While hidden it changes nothing until the next opening, which applies the
// language then in force.
TEST(ResidentsWindow, follows_a_language_change_only_while_shown_and_drops_running_feedback) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.put_slot({{"fish", Record::array()}});
  auto title = [&] { return world.popup->get_node_as<Label>("Window/Margin/Box/Title")->text(); };
  world.l10n->set_language("en");
  world.h.step();
  EXPECT_EQ(title(), "Жители и инфо") << "hidden, the window keeps the texts of its creation";
  world.open();
  EXPECT_EQ(title(), "Residents and info");
  world.popup->_show_coin_reward_feedback(25);
  EXPECT_TRUE(world.popup->feedback().reward_panel()->is_visible());
  world.l10n->set_language("es");
  world.h.step();
  EXPECT_EQ(title(), "Habitantes e info");
  EXPECT_FALSE(world.popup->feedback().reward_panel()->is_visible());
  EXPECT_EQ(world.popup->feedback().currency_label()->text(), "pezm.");
  EXPECT_EQ(world.list_item_names().front(), "FishSection") << "the list is built anew";

  world.popup->close_popup();
  world.l10n->set_language("tr");
  world.h.step();
  EXPECT_EQ(title(), "Habitantes e info");
  world.open();
  EXPECT_EQ(title(), "Sakinler ve bilgi");
}

// Slot -1 and a missing game state both end in an open window with no items. The sell and remove
// handlers must then return without a signal, as there is nothing to act on.
TEST(ResidentsWindow, without_a_place_or_game_state_opens_with_an_empty_list) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.popup->open_for_slot(-1);
  EXPECT_TRUE(world.popup->is_open());
  EXPECT_TRUE(world.list_items().empty());
  // Only the service entry is taken away; the popup has to cope with finding no game state on its
  // next opening.
  world.services.remove(GameState::SERVICE_NAME);
  world.popup->open_for_slot(ResidentsWorld::SLOT);
  EXPECT_TRUE(world.list_items().empty());
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "0");
  world.popup->_on_sell_fish_pressed(0);
  world.popup->_on_sell_plant_pressed("p");
  world.popup->_on_remove_dead_fish_pressed(0);
  EXPECT_TRUE(world.signals.empty());
}

// Compares the font cache's counters around two openings. A font opened anew for each text size
// would push the first count above the number of faces, and texts measured afresh on reopening
// would raise the second.
TEST(ResidentsWindow, a_second_open_measures_no_line_again_and_the_first_opens_each_face_once) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  Record fish = Record::array();
  fish.push_back(world.fish("fish_02_spoon_tail", "female", 1.0));
  fish.push_back(world.fish("kotfish", "male", 0.05));
  fish.push_back(world.fish("fish_04_puddle_pancake", "male", 2.0));
  world.put_slot({{"fish", fish}, {"plants", Record::array({AquariumPlantRuntime::create_basic_bush(world.rules())})}});
  FontCache& fonts = world.h.renderer().fonts();
  const uint64_t opened_before = fonts.fonts_opened();
  world.open();
  world.h.draw();
  // The window's texts come in several sizes of each face; each face (with its outline) is opened once.
  std::set<std::tuple<int, std::string, int>> faces;
  std::set<std::tuple<int, std::string, int, int>> sizes;
  // The same style goes into both sets, with and without its size, so the first set counts
  // distinct faces and the second counts face and size pairs.
  auto note = [&](const TextStyle& s) {
    faces.insert({static_cast<int>(s.face), s.font_file, s.outline_size});
    sizes.insert({static_cast<int>(s.face), s.font_file, s.outline_size, s.size});
  };
  world.popup->for_each_descendant_of_kind<Label>([&](Label& label) { note(label.style()); });
  world.popup->for_each_descendant_of_kind<Button>([&](Button& button) { note(button.text_style()); });
  // Without more sizes than faces the next check could not tell opening per face from opening per
  // size.
  ASSERT_GT(sizes.size(), faces.size());
  // At most, not exactly: a face opened before the window was shown is already in the starting
  // count.
  EXPECT_LE(fonts.fonts_opened() - opened_before, faces.size()) << sizes.size() << " sizes";

  world.popup->close_popup();
  world.h.step();
  world.h.draw();
  // The count is read after the closed window has been drawn, so the difference belongs to the
  // second opening alone.
  const uint64_t measured = fonts.texts_measured();
  world.open();
  world.h.draw();
  EXPECT_EQ(fonts.texts_measured(), measured) << "the list opened again measured its lines again";
  EXPECT_TRUE(world.popup->is_open());
}

}  // namespace
}  // namespace aq::residents_test
