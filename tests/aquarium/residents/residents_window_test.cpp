#include <gtest/gtest.h>

#include "aquarium/residents/resident_timer_rows.hpp"
#include "aquarium/residents/residents_world.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_rect.hpp"

namespace aq::residents_test {
namespace {

// Rows that count what the window asks of them.
struct CountingRows final : ResidentTimerRows {
  int* relabels;
  int* clears;
  CountingRows(int* relabel_count, int* clear_count) : relabels(relabel_count), clears(clear_count) {}
  void add_rows(Control&, int, const Record&, const std::string&) override {}
  void clear() override { ++*clears; }
  void relabel(const Record&) override { ++*relabels; }
};

// A control's rectangle in its parent as "x,y wxh", for readable comparisons.
std::string rect_of(const Node* node) {
  const auto* control = dynamic_cast<const Control*>(node);
  if (control == nullptr) return "none";
  const Rect2 r = control->rect();
  auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  return n(r.position.x) + "," + n(r.position.y) + " " + n(r.size.x) + "x" + n(r.size.y);
}

std::string rect_text(double x, double y, double w, double h) {
  auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  return n(x) + "," + n(y) + " " + n(w) + "x" + n(h);
}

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
    host.queue_free();
  }
}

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

  world.h.click({6, 6});
  world.h.step();
  EXPECT_TRUE(world.popup->is_open()) << "the dimmer takes the press but does not close the window";
  ASSERT_TRUE(world.h.press("UI/ResidentsPopup/Window/Margin/Box/Bottom/CloseButton"));
  world.h.step();
  EXPECT_FALSE(world.popup->is_open());
  EXPECT_EQ(world.popup->current_slot_id(), ResidentsWorld::SLOT);
  EXPECT_EQ(world.plays("button"), 1);
}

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

TEST(ResidentsWindow, relabels_rows_on_opening_then_once_a_quarter_second_has_gathered_dropping_the_excess) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  int relabels = 0;
  int clears = 0;
  world.popup->set_timer_rows(std::make_unique<CountingRows>(&relabels, &clears));
  world.put_slot({{"fish", Record::array()}});
  world.popup->process(1.0);
  EXPECT_EQ(relabels, 0) << "the clock stands still while the window is hidden";
  world.popup->open_for_slot(ResidentsWorld::SLOT);
  EXPECT_EQ(relabels, 1);
  world.popup->process(0.1);
  world.popup->process(0.1);
  EXPECT_EQ(relabels, 1);
  world.popup->process(0.1);
  EXPECT_EQ(relabels, 2) << "0.3 s gathered";
  world.popup->process(0.1);
  world.popup->process(0.1);
  EXPECT_EQ(relabels, 2) << "the 0.05 s over was not carried over";
  world.popup->process(0.1);
  EXPECT_EQ(relabels, 3);
  const int clears_before = clears;
  world.popup->close_popup();
  EXPECT_EQ(clears, clears_before + 1) << "closing forgets the rows";
  world.popup->process(0.3);
  EXPECT_EQ(relabels, 3);
}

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

TEST(ResidentsWindow, without_a_place_or_game_state_opens_with_an_empty_list) {
  ResidentsWorld world;
  ASSERT_TRUE(world.h.ok());
  world.popup->open_for_slot(-1);
  EXPECT_TRUE(world.popup->is_open());
  EXPECT_TRUE(world.list_items().empty());
  world.services.remove(GameState::SERVICE_NAME);
  world.popup->open_for_slot(ResidentsWorld::SLOT);
  EXPECT_TRUE(world.list_items().empty());
  EXPECT_EQ(world.popup->feedback().balance_label()->text(), "0");
  world.popup->_on_sell_fish_pressed(0);
  world.popup->_on_sell_plant_pressed("p");
  world.popup->_on_remove_dead_fish_pressed(0);
  EXPECT_TRUE(world.signals.empty());
}

}  // namespace
}  // namespace aq::residents_test
